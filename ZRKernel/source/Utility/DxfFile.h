// Writer of minimal two-dimensional drawings in the ASCII DXF exchange format.
#pragma once

#include "ZRKernelExport.h"

#include <cstdio>
#include <string>

class ZRLine2D;
class ZRPoint2D;
class ZRPoint3D;
class ZRString;

// Writes a fixed header (line type, layer and text style tables), then LINE entities, then
// the end of the file. Each group is a code line (" %d") and a value line; reals are written
// with six decimals in the C locale (from 1e16 on in exponent form), names in Windows-1252. The
// file is written beside the target and replaces it when the writer is destroyed, so an earlier
// file survives a failed export. Stored paths (backslashes, any letter case) are resolved to the
// file system. Failures to create or write the file throw CFileException.
class ZRKERNEL_API DxfFile
{
public:
    // Creates the file and writes the constant part; the file is then inside the ENTITIES
    // section.
    explicit DxfFile(const ZRString& path);
    // Writes 0 ENDSEC and 0 EOF, closes the file and puts it in place. When that fails, or an
    // earlier write failed, the unfinished file is removed, the earlier file stays and the
    // failure goes to the log.
    virtual ~DxfFile();
    DxfFile(const DxfFile&) = delete;
    DxfFile& operator=(const DxfFile&) = delete;

    // One LINE entity at z = 0; an empty layer is "0", an empty line type "CONTINUOUS". Line
    // breaks and other control characters in the names become '_'. A coordinate that is not a
    // finite number throws CInvalidArgException and nothing of the entity is written; the file
    // stays usable for further entities.
    void WriteLine(const ZRLine2D& line, short color, const ZRString& layer,
                   const ZRString& linetype);
    // Real groups base + 10, base + 20 and base + 30 with x, y and z (0 for the plan point);
    // refused whole (CInvalidArgException) when a coordinate is not a finite number.
    void WritePoint(const ZRPoint3D& p, short base);
    void WritePoint(const ZRPoint2D& p, short base);
    // The header, tables and the start of the ENTITIES section (called by the constructor).
    void WriteConstPart();
    // 0 ENDSEC and 0 EOF without closing; the destructor writes them again, so callers finish
    // a file by destroying the writer alone.
    void WriteTailer();

protected:
    void WriteGroup(short code);
    void WriteDouble(short code, double v);
    void WriteString(short code, const char* s);
    void WriteShort(short code, short v);

private:
    void Put(const char* text, std::size_t n);
    void PutLine(const char* text);

    std::FILE* m_file;
    std::string m_path;
    std::string m_tempPath;
    bool m_failed;
};
