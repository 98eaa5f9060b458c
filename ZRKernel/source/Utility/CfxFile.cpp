// Names and extensions, existence tests, and deleting, renaming and creating files and folders.
#include "CfxFile.h"

#include "ZRFileSystem.h"
#include "ZRString.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{

bool IsSeparator(char c)
{
    return c == '\\' || c == '/';
}

std::string_view View(const ZRString& s)
{
    return {s.GetString(), static_cast<size_t>(s.GetLength())};
}

ZRString Make(std::string_view s)
{
    return ZRString(s.data(), static_cast<int>(s.size()));
}

std::string Native(const ZRString& path)
{
    return zr::NativePath(View(path));
}

// A stream name is "file;stream" with both parts non-blank.
bool IsStreamName(std::string_view name)
{
    size_t semi = name.find(';');
    if (semi == std::string_view::npos)
        return false;
    auto blank = [](std::string_view s)
    { return s.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos; };
    return !blank(name.substr(0, semi)) && !blank(name.substr(semi + 1));
}

// Position of the extension separator among the last four characters, or npos. A separator
// followed by a folder separator belongs to a folder name, not to an extension.
size_t ExtensionSeparator(std::string_view text, char separator)
{
    if (text.size() < 5)
        return std::string_view::npos;
    size_t start = text.size() - 4;
    size_t pos = text.find(separator, start);
    if (pos == std::string_view::npos)
        return pos;
    for (size_t i = pos + 1; i < text.size(); ++i)
        if (IsSeparator(text[i]))
            return std::string_view::npos;
    return pos;
}

void SetErrnoError()
{
    zr::SetLastErrorFromErrno(errno, ERROR_ACCESS_DENIED);
}

bool IsReadOnly(const std::string& native)
{
    struct stat st;
    return lstat(native.c_str(), &st) == 0 && !S_ISLNK(st.st_mode) && !(st.st_mode & S_IWUSR);
}

bool ClearReadOnly(const std::string& native)
{
    DWORD a = GetFileAttributes(native.c_str());
    return a != INVALID_FILE_ATTRIBUTES &&
           SetFileAttributes(native.c_str(), a & ~DWORD(FILE_ATTRIBUTE_READONLY));
}

bool DeleteNative(const std::string& native, bool clearReadOnly)
{
    // Windows refuses to delete a read-only file; callers rely on that to protect files.
    if (IsReadOnly(native))
    {
        if (!clearReadOnly)
        {
            SetLastError(ERROR_ACCESS_DENIED);
            return false;
        }
        ClearReadOnly(native);
    }
    if (unlink(native.c_str()) != 0)
    {
        SetErrnoError();
        return false;
    }
    return true;
}

