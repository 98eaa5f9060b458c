// Path strings split into drive, folder, name and extension, and rebuilt from them.
#include "ZRFileString.h"

ZRFileString::ZRFileString()
{
    SplitPath();
}

ZRFileString::ZRFileString(const ZRString& text) : ZRString(text) {}

ZRFileString::ZRFileString(char ch, int repeat) : ZRString(ch, repeat) {}

ZRFileString::ZRFileString(const char* text) : ZRString(text) {}

ZRFileString::ZRFileString(const char* text, int length) : ZRString(text, length) {}

ZRFileString::ZRFileString(const unsigned char* text) : ZRString(text) {}

ZRFileString::ZRFileString(const wchar_t* text) : ZRString(text) {}

ZRFileString::ZRFileString(const ZRFileString& other)
    : ZRString(other), m_drive(other.m_drive), m_path(other.m_path), m_file(other.m_file),
      m_ext(other.m_ext)
{
}

ZRFileString& ZRFileString::operator=(const ZRFileString& other)
{
    ZRString::operator=(other);
    m_drive = other.m_drive;
    m_path = other.m_path;
    m_file = other.m_file;
    m_ext = other.m_ext;
    return *this;
}

ZRFileString::~ZRFileString() = default;

char ZRFileString::Separator() const
{
    // A path written with backslashes keeps them; any other path is built with '/'.
    return Find('\\') >= 0 && Find('/') < 0 ? '\\' : '/';
}

void ZRFileString::SplitPath() const
{
    ZRString::SplitPath(*this, &m_drive, &m_path, &m_file, &m_ext);
    int n = m_path.GetLength();
    if (n > 0 && (m_path[n - 1] == '\\' || m_path[n - 1] == '/'))
        m_path = ZRString(m_path.GetString(), n - 1);
    if (!m_ext.IsEmpty() && m_ext[0] == '.')
        m_ext = ZRString(m_ext.GetString() + 1);
}

void ZRFileString::MergePath()
{
    char sep = Separator();
    CString whole = m_drive + m_path + sep + m_file + '.' + m_ext;
    ZRString::operator=(whole);
}

ZRString ZRFileString::GetDrive() const
{
    SplitPath();
    return m_drive;
}

ZRString ZRFileString::GetPath() const
{
    SplitPath();
    return m_path;
}

ZRString ZRFileString::GetFile() const
{
    SplitPath();
    return m_file;
}

ZRString ZRFileString::GetExt() const
{
    SplitPath();
    return m_ext;
}

ZRString ZRFileString::GetDrivePath() const
{
    SplitPath();
    return m_drive + m_path;
}

ZRString ZRFileString::GetDrivePathSlash() const
{
    SplitPath();
    return m_drive + m_path + Separator();
}

ZRString ZRFileString::GetDrivePathFile() const
{
    SplitPath();
    return m_drive + m_path + Separator() + m_file;
}

ZRString ZRFileString::GetFileDotExt() const
{
    SplitPath();
    return m_file + '.' + m_ext;
}

ZRString ZRFileString::GetDotExt() const
{
    SplitPath();
    return '.' + m_ext;
}

void ZRFileString::SetDrive(ZRString drive)
{
    SplitPath();
    m_drive = drive;
    MergePath();
}

void ZRFileString::SetPath(ZRString path)
{
    SplitPath();
    path.TrimAll();
    m_path = path;
    MergePath();
}

void ZRFileString::SetFile(ZRString file)
{
    SplitPath();
    file.TrimAll();
    m_file = file;
    MergePath();
}

void ZRFileString::SetExt(ZRString ext)
{
    SplitPath();
    ext.TrimAll();
    m_ext = ext;
    MergePath();
}

ZRFileString& ZRFileString::operator+=(const ZRString& text)
{
    char sep = Separator();
    CString own = *this;
    own.TrimRight("\\/");
    CString tail = text;
    tail.TrimLeft("\\/");
    ZRString::operator=(own + sep + tail);
    return *this;
}

ZRFileString& ZRFileString::operator+=(const ZRFileString& text)
{
    return *this += static_cast<const ZRString&>(text);
}
