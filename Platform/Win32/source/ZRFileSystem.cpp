// Stored paths resolved against the file system, and file attributes on POSIX permissions.
#include "ZRFileSystem.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace
{

void SetErrorFromErrno()
{
    zr::SetLastErrorFromErrno(errno, ERROR_INVALID_PARAMETER);
}

bool Exists(const std::string& path)
{
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

// The entry of a folder whose name equals the component without regard to case; the first in
// byte order when several do (an exact match has been tried before).
bool FindEntry(const std::string& folder, std::string_view component, std::string& found)
{
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return false;
    std::string want = zr::FoldCase(component);
    std::vector<std::string> matches;
    while (dirent* e = readdir(dir))
        if (zr::FoldCase(e->d_name) == want)
            matches.emplace_back(e->d_name);
    closedir(dir);
    if (matches.empty())
        return false;
    found = *std::min_element(matches.begin(), matches.end());
    return true;
}

// The folder and the last name of a native path ("." for a name without folder).
void SplitNative(const std::string& native, std::string& folder, std::string& name)
{
    size_t slash = native.rfind('/');
    folder = slash == std::string::npos ? "." : slash == 0 ? "/" : native.substr(0, slash);
    name = slash == std::string::npos ? native : native.substr(slash + 1);
}

// The lines of the folder's ".hidden" file (the desktop's list of hidden names); empty when
// there is none.
std::vector<std::string> ReadHiddenList(const std::string& folder)
{
    std::vector<std::string> names;
    std::ifstream in(folder + "/.hidden", std::ios::binary);
    std::string line;
    while (std::getline(in, line))
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            names.push_back(line);
    }
    return names;
}

// Adds or removes the name in the folder's ".hidden" file, written beside it and renamed over
// it so that a failed write keeps the old list.
bool WriteHiddenList(const std::string& folder, const std::string& name, bool hidden)
{
    std::vector<std::string> names = ReadHiddenList(folder);
    auto it = std::find(names.begin(), names.end(), name);
    if ((it != names.end()) == hidden)
        return true;
    if (hidden)
        names.push_back(name);
    else
        names.erase(std::remove(names.begin(), names.end(), name), names.end());
    std::string temp = folder + "/.hidden.XXXXXX";
    int fd = mkstemp(temp.data());
    if (fd < 0)
    {
        SetErrorFromErrno();
        return false;
    }
    std::string text;
    for (const std::string& each : names)
        text += each + "\n";
    bool ok = true;
    for (size_t done = 0; ok && done < text.size();)
    {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        ok = n > 0;
        done += ok ? size_t(n) : 0;
    }
    ok = close(fd) == 0 && ok;
    if (ok)
    {
        chmod(temp.c_str(), 0644);
        ok = std::rename(temp.c_str(), (folder + "/.hidden").c_str()) == 0;
    }
    if (!ok)
    {
        SetErrorFromErrno();
        unlink(temp.c_str());
    }
    return ok;
}

bool IsDotName(std::string_view name)
{
    return name.size() > 1 && name.front() == '.' && name != "..";
}

} // namespace

