// ZRCatalog: the node fields, the unsupported operations of the base and the format switch.
#include "ZRCatalog.h"

#include "ProfileFile.h"
#include "ZRFileSystem.h"
#include "ZRWinError.h"

#include <cerrno>
#include <sys/stat.h>

IMPLEMENT_SERIAL(ZRCatalog, CObject, 1)

namespace
{
constexpr int kCurrentArchiveVersion = 81;
constexpr int kOlderArchiveVersion = 73;
constexpr const char* kCurrentCatalogVersion = "8.0";
constexpr const char* kOlderCatalogVersion = "6.0";
constexpr int kMaxVersionLength = 255;

// The catalogue format state of the process; catalogue saves read it, other archives never do.
int s_nSaveArchiveVersion = kCurrentArchiveVersion;
ZRString& CatalogVersion()
{
    static ZRString version(kCurrentCatalogVersion);
    return version;
}

bool Unsupported()
{
    SetLastError(ZRCatalog::ErrorInvalidBlock);
    return false;
}

ZRString WithoutTrailingSeparator(const ZRString& path)
{
    ZRString result(path);
    const int n = result.GetLength();
    if (n > 0 && (result[n - 1] == '\\' || result[n - 1] == '/'))
        result = result.Left(n - 1);
    return result;
}
} // namespace

ZRCatalog::ZRCatalog() = default;

ZRCatalog::~ZRCatalog() = default;

bool ZRCatalog::HasFamilyGroup(const ZRString&)
{
    return false;
}

bool ZRCatalog::HasFamily()
{
    return false;
}

CatalogIterator ZRCatalog::EnumCatalogs()
{
    return CatalogIterator();
}

CatalogObjectIterator ZRCatalog::EnumObjects()
{
    return CatalogObjectIterator();
}

unsigned ZRCatalog::CountCatalogs()
{
    return 0;
}

unsigned ZRCatalog::CountObjects()
{
    return 0;
}

ZRCatalog* ZRCatalog::FindCatalog(const ZRString&)
{
    return nullptr;
}

ZRCatalogObjectHeader* ZRCatalog::FindObject(const ZRString&)
{
    return nullptr;
}

bool ZRCatalog::IsPresent() const
{
    return m_bLoaded ? m_bPresent : IsDirectoryExists();
}

void ZRCatalog::Load() {}

bool ZRCatalog::Save()
{
    return Unsupported();
}

bool ZRCatalog::SaveAs(const ZRString&)
{
    return Unsupported();
}

bool ZRCatalog::Close()
{
    return Unsupported();
}

bool ZRCatalog::Delete()
{
    return Unsupported();
}

bool ZRCatalog::Rename(const ZRString&)
{
    return Unsupported();
}

bool ZRCatalog::Flush()
{
    return Unsupported();
}

ZRCatalogObjectHeader* ZRCatalog::AddObject(const ZRString&, ZRGeoEntity*, ZRModel*, bool, bool,
                                            bool)
{
    return nullptr;
}

bool ZRCatalog::DeleteObject(const ZRString&)
{
    return false;
}

bool ZRCatalog::RenameObject(const ZRString&, const ZRString&, ZRModel*)
{
    return false;
}

const ZRCatalogObjectHeader* ZRCatalog::LoadObject(const ZRString&)
{
    return nullptr;
}

ZRGeoEntity* ZRCatalog::LoadObject(const ZRString&, ZRModel*)
{
    return nullptr;
}

ZRGeoEntity* ZRCatalog::LoadFamilyObject(const ZRString&, const ZRString&, const ZRString&,
                                         ZRModel*)
{
    return nullptr;
}

bool ZRCatalog::AddToFamilyCache(ZRFamilyCache&)
{
    return false;
}

void ZRCatalog::Init(const ZRString& name, const ZRString& pathName, const ZRString& label,
                     bool readOnly, bool hidden, ZRCatalog* parent)
{
    m_strName = name;
    m_strPathName = pathName;
    m_strLabel = label;
    m_bReadOnly = readOnly;
    m_bHidden = hidden;
    m_pParent = parent;
    m_bPresent = false;
    m_bLoaded = false;
    m_bModified = true;
    m_strVersion.Empty();
    m_bVersionKnown = false;
}

const ZRString& ZRCatalog::Version() const
{
    if (m_bVersionKnown)
        return m_strVersion;
    m_bVersionKnown = true;
    // Only a folder has an "info.ini"; a catalogue file's version comes from the file itself.
    if (m_pParent || m_strPathName.IsEmpty())
        return m_strVersion;
    m_strVersion = zr::ProfileFile::Read(WithoutTrailingSeparator(m_strPathName) + "\\info.ini",
                                         "info", "version", "");
    if (m_strVersion.GetLength() > kMaxVersionLength)
        m_strVersion = m_strVersion.Left(kMaxVersionLength);
    return m_strVersion;
}

void ZRCatalog::SetName(const ZRString& name)
{
    m_bModified = true;
    m_strName = name;
}

void ZRCatalog::SetPathName(const ZRString& pathName)
{
    m_bModified = true;
    m_strPathName = pathName;
}

void ZRCatalog::SetLabel(const ZRString& label)
{
    m_bModified = true;
    m_strLabel = label;
}

void ZRCatalog::SetReadOnly(bool readOnly)
{
    m_bModified = true;
    m_bReadOnly = readOnly;
}

void ZRCatalog::SetHidden(bool hidden)
{
    m_bModified = true;
    m_bHidden = hidden;
}

void ZRCatalog::GetAbsPath(ZRString& path) const
{
    if (!m_pParent)
    {
        path = m_strPathName;
        return;
    }
    m_pParent->GetAbsPath(path);
    path = WithoutTrailingSeparator(path) + "\\" + m_strPathName;
}

bool ZRCatalog::MakePath()
{
    if (m_strPathName.IsEmpty())
        return false;
    const ZRString folder = WithoutTrailingSeparator(m_strPathName);
    if (!IsDirectoryExists())
    {
        const std::string native = zr::NativePath(static_cast<const char*>(folder));
        if (::mkdir(native.c_str(), 0777) != 0 && errno != EEXIST)
            return false;
    }
    DWORD attributes = GetFileAttributes(folder);
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return false;
    if (m_bReadOnly)
        attributes |= FILE_ATTRIBUTE_READONLY;
    if (m_bHidden)
        attributes |= FILE_ATTRIBUTE_HIDDEN;
    SetFileAttributes(folder, attributes);
    return true;
}

bool ZRCatalog::IsDirectoryExists() const
{
    unsigned long attributes = 0;
    return IsDirectoryExists(attributes);
}

bool ZRCatalog::IsDirectoryExists(unsigned long& attributes) const
{
    attributes = INVALID_FILE_ATTRIBUTES;
    const ZRString folder = WithoutTrailingSeparator(m_strPathName);
    if (folder.IsEmpty())
        return false;
    attributes = GetFileAttributes(folder);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

void ZRCatalog::SetSaveCatalogVersion7(bool older)
{
    s_nSaveArchiveVersion = older ? kOlderArchiveVersion : kCurrentArchiveVersion;
    CatalogVersion() = older ? kOlderCatalogVersion : kCurrentCatalogVersion;
}

bool ZRCatalog::IsSaveCatalogVersion7()
{
    return s_nSaveArchiveVersion == kOlderArchiveVersion &&
           CatalogVersion().Compare(kOlderCatalogVersion) == 0;
}

int ZRCatalog::SaveArchiveVersion()
{
    return s_nSaveArchiveVersion;
}
