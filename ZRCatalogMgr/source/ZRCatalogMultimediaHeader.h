// ZRCatalogMultimediaHeader, the stored description of a file attached to a catalogue object.
#pragma once

#include "ZRBaseObject.h"
#include "ZRCatalogMgrExport.h"
#include "ZRString.h"

#include <cstdint>

// The record (class schema 1): int16 record version 1, two reserved int32 (0), the file's size
// and modification time (int32 each; the time reads back sign-extended) and its name with
// extension, without folder.
class ZRCATALOGMGR_API ZRCatalogMultimediaHeader : public ZRBaseObject
{
    DECLARE_SERIAL(ZRCatalogMultimediaHeader)

public:
    // Version 1, everything else zero or empty.
    ZRCatalogMultimediaHeader() = default;
    ZRCatalogMultimediaHeader(const ZRString& fileName, uint32_t size, int64_t time);

    using ZRBaseObject::Serialize;
    void Serialize(ZRArchive& archive, ZRIOStream& stream) override;

    // Equal names (case counts), sizes and times.
    bool operator==(const ZRCatalogMultimediaHeader& other) const;
    bool operator!=(const ZRCatalogMultimediaHeader& other) const { return !(*this == other); }

    short Version() const { return m_nVersion; }
    // The size as stored (a negative stored value reads as a size above 2 GB, which no stream
    // of a catalogue holds).
    uint32_t Size() const { return m_nSize; }
    int64_t Time() const { return m_nTime; }
    const ZRString& FileName() const { return m_strFileName; }

private:
    short m_nVersion = 1;
    int m_nReserved1 = 0;
    int m_nReserved2 = 0;
    uint32_t m_nSize = 0;
    int64_t m_nTime = 0;
    ZRString m_strFileName;
};