namespace zr
{

std::string FoldCase(std::string_view name)
{
    std::string out(name);
    for (size_t i = 0; i < out.size(); ++i)
    {
        unsigned char c = static_cast<unsigned char>(out[i]);
        if (c >= 'A' && c <= 'Z')
            out[i] = static_cast<char>(c + 32);
        // U+00C0..U+00DE (without U+00D7) are the Latin-1 capitals: C3 80..C3 9E in UTF-8.
        else if (c == 0xC3 && i + 1 < out.size())
        {
            unsigned char d = static_cast<unsigned char>(out[i + 1]);
            if (d >= 0x80 && d <= 0x9E && d != 0x97)
                out[i + 1] = static_cast<char>(d + 0x20);
            ++i;
        }
    }
    return out;
}

namespace
{
// The names of a stored path as byte ranges of it, a drive letter and separators left out.
struct StoredPathNames
{
    bool absolute = false;
    std::vector<std::pair<size_t, size_t>> names; // begin, end
};

bool IsStoredSeparator(char c)
{
    return c == '/' || c == '\\';
}

StoredPathNames SplitStoredPath(std::string_view path)
{
    StoredPathNames out;
    size_t i = 0;
    if (path.size() >= 2 && path[1] == ':' &&
        ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')))
        i = 2;
    out.absolute = i < path.size() && IsStoredSeparator(path[i]);
    while (i < path.size())
    {
        while (i < path.size() && IsStoredSeparator(path[i]))
            ++i;
        const size_t begin = i;
        while (i < path.size() && !IsStoredSeparator(path[i]))
            ++i;
        if (i > begin)
            out.names.emplace_back(begin, i);
    }
    return out;
}
} // namespace

std::string PathKey(std::string_view path)
{
    // A plain path ("/" alone, no drive letter, no doubled or trailing separator) is its own
    // key but for the letter case.
    if (!path.empty() && path.back() != '/' && (path.size() < 2 || path[1] != ':') &&
        path.find("//") == std::string_view::npos && path.find('\\') == std::string_view::npos)
        return FoldCase(path);
    const StoredPathNames split = SplitStoredPath(path);
    std::string key = split.absolute ? "/" : "";
    for (size_t i = 0; i < split.names.size(); ++i)
    {
        if (i > 0)
            key += '/';
        key += path.substr(split.names[i].first, split.names[i].second - split.names[i].first);
    }
    return FoldCase(key);
}

long PathPrefixLength(std::string_view path, std::string_view root)
{
    const StoredPathNames p = SplitStoredPath(path);
    const StoredPathNames r = SplitStoredPath(root);
    if ((r.names.empty() && !r.absolute) || p.absolute != r.absolute ||
        r.names.size() > p.names.size())
        return -1;
    for (size_t i = 0; i < r.names.size(); ++i)
    {
        const auto [pb, pe] = p.names[i];
        const auto [rb, re] = r.names[i];
        if (FoldCase(path.substr(pb, pe - pb)) != FoldCase(root.substr(rb, re - rb)))
            return -1;
    }
    if (!r.names.empty())
        return long(p.names[r.names.size() - 1].second);
    // The root of the file system: what follows its separator.
    return p.names.empty() ? long(path.size()) : long(p.names[0].first) - 1;
}

std::string NativePath(std::string_view path)
{
    std::string text(path);
    std::replace(text.begin(), text.end(), '\\', '/');
    if (text.size() >= 2 && text[1] == ':' &&
        ((text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= 'a' && text[0] <= 'z')))
        text.erase(0, 2);
    if (text.empty())
        return text;

    bool absolute = text.front() == '/';
    std::vector<std::string> parts;
    for (size_t start = 0; start < text.size();)
    {
        size_t end = text.find('/', start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }

    std::string out = absolute ? "/" : "";
    bool resolving = true;
    for (const std::string& part : parts)
    {
        std::string name = part;
        if (resolving && part != "." && part != "..")
        {
            std::string candidate = out + part;
            if (!Exists(candidate))
            {
                std::string found;
                if (FindEntry(out, part, found))
                    name = found;
                else
                    resolving = false;
            }
        }
        out += name;
        out += '/';
    }
    if (out.size() > 1)
        out.pop_back();
    return out;
}

std::string ProgramPath()
{
    std::vector<char> buf(4096);
    ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    if (n <= 0)
        return std::string();
    return std::string(buf.data(), static_cast<size_t>(n));
}

} // namespace zr

DWORD GetFileAttributes(const char* path)
{
    if (!path || !*path)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_FILE_ATTRIBUTES;
    }
    std::string native = zr::NativePath(path);
    struct stat st;
    if (stat(native.c_str(), &st) != 0)
    {
        SetErrorFromErrno();
        return INVALID_FILE_ATTRIBUTES;
    }
    DWORD attributes = 0;
    if (S_ISDIR(st.st_mode))
        attributes |= FILE_ATTRIBUTE_DIRECTORY;
    if (!(st.st_mode & S_IWUSR))
        attributes |= FILE_ATTRIBUTE_READONLY;
    std::string folder, name;
    SplitNative(native, folder, name);
    if (IsDotName(name))
        attributes |= FILE_ATTRIBUTE_HIDDEN;
    else if (!name.empty() && name != "." && name != "..")
    {
        std::vector<std::string> hidden = ReadHiddenList(folder);
        if (std::find(hidden.begin(), hidden.end(), name) != hidden.end())
            attributes |= FILE_ATTRIBUTE_HIDDEN;
    }
    return attributes ? attributes : FILE_ATTRIBUTE_NORMAL;
}

BOOL SetFileAttributes(const char* path, DWORD attributes)
{
    if (!path || !*path)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::string native = zr::NativePath(path);
    struct stat st;
    if (stat(native.c_str(), &st) != 0)
    {
        SetErrorFromErrno();
        return 0;
    }
    mode_t mode = st.st_mode & 07777;
    // Read-only takes every write permission away; clearing it gives back the owner's only, so
    // a file never becomes writable for others by this.
    if (attributes & FILE_ATTRIBUTE_READONLY)
        mode &= ~mode_t(S_IWUSR | S_IWGRP | S_IWOTH);
    else
        mode |= S_IWUSR;
    if (mode != (st.st_mode & 07777) && chmod(native.c_str(), mode) != 0)
    {
        SetErrorFromErrno();
        return 0;
    }
    // Hidden is the name's line in the parent folder's ".hidden"; a name beginning with a dot
    // is hidden by itself and stays so.
    std::string folder, name;
    SplitNative(native, folder, name);
    if (!IsDotName(name) && !name.empty() && name != "." && name != ".." &&
        !WriteHiddenList(folder, name, (attributes & FILE_ATTRIBUTE_HIDDEN) != 0))
        return 0;
    return 1;
}
