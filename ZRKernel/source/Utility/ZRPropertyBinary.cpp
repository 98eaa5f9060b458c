// ZRProperty's binary form in the framework's archives and in project streams.
#include "ZRProperty.h"

#include "ZRPropertyText.h"

#include "CArchive.h"
#include "CException.h"
#include "ZRArchive.h"
#include "ZRIOStream.h"

#include <string>

namespace
{
// The two byte sources of the binary form. They differ in two points only: the bool rule (the
// framework archive takes any byte but 0 as true, a project file only the byte 1) and the
// string form (the archive's CString form, the stream's text form).
struct ArchiveSource
{
    CArchive& ar;

    template <class T> void Get(T& value) { ar >> value; }
    bool Bool()
    {
        BYTE b = 0;
        ar >> b;
        return b != 0;
    }
    char* Text()
    {
        CString text;
        ar >> text;
        return zr::CopyPropertyText(text);
    }
    uint64_t Left() const { return ar.BytesLeft(); }
    void Exact(unsigned char* bytes, uint32_t length) { ar.ReadExact(bytes, length); }
    [[noreturn]] void EndOfFile() const
    {
        throw CArchiveException(CArchiveException::endOfFile, std::string(ar.m_strFileName));
    }
};

struct StreamSource
{
    ZRArchive& archive;
    ZRIOStream& stream;

    template <class T> void Get(T& value) { stream >> value; }
    bool Bool()
    {
        unsigned char b = 0;
        stream >> b;
        return b == 1;
    }
    char* Text()
    {
        ZRString text;
        stream.ReadText(text);
        return zr::CopyPropertyText(text);
    }
    uint64_t Left() const { return stream.GetRemaining(); }
    void Exact(unsigned char* bytes, uint32_t length)
    {
        if (stream.Read(bytes, length) != length)
            EndOfFile();
    }
    [[noreturn]] void EndOfFile() const
    {
        throw CArchiveException(CArchiveException::endOfFile, std::string(archive.GetFileName()));
    }
};
} // namespace

template <class Source> void ZRProperty::ReadBinary(ZRVARTYPE type, Source& source)
{
    // The value is read into a separate property first so that a damaged archive leaves this
    // one empty rather than half-built.
    ZRProperty read;
    read.m_type = type;
    switch (read.m_type)
    {
    case ZRVT_CHAR:
        source.Get(read.m_char);
        break;
    case ZRVT_BOOL:
        read.m_bool = source.Bool();
        break;
    case ZRVT_SHORT:
    {
        int16_t v = 0;
        source.Get(v);
        read.m_short = v;
        break;
    }
    case ZRVT_INT:
    case ZRVT_LONG:
    case ZRVT_UINT:
    case ZRVT_COLOR:
    {
        uint32_t v = 0;
        source.Get(v);
        read.m_uint = v;
        break;
    }
    case ZRVT_FLOAT:
        source.Get(read.m_float);
        break;
    case ZRVT_DOUBLE:
    case ZRVT_DATE:
    case ZRVT_ANGLE:
        source.Get(read.m_double);
        break;
    case ZRVT_STRING:
        read.m_type = TYPENOTSET;
        read.m_string = source.Text();
        read.m_type = ZRVT_STRING;
        break;
    case ZRVT_BLOB:
    {
        read.m_type = TYPENOTSET;
        uint32_t length = 0;
        source.Get(length);
        if (length > source.Left())
            source.EndOfFile();
        read.m_blob = new unsigned char[length ? length : 1];
        read.m_type = ZRVT_BLOB;
        read.m_blobLength = length;
        source.Exact(read.m_blob, length);
        break;
    }
    case ZRVT_POINT3D:
    case ZRVT_POINT2D:
    {
        const int n = read.m_type == ZRVT_POINT3D ? 3 : 2;
        read.m_point = new double[n]();
        for (int i = 0; i < n; ++i)
            source.Get(read.m_point[i]);
        break;
    }
    default:
        // A type outside the table is kept without a value.
        break;
    }
    m_type = read.m_type;
    m_raw = read.m_raw;
    m_blobLength = read.m_blobLength;
    read.m_type = TYPENOTSET;
    read.m_raw = 0;
}

void ZRProperty::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << int32_t(m_type);
        switch (m_type)
        {
        case ZRVT_CHAR:
            ar << BYTE(m_char);
            break;
        case ZRVT_BOOL:
            ar << BYTE(m_bool ? 1 : 0);
            break;
        case ZRVT_SHORT:
            ar << WORD(m_short);
            break;
        case ZRVT_INT:
        case ZRVT_LONG:
        case ZRVT_UINT:
        case ZRVT_COLOR:
            ar << DWORD(m_uint);
            break;
        case ZRVT_FLOAT:
            ar << m_float;
            break;
        case ZRVT_DOUBLE:
        case ZRVT_DATE:
        case ZRVT_ANGLE:
            ar << m_double;
            break;
        case ZRVT_STRING:
            ar << CString(m_string);
            break;
        case ZRVT_BLOB:
            ar << DWORD(m_blobLength);
            ar.Write(m_blob, m_blobLength);
            break;
        case ZRVT_POINT3D:
            ar << m_point[0] << m_point[1] << m_point[2];
            break;
        case ZRVT_POINT2D:
            ar << m_point[0] << m_point[1];
            break;
        default:
            break;
        }
        return;
    }

    Empty();
    int32_t type;
    ar >> type;
    ArchiveSource source{ar};
    ReadBinary(ZRVARTYPE(type), source);
}

void ZRProperty::Serialize(ZRArchive& archive, ZRIOStream& stream)
{
    if (archive.IsStoring())
    {
        stream << int(m_type);
        switch (m_type)
        {
        case ZRVT_CHAR:
            stream << m_char;
            break;
        case ZRVT_BOOL:
            stream << (m_bool != 0);
            break;
        case ZRVT_SHORT:
            stream << short(m_short);
            break;
        case ZRVT_INT:
        case ZRVT_LONG:
        case ZRVT_UINT:
        case ZRVT_COLOR:
            stream << unsigned(m_uint);
            break;
        case ZRVT_FLOAT:
            stream << m_float;
            break;
        case ZRVT_DOUBLE:
        case ZRVT_DATE:
        case ZRVT_ANGLE:
            stream << m_double;
            break;
        case ZRVT_STRING:
            stream.WriteText(ZRString(m_string));
            break;
        case ZRVT_BLOB:
            stream << unsigned(m_blobLength);
            stream.Write(m_blob, m_blobLength);
            break;
        case ZRVT_POINT3D:
            stream << m_point[0] << m_point[1] << m_point[2];
            break;
        case ZRVT_POINT2D:
            stream << m_point[0] << m_point[1];
            break;
        default:
            break;
        }
        return;
    }

    Empty();
    int type = TYPENOTSET;
    stream >> type;
    StreamSource source{archive, stream};
    ReadBinary(ZRVARTYPE(type), source);
}
