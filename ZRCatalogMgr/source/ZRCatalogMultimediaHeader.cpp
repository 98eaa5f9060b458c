// ZRCatalogMultimediaHeader: the attachment record.
#include "ZRCatalogMultimediaHeader.h"

#include "ZRArchive.h"
#include "ZRIOStream.h"

IMPLEMENT_SERIAL(ZRCatalogMultimediaHeader, ZRBaseObject, VERSIONABLE_SCHEMA | 1)

ZRCatalogMultimediaHeader::ZRCatalogMultimediaHeader(const ZRString& fileName, uint32_t size,
                                                     int64_t time)
    : m_nSize(size), m_nTime(time), m_strFileName(fileName)
{
}

void ZRCatalogMultimediaHeader::Serialize(ZRArchive& archive, ZRIOStream& stream)
{
    if (archive.IsStoring())
    {
        stream << m_nVersion << m_nReserved1 << m_nReserved2 << int(m_nSize) << int(m_nTime);
        stream << m_strFileName;
        return;
    }
    int size = 0;
    int time = 0;
    stream >> m_nVersion >> m_nReserved1 >> m_nReserved2 >> size >> time;
    m_nSize = uint32_t(size);
    m_nTime = int64_t(time);
    stream >> m_strFileName;
}

bool ZRCatalogMultimediaHeader::operator==(const ZRCatalogMultimediaHeader& other) const
{
    return m_strFileName.Compare(other.m_strFileName) == 0 && m_nSize == other.m_nSize &&
           m_nTime == other.m_nTime;
}
