// ZRModelVersion, the first base of a model: the project file version it conforms to.
#pragma once

#include "ZREntity.h"
#include "ZRGeometryExport.h"

class ZRGEOMETRY_API ZRModelVersion : public ZREntity
{
    DECLARE_SERIAL(ZRModelVersion)

public:
    // The current project file version.
    static constexpr int CurrentFileVersion = 81;

    ZRModelVersion();
    explicit ZRModelVersion(ZREntity* parent);
    // Entity header of the source; the file version is the source's too.
    ZRModelVersion(ZREntity* parent, const ZRModelVersion* source);

    int GetFileVersion() const { return m_nFileVersion; }
    void SetFileVersion(int version) { m_nFileVersion = version; }
    // A file of a later program.
    bool IsFutureVersion() const { return m_nFileVersion > CurrentFileVersion; }

    using ZREntity::Serialize;
    // The file version (32-bit signed) and the flag word; the archive is then told the file
    // version, in both directions.
    void Serialize(ZRArchive& archive, ZRIOStream& stream) override;

    int GetSize() const override;
    using ZREntity::Duplicate;
    virtual ZREntity* Duplicate(ZREntity* parent, bool copy) const;

private:
    int m_nFileVersion = CurrentFileVersion;
};
