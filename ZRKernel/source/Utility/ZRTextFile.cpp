// Text files: open with an error message, whole-file read.
#include "ZRTextFile.h"

#include "AfxMessageBox.h"
#include "ZRCodePage.h"
#include "ZRString.h"

#include <string>

namespace
{
const unsigned ReadErrorId = 3210;
const unsigned WriteErrorId = 3214;
} // namespace

ZRTextFile::ZRTextFile() = default;

ZRTextFile::ZRTextFile(FILE* stream) : CStdioFile(stream) {}

ZRTextFile::ZRTextFile(const char* fileName, UINT openFlags) : CStdioFile(fileName, openFlags) {}

ZRTextFile::~ZRTextFile() = default;

bool ZRTextFile::Open(const char* fileName, EOpenFlags flags, bool showError)
{
    if (!fileName || !*fileName)
        return false;
    UINT mode = typeText;
    switch (flags)
    {
    case eRead:
        mode |= modeRead;
        break;
    case eWrite:
        mode |= modeCreate | modeWrite;
        break;
    case eAppend:
        mode |= modeCreate | modeNoTruncate | modeWrite;
        break;
    }
    if (CStdioFile::Open(fileName, mode))
    {
        if (flags == eAppend)
            SeekToEnd();
        return true;
    }
    if (showError)
    {
        unsigned id = flags == eRead ? ReadErrorId : WriteErrorId;
        ZRString message(id, fileName);
        if (message.IsEmpty()) // the program's resources are not loaded
            message.Format(flags == eRead ? "Die Datei %s kann nicht gelesen werden."
                                          : "Die Datei %s kann nicht geschrieben werden.",
                           fileName);
        AfxMessageBox(message, MB_OK | MB_ICONERROR);
    }
    return false;
}

bool ZRTextFile::ReadFile(ZRString& text)
{
    text.Empty();
    if (!m_pStream)
        return false;
    std::string raw;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, m_pStream)) > 0)
        raw.append(buf, n);
    if (std::ferror(m_pStream))
        return false;
    if (IsTextMode())
    {
        std::string lf;
        lf.reserve(raw.size());
        for (size_t i = 0; i < raw.size(); ++i)
            if (!(raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n'))
                lf += raw[i];
        bool invalid = false;
        zr::Utf8ToUtf16(lf, &invalid);
        raw = invalid ? zr::Cp1252ToUtf8(lf) : lf;
    }
    text = ZRString(raw.c_str(), static_cast<int>(raw.size()));
    return true;
}
