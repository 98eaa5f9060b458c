// ZRCatalogFile: reading the headers of a ".pob" file, writing it back, and reading objects
// out of it into models.
#include "ZRCatalogFile.h"

#include "CException.h"
#include "CatalogServices.h"
#include "CfxFile.h"
#include "ZRAppHooks.h"
#include "ZRArchive.h"
#include "ZRCatalogMgr.h"
#include "ZRCatalogObjectHeader.h"
#include "ZRFileSystem.h"
#include "ZRIOStream.h"
#include "ZRStreamFile.h"

#include <memory>
#include <sys/stat.h>
#include <vector>

IMPLEMENT_SERIAL(ZRCatalogFile, ZRCatalog, 1)

namespace
{
constexpr const char* kModelInfo = "\\ModelInfo";
constexpr const char* kAttributes = "\\StandardAttributes";
constexpr const char* kOldAttributes = "\\StandardAttribs";
constexpr const char* kProgramText = "Tavrimo CAD Ver : ";
constexpr const char* kCatalogText = "Catlog Ver : ";
constexpr const char* kWrittenVersion = "8.0";
// The fewest bytes one stored header takes (class tag, fixed fields, empty texts): counts that
// need more than the stream holds are damage, found before anything is read.
constexpr uint64_t kMinHeaderBytes = 40;

int ReadCount(ZRIOStream& in, const ZRString& path)
{
    int count = 0;
    in >> count;
    if (count < 0 || uint64_t(count) * kMinHeaderBytes > in.GetRemaining())
        throw CArchiveException(CArchiveException::endOfFile, std::string(path));
    return count;
}

// Reads one header object, which must be a new object of its class.
std::unique_ptr<ZRCatalogObjectHeader> ReadHeader(ZRArchive& archive, ZRIOStream& in,
                                                  const ZRString& path)
{
    bool created = false;
    unsigned schema = 0;
    ZRBaseObject* read = in.ReadCreateObject(RUNTIME_CLASS(ZRCatalogObjectHeader), created, schema);
    if (!read || !created)
        throw CArchiveException(CArchiveException::badIndex, std::string(path));
    std::unique_ptr<ZRCatalogObjectHeader> header(static_cast<ZRCatalogObjectHeader*>(read));
    archive.SetObjectSchema(schema);
    header->Serialize(archive, in);
    return header;
}

ZRString PreviewStreamName(const ZRString& path, const ZRString& geoFileName)
{
    ZRString name;
    CfxMakeStreamName(name, path, geoFileName + "_BMP");
    return name;
}
} // namespace

ZRCatalogFile::ZRCatalogFile() = default;

ZRCatalogFile::~ZRCatalogFile() = default;

CatalogObjectIterator ZRCatalogFile::EnumObjects()
{
    Load();
    return CatalogObjectIterator(&m_cObjects);
}

unsigned ZRCatalogFile::CountObjects()
{
    Load();
    return unsigned(m_cObjects.size());
}

ZRCatalogObjectHeader* ZRCatalogFile::FindObject(const ZRString& name)
{
    Load();
    auto it = m_cObjects.find(zr::CatalogKey(name));
    return it == m_cObjects.end() ? nullptr : it->second;
}

bool ZRCatalogFile::IsPresent() const
{
    if (m_bLoaded)
        return m_bPresent;
    ZRString path;
    GetAbsPath(path);
    return zr::IsPlainFile(path);
}

ZRString ZRCatalogFile::AttributesStreamName(ZRArchive& archive)
{
    return archive.IsStream(kAttributes, "") ? ZRString(kAttributes) : ZRString(kOldAttributes);
}

void ZRCatalogFile::ReadModelInfo(ZRArchive& archive)
{
    ZRIOStream info(kModelInfo, archive, zr::CatalogReadMode);
    ZRString programText;
    ZRString catalogText;
    info >> programText >> m_strProgramVersion >> catalogText >> m_strVersion;
    m_bVersionKnown = true;
}

