// Writer of minimal two-dimensional drawings in the ASCII DXF exchange format.
#include "DxfFile.h"

#include "CException.h"
#include "CfxFile.h"
#include "ZRCodePage.h"
#include "ZRFileSystem.h"
#include "ZRLine2D.h"
#include "ZRLogManager.h"
#include "ZRPoint2D.h"
#include "ZRPoint3D.h"
#include "ZRString.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <unistd.h>

namespace
{
// A missing folder is a bad path when a file is created.
int FileCause(int err)
{
    return err == ENOENT ? CFileException::badPath : CFileException::CauseFromErrno(err);
}

// Opens a new file beside the target for writing, under a name of this process that is not
// taken yet, so it never replaces an existing file. target is the file-system form of the
// stored path.
std::FILE* OpenBeside(const std::string& target, std::string& tempPath)
{
    const std::string stem = target + "." + std::to_string(getpid());
    for (int i = 0; i < 100; ++i)
    {
        tempPath = stem + "-" + std::to_string(i) + ".part";
        if (std::FILE* f = std::fopen(tempPath.c_str(), "wx"))
            return f;
        if (errno != EEXIST)
            break;
    }
    return nullptr;
}
// A name as a value line can hold it: a line break or another control character would end the
// value early and let the rest of the name be read as group codes (up to a false EOF), so
// each becomes '_'.
std::string CleanName(std::string name)
{
    for (char& c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '_';
    return name;
}

// A coordinate that is no number cannot be written: the entity it belongs to is refused whole
// before any of its groups is written.
void CheckFinite(double v)
{
    if (!std::isfinite(v))
        throw CInvalidArgException("A DXF coordinate is not a finite number");
}
} // namespace

DxfFile::DxfFile(const ZRString& path) : m_file(nullptr), m_failed(false)
{
    const char* text = path;
    m_path = text && *text ? zr::NativePath(text) : std::string();
    m_file = m_path.empty() ? nullptr : OpenBeside(m_path, m_tempPath);
    if (!m_file)
    {
        const int err = m_path.empty() ? ENOENT : errno;
        throw CFileException(FileCause(err), err, m_path);
    }
    try
    {
        WriteConstPart();
    }
    catch (...)
    {
        std::fclose(m_file);
        std::remove(m_tempPath.c_str());
        throw;
    }
}

DxfFile::~DxfFile()
{
    if (!m_failed)
    {
        try
        {
            WriteTailer();
        }
        catch (const CException&)
        {
        }
    }
    const bool closed = std::fclose(m_file) == 0;
    // The finished file replaces the target only when every write succeeded.
    if (!m_failed && closed &&
        CfxReplaceFile(ZRString(m_path.c_str()), ZRString(m_tempPath.c_str())))
        return;
    const int err = errno;
    std::remove(m_tempPath.c_str());
    ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_ERROR, "DXF file %s could not be written (%s)",
                      m_path.c_str(), std::strerror(err));
}

void DxfFile::Put(const char* text, std::size_t n)
{
    if (m_failed || std::fwrite(text, 1, n, m_file) != n)
    {
        const int err = m_failed ? EIO : errno;
        m_failed = true;
        throw CFileException(err == ENOSPC ? CFileException::diskFull : CFileException::hardIO, err,
                             m_path);
    }
}

void DxfFile::PutLine(const char* text)
{
    std::string line(text);
    line += '\n';
    Put(line.data(), line.size());
}

void DxfFile::WriteGroup(short code)
{
    char buf[16] = " ";
    char* end = std::to_chars(buf + 1, buf + sizeof buf - 1, code).ptr;
    *end++ = '\n';
    Put(buf, std::size_t(end - buf));
}

void DxfFile::WriteDouble(short code, double v)
{
    CheckFinite(v);
    WriteGroup(code);
    // Fixed notation with six decimals, as "%f" in the C locale. Values of 1e16 and more would
    // take hundreds of digits that readers limit; they get the exponent form DXF readers
    // accept ("1.000000000000000E+20").
    char buf[64];
    char* end =
        std::fabs(v) < 1e16
            ? std::to_chars(buf, buf + sizeof buf - 1, v, std::chars_format::fixed, 6).ptr
            : std::to_chars(buf, buf + sizeof buf - 1, v, std::chars_format::scientific, 15).ptr;
    for (char* p = buf; p != end; ++p)
        if (*p == 'e')
            *p = 'E';
    *end++ = '\n';
    Put(buf, std::size_t(end - buf));
}

void DxfFile::WriteString(short code, const char* s)
{
    WriteGroup(code);
    PutLine(s ? s : "");
}

void DxfFile::WriteShort(short code, short v)
{
    WriteGroup(code);
    char buf[16];
    char* end = std::to_chars(buf, buf + sizeof buf - 1, v).ptr;
    *end++ = '\n';
    Put(buf, std::size_t(end - buf));
}

void DxfFile::WritePoint(const ZRPoint3D& p, short base)
{
    for (double v : {p.x, p.y, p.z})
        CheckFinite(v);
    WriteDouble(short(base + 10), p.x);
    WriteDouble(short(base + 20), p.y);
    WriteDouble(short(base + 30), p.z);
}

void DxfFile::WritePoint(const ZRPoint2D& p, short base)
{
    WritePoint(ZRPoint3D(p.x, p.y, 0.0), base);
}

void DxfFile::WriteLine(const ZRLine2D& line, short color, const ZRString& layer,
                        const ZRString& linetype)
{
    // Names leave the program's UTF-8 for the file's code page here.
    const char* layerText = layer;
    const char* typeText = linetype;
    const std::string layerName = CleanName(zr::Utf8ToCp1252(layerText ? layerText : ""));
    const std::string typeName = CleanName(zr::Utf8ToCp1252(typeText ? typeText : ""));
    for (double v : {line.start.x, line.start.y, line.end.x, line.end.y})
        CheckFinite(v);
    WriteString(0, "LINE");
    WriteString(8, layerName.empty() ? "0" : layerName.c_str());
    WriteString(6, typeName.empty() ? "CONTINUOUS" : typeName.c_str());
    WriteShort(62, color);
    WritePoint(line.start, 0);
    WritePoint(line.end, 1);
}

void DxfFile::WriteConstPart()
{
    static const struct
    {
        short code;
        const char* value;
    } groups[] = {
        {0, "SECTION"},   {2, "HEADER"},     {0, "ENDSEC"},   {0, "SECTION"},   {2, "TABLES"},
        {0, "TABLE"},     {2, "LTYPE"},      {70, "1"},       {0, "ENDTAB"},    {0, "TABLE"},
        {2, "LAYER"},     {70, "1"},         {0, "LAYER"},    {2, "0"},         {70, "0"},
        {62, "7"},        {6, "CONTINUOUS"}, {0, "ENDTAB"},   {0, "TABLE"},     {2, "STYLE"},
        {70, "1"},        {0, "STYLE"},      {2, "STANDARD"}, {70, "0"},        {40, "0.500000"},
        {41, "1.000000"}, {50, "30.000000"}, {71, "0"},       {42, "0.500000"}, {3, "txt"},
        {4, ""},          {0, "ENDTAB"},     {0, "ENDSEC"},   {0, "SECTION"},   {2, "ENTITIES"},
    };
    for (const auto& g : groups)
        WriteString(g.code, g.value);
}

void DxfFile::WriteTailer()
{
    WriteString(0, "ENDSEC");
    WriteString(0, "EOF");
}