bool DeleteDirectoryNative(const std::string& folder, bool withSubfolders, bool clearReadOnly,
                           bool contentsOnly)
{
    bool ok = true;
    if (!folder.empty())
    {
        if (DIR* dir = opendir(folder.c_str()))
        {
            std::vector<std::string> names;
            while (dirent* e = readdir(dir))
                if (std::strcmp(e->d_name, ".") && std::strcmp(e->d_name, ".."))
                    names.emplace_back(e->d_name);
            closedir(dir);
            for (const std::string& name : names)
            {
                std::string entry = folder + "/" + name;
                struct stat st;
                // lstat: a link to a folder is removed as a link; the walk never leaves the tree.
                bool isFolder = lstat(entry.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
                if (isFolder && withSubfolders)
                {
                    if (clearReadOnly)
                        ClearReadOnly(entry);
                    DeleteDirectoryNative(entry, true, clearReadOnly, false);
                    continue;
                }
                if (!DeleteNative(entry, clearReadOnly))
                    ok = false;
            }
        }
    }
    if (contentsOnly)
        return ok;
    if (rmdir(folder.c_str()) != 0)
    {
        SetErrnoError();
        return false;
    }
    return ok;
}

bool SetAttributesNative(const std::string& native, bool recursive, bool set, bool foldersOnly,
                         unsigned long attributes, bool top)
{
    struct stat st;
    if (native.empty() || lstat(native.c_str(), &st) != 0)
        return false;
    // A link met inside the tree is left alone: changing it would change what it points to,
    // which may lie outside the tree.
    if (!top && S_ISLNK(st.st_mode))
        return true;
    if (top && stat(native.c_str(), &st) != 0)
        return false;
    bool isFolder = S_ISDIR(st.st_mode);
    bool ok = true;
    if (!(foldersOnly && !isFolder))
    {
        DWORD current = GetFileAttributes(native.c_str());
        DWORD wanted = set ? (current | DWORD(attributes)) : (current & ~DWORD(attributes));
        ok = current != INVALID_FILE_ATTRIBUTES && SetFileAttributes(native.c_str(), wanted);
    }
    if (recursive && isFolder)
        if (DIR* dir = opendir(native.c_str()))
        {
            std::vector<std::string> names;
            while (dirent* e = readdir(dir))
                if (std::strcmp(e->d_name, ".") && std::strcmp(e->d_name, ".."))
                    names.emplace_back(e->d_name);
            closedir(dir);
            for (const std::string& name : names)
                ok = SetAttributesNative(native + "/" + name, recursive, set, foldersOnly,
                                         attributes, false) &&
                     ok;
        }
    return ok;
}

bool CreateDirectoryText(std::string path)
{
    if (!path.empty() && IsSeparator(path.back()))
        path.pop_back();
    std::string native = zr::NativePath(path);
    struct stat st;
    if (!native.empty() && stat(native.c_str(), &st) == 0)
    {
        if (S_ISDIR(st.st_mode))
            return true;
        SetLastError(ERROR_FILE_EXISTS);
        return false;
    }
    size_t sep = path.find_last_of("\\/");
    if (sep != std::string::npos && sep > 0)
    {
        std::string parent = path.substr(0, sep);
        // "C:" alone is the root of the drive, which always exists.
        bool driveRoot = parent.size() == 2 && parent[1] == ':';
        if (!driveRoot && !CreateDirectoryText(parent))
            return false;
    }
    if (native.empty() || (mkdir(native.c_str(), 0777) != 0 && errno != EEXIST))
    {
        SetErrnoError();
        return false;
    }
    return true;
}

} // namespace

void ZRRemoveFileExt(char* text)
{
    if (!text)
        return;
    size_t pos = ExtensionSeparator(text, '.');
    if (pos != std::string_view::npos)
        text[pos] = '\0';
}

void ZRRemoveFileExt(ZRString& text)
{
    size_t pos = ExtensionSeparator(View(text), '.');
    if (pos != std::string_view::npos)
        text = Make(View(text).substr(0, pos));
}

bool CfxRemoveFileExt(ZRString& text)
{
    size_t pos = ExtensionSeparator(View(text), IsStreamName(View(text)) ? '_' : '.');
    if (pos == std::string_view::npos)
        return false;
    text = Make(View(text).substr(0, pos));
    return true;
}

ZRString CfxGetFileExtension(const ZRString& name)
{
    size_t pos = ExtensionSeparator(View(name), IsStreamName(View(name)) ? '_' : '.');
    if (pos == std::string_view::npos)
        return ZRString();
    return Make(View(name).substr(pos + 1));
}

ZRString CfxExtractDirName(const ZRString& path)
{
    size_t sep = View(path).find_last_of("\\/");
    return sep == std::string_view::npos ? ZRString() : Make(View(path).substr(0, sep));
}

ZRString CfxExtractFileName(const ZRString& path)
{
    size_t sep = View(path).find_last_of("\\/");
    return sep == std::string_view::npos ? ZRString() : Make(View(path).substr(sep + 1));
}

ZRString CfxRemoveLastSlash(const ZRString& path)
{
    std::string_view v = View(path);
    while (!v.empty() && IsSeparator(v.back()))
        v.remove_suffix(1);
    return Make(v);
}

ZRString CfxAddLastSlash(const ZRString& path)
{
    std::string_view v = View(path);
    if (!v.empty() && IsSeparator(v.back()))
        return path;
    // A path written with backslashes keeps them; any other path is built with '/'.
    bool backslashes =
        v.find('\\') != std::string_view::npos && v.find('/') == std::string_view::npos;
    ZRString out = path;
    out += backslashes ? '\\' : '/';
    return out;
}

bool CfxCheckForValidFilename(const ZRString& name)
{
    return !name.IsEmpty() && View(name).find_first_of("\\/:*?\"<>|") == std::string_view::npos;
}

