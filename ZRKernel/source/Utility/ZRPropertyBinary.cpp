// ZRProperty's binary form in the framework's archives and in project streams.
#include "ZRProperty.h"

#include "ZRPropertyText.h"

#include "CArchive.h"
#include "CException.h"
#include "ZRArchive.h"
#include "ZRIOStream.h"

#include <string>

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
    // The value is read into a separate property first so that a damaged archive leaves this
    // one empty rather than half-built.
    ZRProperty read;
    read.m_type = ZRVARTYPE(type);
    switch (read.m_type)
    {
    case ZRVT_CHAR:
        ar >> read.m_char;
        break;
    case ZRVT_BOOL:
    {
        BYTE b;
        ar >> b;
        read.m_bool = b != 0;
        break;
    }
    case ZRVT_SHORT:
        ar >> read.m_short;
        break;
    case ZRVT_INT:
    case ZRVT_LONG:
    case ZRVT_UINT:
    case ZRVT_COLOR:
        ar >> read.m_uint;
        break;
    case ZRVT_FLOAT:
        ar >> read.m_float;
        break;
    case ZRVT_DOUBLE:
    case ZRVT_DATE:
    case ZRVT_ANGLE:
        ar >> read.m_double;
        break;
    case ZRVT_STRING:
    {
        read.m_type = TYPENOTSET;
        CString text;
        ar >> text;
        read.m_string = zr::CopyPropertyText(text);
        read.m_type = ZRVT_STRING;
        break;
    }
    case ZRVT_BLOB:
    {
        read.m_type = TYPENOTSET;
        DWORD length;
        ar >> length;
        if (length > ar.BytesLeft())
            throw CArchiveException(CArchiveException::endOfFile, std::string(ar.m_strFileName));
        read.m_blob = new unsigned char[length ? length : 1];
        read.m_type = ZRVT_BLOB;
        read.m_blobLength = length;
        ar.ReadExact(read.m_blob, length);
        break;
    }
    case ZRVT_POINT3D:
    case ZRVT_POINT2D:
    {
        int n = read.m_type == ZRVT_POINT3D ? 3 : 2;
        read.m_point = new double[n]();
        for (int i = 0; i < n; ++i)
            ar >> read.m_point[i];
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
    ZRProperty read;
    read.m_type = ZRVARTYPE(type);
    switch (read.m_type)
    {
    case ZRVT_CHAR:
        stream >> read.m_char;
        break;
    case ZRVT_BOOL:
    {
        // Only the byte 1 is true in a project file.
        unsigned char b = 0;
        stream >> b;
        read.m_bool = b == 1;
        break;
    }
    case ZRVT_SHORT:
    {
        short v = 0;
        stream >> v;
        read.m_short = v;
        break;
    }
    case ZRVT_INT:
    case ZRVT_LONG:
    case ZRVT_UINT:
    case ZRVT_COLOR:
    {
        unsigned v = 0;
        stream >> v;
        read.m_uint = v;
        break;
    }
    case ZRVT_FLOAT:
        stream >> read.m_float;
        break;
    case ZRVT_DOUBLE:
    case ZRVT_DATE:
    case ZRVT_ANGLE:
        stream >> read.m_double;
        break;
    case ZRVT_STRING:
    {
        read.m_type = TYPENOTSET;
        ZRString text;
        stream.ReadText(text);
        read.m_string = zr::CopyPropertyText(text);
        read.m_type = ZRVT_STRING;
        break;
    }
    case ZRVT_BLOB:
    {
        read.m_type = TYPENOTSET;
        unsigned length = 0;
        stream >> length;
        if (length > stream.GetRemaining())
            throw CArchiveException(CArchiveException::endOfFile,
                                    std::string(archive.GetFileName()));
        read.m_blob = new unsigned char[length ? length : 1];
        read.m_type = ZRVT_BLOB;
        read.m_blobLength = length;
        if (stream.Read(read.m_blob, length) != length)
            throw CArchiveException(CArchiveException::endOfFile,
                                    std::string(archive.GetFileName()));
        break;
    }
    case ZRVT_POINT3D:
    case ZRVT_POINT2D:
    {
        int n = read.m_type == ZRVT_POINT3D ? 3 : 2;
        read.m_point = new double[n]();
        for (int i = 0; i < n; ++i)
            stream >> read.m_point[i];
        break;
    }
    default:
        break;
    }
    m_type = read.m_type;
    m_raw = read.m_raw;
    m_blobLength = read.m_blobLength;
    read.m_type = TYPENOTSET;
    read.m_raw = 0;
}
