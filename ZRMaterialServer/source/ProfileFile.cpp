// Reading and writing settings files of sections and keys.
#include "ProfileFile.h"

#include "CfxFile.h"
#include "ZRFileSystem.h"

#include <cstdio>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
std::string ProfileTrim(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    const size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// The folded section name of a "[name]" line; false for any other line.
bool ProfileSectionOf(const std::string& line, std::string& section)
{
    const std::string text = ProfileTrim(line);
    if (text.size() < 2 || text.front() != '[')
        return false;
    const size_t close = text.find(']');
    if (close == std::string::npos)
        return false;
    section = zr::FoldCase(ProfileTrim(text.substr(1, close - 1)));
    return true;
}

// The folded key and the raw value of a "key=value" line; false for any other line.
bool ProfileKeyOf(const std::string& line, std::string& key, std::string& value)
{
    const std::string text = ProfileTrim(line);
    if (text.empty() || text.front() == ';' || text.front() == '[')
        return false;
    const size_t equal = text.find('=');
    if (equal == std::string::npos)
        return false;
    key = zr::FoldCase(ProfileTrim(text.substr(0, equal)));
    value = ProfileTrim(text.substr(equal + 1));
    return !key.empty();
}
} // namespace

namespace zr
{
bool ProfileFile::Load(const ZRString& path)
{
    m_aLines.clear();
    std::ifstream in(zr::NativePath(path.GetString()), std::ios::binary);
    if (!in)
        return false;
    std::string line;
    while (std::getline(in, line))
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        m_aLines.push_back(line);
    }
    return true;
}

bool ProfileFile::Save(const ZRString& path) const
{
    const std::string native = zr::NativePath(path.GetString());
    std::string temp = native + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return false;
    // CR LF line ends, as the files written on the other platform have them.
    std::string text;
    for (const std::string& line : m_aLines)
        text += line + "\r\n";
    bool ok = true;
    for (size_t done = 0; ok && done < text.size();)
    {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        ok = n > 0;
        done += ok ? size_t(n) : 0;
    }
    ok = ::close(fd) == 0 && ok;
    if (ok)
    {
        ::chmod(temp.c_str(), 0644);
        ok = CfxReplaceFile(ZRString(native.c_str()), ZRString(temp.c_str()));
    }
    if (!ok)
        ::unlink(temp.c_str());
    return ok;
}

int ProfileFile::FindSection(const std::string& folded) const
{
    std::string section;
    for (size_t i = 0; i < m_aLines.size(); ++i)
        if (ProfileSectionOf(m_aLines[i], section) && section == folded)
            return int(i);
    return -1;
}

ZRString ProfileFile::GetString(const ZRString& section, const ZRString& key,
                                const ZRString& def) const
{
    const int at = FindSection(zr::FoldCase(section.GetString()));
    if (at < 0)
        return def;
    const std::string wanted = zr::FoldCase(key.GetString());
    std::string name, value, other;
    for (size_t i = size_t(at) + 1; i < m_aLines.size(); ++i)
    {
        if (ProfileSectionOf(m_aLines[i], other))
            break;
        if (!ProfileKeyOf(m_aLines[i], name, value) || name != wanted)
            continue;
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        // Files written on the other platform hold Windows-1252 text.
        ZRString text;
        CfxUTF8ToANSI(value.c_str(), text, false);
        return text;
    }
    return def;
}

void ProfileFile::SetString(const ZRString& section, const ZRString& key, const ZRString& value)
{
    const std::string line = std::string(key.GetString()) + "=" + value.GetString();
    const int at = FindSection(zr::FoldCase(section.GetString()));
    if (at < 0)
    {
        m_aLines.push_back("[" + std::string(section.GetString()) + "]");
        m_aLines.push_back(line);
        return;
    }
    const std::string wanted = zr::FoldCase(key.GetString());
    size_t end = size_t(at) + 1;
    std::string name, old, other;
    for (size_t i = size_t(at) + 1; i < m_aLines.size(); ++i)
    {
        if (ProfileSectionOf(m_aLines[i], other))
            break;
        if (ProfileKeyOf(m_aLines[i], name, old))
        {
            if (name == wanted)
            {
                m_aLines[i] = line;
                return;
            }
            end = i + 1;
        }
    }
    m_aLines.insert(m_aLines.begin() + std::ptrdiff_t(end), line);
}

ZRString ProfileFile::Read(const ZRString& path, const ZRString& section, const ZRString& key,
                           const ZRString& def)
{
    ProfileFile file;
    if (!file.Load(path))
        return def;
    return file.GetString(section, key, def);
}

bool ProfileFile::Write(const ZRString& path, const ZRString& section, const ZRString& key,
                        const ZRString& value)
{
    ProfileFile file;
    // A file that exists but cannot be read is not replaced by one holding this key alone.
    if (!file.Load(path) && CfxFileExists(path))
        return false;
    file.SetString(section, key, value);
    return file.Save(path);
}
} // namespace zr
