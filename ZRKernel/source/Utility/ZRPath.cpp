// Paths split into fixed arrays by the C runtime's rules, and joined again.
#include "ZRPath.h"

#include "ZRString.h"

#include <cstring>

namespace
{
template <size_t N> void Put(char (&out)[N], const CString& text)
{
    size_t n = std::min(static_cast<size_t>(text.GetLength()), N - 1);
    std::memcpy(out, text.GetString(), n);
    out[n] = '\0';
}
} // namespace

ZRPath::ZRPath()
{
    Init();
}

ZRPath::ZRPath(const char* path)
{
    Init();
    SetPath(path);
}

ZRPath::ZRPath(const CString& path)
{
    Init();
    SetPath(path);
}

ZRPath::ZRPath(const ZRPath& other)
{
    *this = other;
}

ZRPath& ZRPath::operator=(const ZRPath& other)
{
    std::memcpy(m_drive, other.m_drive, sizeof m_drive);
    std::memcpy(m_dir, other.m_dir, sizeof m_dir);
    std::memcpy(m_fname, other.m_fname, sizeof m_fname);
    std::memcpy(m_ext, other.m_ext, sizeof m_ext);
    return *this;
}

ZRPath& ZRPath::operator=(const CString& path)
{
    SetPath(path);
    return *this;
}

ZRPath::~ZRPath() = default;

void ZRPath::Init()
{
    m_drive[0] = m_dir[0] = m_fname[0] = m_ext[0] = '\0';
}

void ZRPath::SetPath(const char* path)
{
    if (!path)
        return;
    Init();
    ZRString drive, dir, name, ext;
    ZRString::SplitPath(ZRString(path), &drive, &dir, &name, &ext);
    Put(m_drive, drive);
    Put(m_dir, dir);
    Put(m_fname, name);
    Put(m_ext, ext);
}

void ZRPath::GetPath(CString& path) const
{
    ZRString out;
    ZRString::MakePath(out, m_drive, m_dir, m_fname, m_ext);
    path = out;
}

void ZRPath::GetDirPath(CString& path) const
{
    ZRString out;
    ZRString::MakePath(out, m_drive, m_dir, ZRString(), ZRString());
    path = out;
}

void ZRPath::GetFullFileName(CString& name) const
{
    ZRString out;
    ZRString::MakePath(out, ZRString(), ZRString(), m_fname, m_ext);
    name = out;
}

void ZRPath::GetFileName(CString& name) const
{
    name = m_fname;
}

void ZRPath::GetFileExtension(CString& ext) const
{
    ext = m_ext;
}

void ZRPath::SetFileExtension(const CString& ext)
{
    if (ext.GetLength() > 255)
        return;
    Put(m_ext, ext);
}