void ZRCatalogFile::Load()
{
    if (m_bLoaded)
        return;
    ZRString path;
    GetAbsPath(path);
    if (!zr::IsPlainFile(path))
        return;
    // Declared before the archive: the archive's streams keep pointers to what they read until
    // they close, so the headers (also those not filed) outlive them.
    ZRCatalogObjectMap read;
    std::vector<std::unique_ptr<ZRCatalogObjectHeader>> unfiled;
    ZRString fileName(m_strName);
    ZRRemoveFileExt(fileName);
    const ZRString folderName = m_pParent ? m_pParent->Name() : ZRString();
    try
    {
        ZRArchive archive(path, zr::CatalogReadMode, false, false, 4096);
        ReadModelInfo(archive);
        ZRIOStream in(AttributesStreamName(archive), archive, zr::CatalogReadMode);
        const int count = ReadCount(in, path);
        for (int i = 0; i < count; ++i)
        {
            std::unique_ptr<ZRCatalogObjectHeader> header = ReadHeader(archive, in, path);
            header->SetParent(this);
            header->EnableErrorReporting(m_bErrorReporting);
            header->SetIconFileName(PreviewStreamName(path, header->GeoFileName()));
            header->SetCatalogFileName(fileName);
            if (m_pParent)
                header->SetCatalogName(folderName);
            // Of two names that differ only in case the first read stays.
            if (read.emplace(zr::CatalogKey(header->Name()), header.get()).second)
                header.release();
            else
                unfiled.push_back(std::move(header));
        }
    }
    catch (const std::exception& failure)
    {
        zr::ReportCatalogFailure(failure, path, m_bErrorReporting);
        return;
    }
    // Entries filed before the first load are changes not yet saved: they stay.
    for (auto& [key, header] : m_cObjects)
    {
        auto found = read.find(key);
        if (found != read.end())
        {
            unfiled.emplace_back(found->second);
            found->second = header;
        }
        else
            read.emplace(key, header);
    }
    m_cObjects.clear();
    m_cObjects.swap(read);
    m_bPresent = true;
    m_bLoaded = true;
    m_bModified = false;
}

bool ZRCatalogFile::Save()
{
    if (!m_bModified)
        return true;
    ZRString path;
    GetAbsPath(path);
    if (!m_bLoaded && zr::IsPlainFile(path))
    {
        // The entries on disk have to be known before the header list is written again.
        const bool pending = !m_cObjects.empty();
        Load();
        if (!m_bLoaded)
            return false;
        if (!pending)
            return true;
        m_bModified = true;
    }
    try
    {
        ZRArchive archive(path, zr::CatalogWriteMode, false, false, 4096);
        archive.EnableErrorReporting(m_bErrorReporting);
        if (archive.IsStream(kOldAttributes, ""))
            archive.DeleteStream(kOldAttributes);
        {
            ZRIOStream info(kModelInfo, archive, zr::CatalogWriteMode);
            info << ZRString(kProgramText) << m_strProgramVersion;
            m_strVersion = kWrittenVersion;
            m_bVersionKnown = true;
            info << ZRString(kCatalogText) << m_strVersion;
        }
        {
            ZRIOStream attributes(kAttributes, archive, zr::CatalogWriteMode);
            attributes << int(m_cObjects.size());
            for (auto& entry : m_cObjects)
                attributes.WriteObject(entry.second);
        }
        // The new file replaces the old one only here, once it is complete; the storage shows
        // a failed commit itself.
        if (!archive.Close())
            return false;
    }
    catch (const std::exception& failure)
    {
        zr::ReportCatalogFailure(failure, path, m_bErrorReporting);
        return false;
    }
    m_bModified = false;
    m_bLoaded = true;
    m_bPresent = true;
    ZRUpdatePobIndexer(path);
    if (ZRCatalogMgr* manager = zr::ApplicationCatalogMgr())
        manager->UpdateFamilyCacheFile(this);
    return true;
}

bool ZRCatalogFile::Flush()
{
    if (!Save())
        return false;
    for (auto& entry : m_cObjects)
        entry.second->DropObject();
    return true;
}