bool CfxFileExists(const ZRString& path)
{
    std::string_view v = View(path);
    if (v.empty())
        return false;
    size_t sep = v.find_last_of("\\/");
    std::string_view last = sep == std::string_view::npos ? v : v.substr(sep + 1);
    if (last.find_first_of("*?") == std::string_view::npos)
    {
        struct stat st;
        return lstat(zr::NativePath(v).c_str(), &st) == 0;
    }
    // Wildcards: any entry of the folder whose name matches, without regard to case.
    std::string folder = sep == std::string_view::npos ? std::string(".")
                         : sep == 0                    ? std::string("/")
                                                       : zr::NativePath(v.substr(0, sep));
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return false;
    std::string pattern = zr::FoldCase(last);
    bool found = false;
    while (dirent* e = readdir(dir))
        if (std::strcmp(e->d_name, ".") && std::strcmp(e->d_name, "..") &&
            fnmatch(pattern.c_str(), zr::FoldCase(e->d_name).c_str(), FNM_PERIOD) == 0)
        {
            found = true;
            break;
        }
    closedir(dir);
    return found;
}

bool CfxIsDirectory(const ZRString& path)
{
    struct stat st;
    return !path.IsEmpty() && stat(Native(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool CfxIsDirectoryEmpty(const ZRString& path)
{
    DIR* dir = opendir(Native(path).c_str());
    if (!dir)
        return true;
    bool empty = true;
    while (dirent* e = readdir(dir))
        if (std::strcmp(e->d_name, ".") && std::strcmp(e->d_name, ".."))
        {
            empty = false;
            break;
        }
    closedir(dir);
    return empty;
}

bool CfxDeleteFile(const ZRString& path, bool clearReadOnly)
{
    if (path.IsEmpty())
        return false;
    struct stat st;
    std::string native = Native(path);
    if (lstat(native.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
    {
        SetLastError(ERROR_ACCESS_DENIED);
        return false;
    }
    return DeleteNative(native, clearReadOnly);
}

bool CfxRenameFile(const ZRString& from, const ZRString& to, bool clearReadOnly)
{
    if (from.IsEmpty() || to.IsEmpty())
        return false;
    std::string source = Native(from), target = Native(to);
    if (clearReadOnly && IsReadOnly(source))
        ClearReadOnly(source);
    // Like the C library's rename on Windows, an existing target is not replaced.
    if (renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EINVAL) // a file system without the flag
    {
        struct stat st;
        if (lstat(target.c_str(), &st) == 0)
            errno = EEXIST;
        else if (std::rename(source.c_str(), target.c_str()) == 0)
            return true;
    }
    SetErrnoError();
    return false;
}

bool CfxReplaceFile(const ZRString& target, const ZRString& source)
{
    std::string to = Native(target), from = Native(source);
    DWORD attributes = GetFileAttributes(to.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        attributes = FILE_ATTRIBUTE_NORMAL;
    // One rename replaces the target; deleting it first would lose it when the move failed.
    if (std::rename(from.c_str(), to.c_str()) != 0)
    {
        SetErrnoError();
        return false;
    }
    SetFileAttributes(to.c_str(), attributes);
    return true;
}

bool CfxSetFileAttributes(const ZRString& path, bool recursive, bool set, bool foldersOnly,
                          unsigned long attributes)
{
    if (path.IsEmpty())
        return false;
    return SetAttributesNative(Native(path), recursive, set, foldersOnly, attributes, true);
}

bool CfxDeleteDirectory(const ZRString& path, bool withSubfolders, bool clearReadOnly,
                        bool contentsOnly)
{
    std::string native = path.IsEmpty() ? std::string() : Native(path);
    if (native == "/")
        return false; // never the whole file system
    return DeleteDirectoryNative(native, withSubfolders, clearReadOnly, contentsOnly);
}

bool CfxRemoveDirectory(const ZRString& path)
{
    std::string native = Native(path);
    if (native.empty())
        return false;
    ClearReadOnly(native);
    if (rmdir(native.c_str()) != 0)
    {
        SetErrnoError();
        return false;
    }
    size_t sep = native.find_last_of('/');
    if (sep != std::string::npos && sep > 0)
        rmdir(native.substr(0, sep).c_str()); // goes only when now empty
    return true;
}

bool CfxCreateDirectory(const ZRString& path)
{
    if (path.IsEmpty())
        return false;
    return CreateDirectoryText(std::string(View(path)));
}
