// Reading and writing the code editor's files with the kernel's code page functions.
#include "ZREditorTextFile.h"

#include "CfxFile.h"
#include "ZRFileSystem.h"
#include "ZRStreamFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Windows-1252 bytes of UTF-8 text; empty with ok false when a character has no byte there.
std::string ToCp1252(const ZRString& text, bool& ok)
{
    std::unique_ptr<wchar_t[]> wide(CfxCodePageToUnicode(0, text.GetString()));
    std::unique_ptr<char[]> bytes(wide ? CfxUnicodeToCodePage(1252, wide.get()) : nullptr);
    ok = false;
    if (!bytes)
        return {};
    // The conversion puts "?" for what it cannot hold: the way back shows it.
    std::unique_ptr<wchar_t[]> back(CfxCodePageToUnicode(1252, bytes.get()));
    std::unique_ptr<char[]> again(back ? CfxUnicodeToCodePage(0, back.get()) : nullptr);
    ok = again && std::string_view(again.get()) == std::string_view(text.GetString());
    return bytes.get();
}

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty())
    {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

} // namespace

ZRString ZREditorTextFile::Decode(std::string_view bytes, bool& utf8)
{
    // The kernel's functions work on zero-ended text, as the file was read before.
    std::string buffer(bytes);
    bool byteOrderMark = false;
    utf8 = CfxCheckForUTF8(buffer.c_str(), byteOrderMark);
    ZRString text;
    CfxUTF8ToANSI(buffer.c_str(), text, true);
    return text;
}

std::string ZREditorTextFile::Encode(const ZRString& text, bool& utf8)
{
    if (text.IsEmpty())
        return {};
    if (!utf8)
    {
        bool ok = false;
        std::string bytes = ToCp1252(text, ok);
        if (ok)
            return bytes;
        utf8 = true;
    }
    ZRString out;
    CfxANSIToUTF8(text.GetString(), out, true);
    return std::string(out.GetString(), static_cast<size_t>(out.GetLength()));
}

bool ZREditorTextFile::Read(const ZRString& path, ZRString& text, bool& utf8, int* error)
{
    std::string native = zr::NativePath(path.GetString());
    std::FILE* file = std::fopen(native.c_str(), "rb");
    if (!file)
    {
        if (error)
            *error = errno;
        return false;
    }
    std::string bytes;
    char chunk[65536];
    size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        bytes.append(chunk, n);
    bool failed = std::ferror(file) != 0;
    int readError = errno;
    std::fclose(file);
    if (failed)
    {
        if (error)
            *error = readError ? readError : EIO;
        return false;
    }
    // The text ends at a zero byte (a UTF-16 file, a binary file): shown cut off, it would be
    // saved over the file and lose the rest, so such a file is not opened.
    if (bytes.find('\0') != std::string::npos)
    {
        if (error)
            *error = EILSEQ;
        return false;
    }
    text = Decode(bytes, utf8);
    return true;
}

bool ZREditorTextFile::Write(const ZRString& path, const ZRString& text, bool& utf8, int* error)
{
    auto fail = [&](int code) {
        if (error)
            *error = code;
        return false;
    };
    std::string native = zr::NativePath(path.GetString());
    struct stat old{};
    bool exists = ::stat(native.c_str(), &old) == 0;
    // A write-protected file is not replaced, whoever runs the program.
    if (exists && !CfxIsFileWritable(path, false))
        return fail(S_ISREG(old.st_mode) ? EACCES : EISDIR);

    bool toUtf8 = utf8;
    std::string bytes = Encode(text, toUtf8);
    std::string temp = native + ".saveXXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return fail(errno);
    mode_t mode = 0666;
    if (exists)
        mode = old.st_mode & 07777;
    else
    {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }
    bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    int code = errno;
    ok = ::close(fd) == 0 && ok;
    if (ok && !CfxReplaceFile(ZRString(native.c_str()), ZRString(temp.c_str())))
    {
        ok = false;
        code = errno ? errno : EIO;
    }
    if (!ok)
    {
        ::unlink(temp.c_str());
        return fail(code ? code : EIO);
    }
    utf8 = toUtf8;
    return true;
}