bool ZRCatalogFile::Close()
{
    m_cObjects.ClearAll();
    m_bLoaded = false;
    return true;
}

const ZRCatalogObjectHeader* ZRCatalogFile::LoadObject(const ZRString& name)
{
    if (!m_bLoaded)
        Load();
    auto it = m_cObjects.find(zr::CatalogKey(name));
    return it == m_cObjects.end() ? nullptr : it->second;
}

ZRGeoEntity* ZRCatalogFile::LoadObject(const ZRString& name, ZRModel* model)
{
    if (!m_bLoaded)
        Load();
    auto it = m_cObjects.find(zr::CatalogKey(name));
    if (it == m_cObjects.end())
        return nullptr;
    ZRCatalogObjectHeader* header = it->second;
    if (header->CachedObject())
        return header->LoadCachedObject(model);
    ZRString path;
    GetAbsPath(path);
    try
    {
        ZRArchive archive(path, zr::CatalogReadMode, false, false, 4096);
        archive.EnableErrorReporting(m_bErrorReporting);
        if (!m_bLoadMaterial)
            archive.SetFlag(0, true);
        return header->LoadObject(model, archive);
    }
    catch (const std::exception& failure)
    {
        zr::ReportCatalogFailure(failure, path, m_bErrorReporting);
        return nullptr;
    }
}

ZRGeoEntity* ZRCatalogFile::LoadFamilyObject(const ZRString&, const ZRString& familyName,
                                             const ZRString& familyIndexName, ZRModel* model)
{
    if (!m_bLoaded)
        Load();
    const std::string family = zr::CatalogKey(familyName);
    const std::string index = zr::CatalogKey(familyIndexName);
    ZRString path;
    GetAbsPath(path);
    for (auto& entry : m_cObjects)
    {
        ZRCatalogObjectHeader* header = entry.second;
        if (zr::CatalogKey(header->FamilyName()) != family ||
            zr::CatalogKey(header->FamilyIndexName()) != index)
            continue;
        if (header->CachedObject())
            return header->LoadCachedObject(model);
        try
        {
            ZRArchive archive(path, zr::CatalogReadMode, false, false, 4096);
            return header->LoadObject(model, archive);
        }
        catch (const std::exception& failure)
        {
            zr::ReportCatalogFailure(failure, path, m_bErrorReporting);
        }
    }
    return nullptr;
}

ZRString ZRCatalogFile::IconFileName(bool reportErrors)
{
    if (!m_strIconFileName.IsEmpty())
        return m_strIconFileName;
    ZRString path;
    GetAbsPath(path);
    std::unique_ptr<ZRCatalogObjectHeader> first;
    try
    {
        ZRArchive archive(path, zr::CatalogReadMode, false, false, 4096);
        ReadModelInfo(archive);
        ZRIOStream in(AttributesStreamName(archive), archive, zr::CatalogReadMode);
        if (ReadCount(in, path) > 0)
        {
            first = ReadHeader(archive, in, path);
            m_strIconFileName = PreviewStreamName(path, first->GeoFileName());
        }
    }
    catch (const std::exception& failure)
    {
        zr::ReportCatalogFailure(failure, path, reportErrors && m_bErrorReporting);
    }
    return m_strIconFileName;
}

bool ZRCatalogFile::IsFamilySet()
{
    Load();
    return !m_cObjects.empty() && m_cObjects.begin()->second->IsFamilySet();
}

std::time_t ZRCatalogFile::Date() const
{
    ZRString path;
    GetAbsPath(path);
    struct stat st;
    if (path.IsEmpty() || ::stat(zr::NativePath(static_cast<const char*>(path)).c_str(), &st) != 0)
        return 0;
    return st.st_mtime;
}

bool ZRCatalogFile::FileHeader(ZRCatalogObjectHeader* header)
{
    if (!header || !m_cObjects.emplace(zr::CatalogKey(header->Name()), header).second)
        return false;
    header->SetParent(this);
    header->EnableErrorReporting(m_bErrorReporting);
    m_bModified = true;
    return true;
}
