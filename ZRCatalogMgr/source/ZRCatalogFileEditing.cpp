// ZRCatalogFile: adding, deleting, renaming and re-describing entries, and renaming and deleting
// the catalogue file itself.
#include "ZRCatalogFile.h"

#include "AfxMessageBox.h"
#include "CatalogServices.h"
#include "CfxFile.h"
#include "ZRAppHooks.h"
#include "ZRArchive.h"
#include "ZRCatalogDir.h"
#include "ZRCatalogMgr.h"
#include "ZRCatalogObjectHeader.h"
#include "ZRFileSystem.h"
#include "ZRGeoEntity.h"
#include "ZRObject.h"
#include "ZRStdAttribs.h"
#include "ZRWinError.h"

#include <filesystem>
#include <memory>
#include <system_error>

namespace
{
constexpr unsigned kReadOnlyFileText = 61861;
constexpr unsigned kEmptyNameText = 3059;
constexpr unsigned kReplaceObjectText = 3092;
constexpr const char* kPobExtension = ".pob";
// The pictures that lie beside a catalogue file under its name.
constexpr const char* kCompanionExtensions[] = {".jpg", ".bmp", ".tga", ".tif"};

// The name in the folder; a name alone without a folder.
ZRString Within(const ZRString& folder, const ZRString& name)
{
    return folder.IsEmpty() ? name : ZRString(folder + "\\" + name);
}

bool Exists(const std::string& native)
{
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(native, error));
}

// The scene object made for the time of an edit, deleted with it.
struct SceneObjectForEdit
{
    SceneObjectForEdit(ZRGeoEntity* object, ZRModel* model)
        : scene(object->CreateZRObject(model, nullptr))
    {
    }
    ~SceneObjectForEdit() { delete scene; }
    SceneObjectForEdit(const SceneObjectForEdit&) = delete;
    SceneObjectForEdit& operator=(const SceneObjectForEdit&) = delete;
    ZRObject* scene;
};
} // namespace

bool ZRCatalogFile::CorrectObjectName(ZRString& name)
{
    name.TrimAll();
    if (name.IsEmpty())
    {
        SetLastError(ErrorBadFormat);
        return false;
    }
    return true;
}

ZRCatalogObjectHeader* ZRCatalogFile::FiledHeader(const ZRString& name)
{
    Load();
    auto it = m_cObjects.find(zr::CatalogKey(name));
    return it == m_cObjects.end() ? nullptr : it->second;
}

void ZRCatalogFile::RefileHeader(ZRCatalogObjectHeader* header, const std::string& oldKey)
{
    auto it = m_cObjects.find(oldKey);
    if (it != m_cObjects.end() && it->second == header)
        m_cObjects.erase(it);
    m_cObjects[zr::CatalogKey(header->Name())] = header;
}

ZRGeoEntity* ZRCatalogFile::LoadForEdit(ZRCatalogObjectHeader* header, const ZRString& name,
                                        ZRModel* model)
{
    ZRGeoEntity* object = LoadObject(name, model);
    // An entry and its object are always named alike. An object of another name brought no
    // attributes of its own out of its record: it takes the entry's, so that the edit does not
    // replace the entry's attributes with empty ones.
    if (object && object->Name().Compare(header->Name()) != 0)
        object->SetStdAttribs(new ZRStdAttribs(header->Attribs()));
    return object;
}

ZRCatalogObjectHeader* ZRCatalogFile::AddObject(const ZRString&, ZRGeoEntity* object,
                                                ZRModel* model, bool overwrite, bool save,
                                                bool createPreview)
{
    if (m_bReadOnly)
    {
        if (m_bErrorReporting)
            zr::ShowCatalogMessage(kReadOnlyFileText,
                                   "The catalogue file \"%s\" is write-protected.",
                                   MB_OK | MB_ICONWARNING, m_strPathName);
        SetLastError(ErrorInvalidFunction);
        return nullptr;
    }
    Load();
    if (!object)
    {
        SetLastError(ErrorBadFormat);
        return nullptr;
    }
    ZRString name(object->Name());
    CorrectObjectName(name);
    object->SetName(name);
    if (name.IsEmpty())
    {
        SetLastError(ErrorBadFormat);
        if (m_bErrorReporting)
            zr::ShowCatalogMessage(kEmptyNameText, "Please enter a name for the object.",
                                   MB_OK | MB_ICONWARNING);
        return nullptr;
    }
    ZRCatalogObjectHeader* header = nullptr;
    auto filed = m_cObjects.find(zr::CatalogKey(name));
    if (filed == m_cObjects.end())
    {
        auto made =
            std::make_unique<ZRCatalogObjectHeader>(SaveArchiveVersion(), this, object, model);
        if (!FileHeader(made.get()))
            return nullptr;
        header = made.release();
    }
    else
    {
        header = filed->second;
        if (!overwrite && m_bErrorReporting &&
            zr::ShowCatalogMessage(kReplaceObjectText,
                                   "An object named \"%s\" exists already. Replace it?",
                                   MB_OKCANCEL | MB_ICONQUESTION, name) != IDOK)
            return nullptr;
        header->Set(object, model);
    }
    header->SetCreatePreview(createPreview);
    m_bModified = true;
    if (save)
    {
        if (!Save())
            return nullptr;
        header->DropObject();
    }
    return header;
}

bool ZRCatalogFile::DeleteObject(const ZRString& name)
{
    if (m_bReadOnly)
        return false;
    auto filed = m_cObjects.find(zr::CatalogKey(name));
    if (filed == m_cObjects.end())
        return false;
    m_bModified = true;
    ZRCatalogObjectHeader* header = filed->second;
    ZRString path;
    GetAbsPath(path);
    // An entry never saved has no streams on disk yet.
    if (zr::IsPlainFile(path))
    {
        try
        {
            ZRArchive archive(path, zr::CatalogWriteMode, false, false, 4096);
            archive.EnableErrorReporting(m_bErrorReporting);
            header->DeleteObject(archive);
            // The changed file replaces the old one only once complete; the storage shows a
            // failed commit itself.
            if (!archive.Close())
                return false;
        }
        catch (const std::exception& failure)
        {
            zr::ReportCatalogFailure(failure, path, m_bErrorReporting);
            return false;
        }
    }
    m_cObjects.erase(filed);
    delete header;
    return true;
}

bool ZRCatalogFile::RenameObject(const ZRString& oldName, const ZRString& newName, ZRModel* model)
{
    if (m_bReadOnly)
        return false;
    ZRString name(newName);
    if (!CorrectObjectName(name))
        return false;
    if (oldName.Compare(name) == 0)
        return true;
    ZRCatalogObjectHeader* header = FiledHeader(oldName);
    if (!header)
        return false;
    ZRCatalogObjectHeader* other = FiledHeader(name);
    if (other && other != header)
        return false;
    ZRGeoEntity* object = LoadForEdit(header, oldName, model);
    if (!object)
        return false;
    SceneObjectForEdit edit(object, model);
    const std::string oldKey = zr::CatalogKey(header->Name());
    const ZRString previousName = header->Name();
    header->SetName(name);
    object->SetName(name);
    m_bModified = true;
    header->Set(object, model);
    const bool saved = Save();
    header->DropObject();
    if (!saved)
    {
        // The file on disk keeps the old name, and so does the entry.
        header->SetName(previousName);
        return false;
    }
    RefileHeader(header, oldKey);
    return true;
}

bool ZRCatalogFile::ChangeObjectAtributes(const ZRString& oldName, const ZRString& newName,
                                          const ZRString& articleNo, const ZRString& declText,
                                          const ZRString& explText, const ZRString& familyGroup,
                                          const ZRString& familyName,
                                          const ZRString& familyIndexName, const ZRString& dllName,
                                          const ZRString& manufacturer, const ZRString& countFlag,
                                          ZRModel* model)
{
    if (m_bReadOnly)
        return false;
    ZRString name(newName);
    if (!CorrectObjectName(name))
        return false;
    ZRCatalogObjectHeader* header = FiledHeader(oldName);
    if (!header)
        return false;
    ZRCatalogObjectHeader* other = FiledHeader(name);
    if (other && other != header)
        return false;
    ZRGeoEntity* object = LoadForEdit(header, oldName, model);
    if (!object)
        return false;
    SceneObjectForEdit edit(object, model);
    const std::string oldKey = zr::CatalogKey(header->Name());
    const ZRStdAttribs previous(header->Attribs());

    object->SetCountFlags(countFlag);
    object->SetDllName(dllName);
    object->SetDeclText(declText);
    object->SetExplText(explText);
    object->SetFamilyGroup(familyGroup);
    object->SetFamilyIndexName(familyIndexName);
    object->SetFamilyName(familyName);
    object->SetManufacturerName(manufacturer);
    object->SetArticleNo(articleNo);
    object->SetName(name);
    m_bModified = true;
    // The entry's attributes become a copy of the object's.
    header->Set(object, model);

    // The preview picture stays as it is: only texts changed.
    const bool createPreview = header->IsCreatePreview();
    header->SetCreatePreview(false);
    const bool saved = Save();
    header->DropObject();
    header->SetCreatePreview(createPreview);
    if (!saved)
    {
        header->SetAttribs(previous);
        return false;
    }
    RefileHeader(header, oldKey);
    return true;
}

bool ZRCatalogFile::Rename(const ZRString& newName)
{
    Close();
    ZRCatalogMgr* manager = zr::ApplicationCatalogMgr();
    if (manager)
    {
        manager->RemoveFromFamilyCache(this);
        m_pFamilyIndex.reset();
    }

    ZRString folder;
    if (m_pParent)
        m_pParent->GetAbsPath(folder);
    else
        folder = CfxExtractDirName(m_strPathName);
    ZRString oldPath;
    GetAbsPath(oldPath);
    const ZRString newPath = Within(folder, newName + kPobExtension);
    const std::string oldNative = zr::NativePath(static_cast<const char*>(oldPath));
    const std::string newNative = zr::NativePath(static_cast<const char*>(newPath));

    bool renamed = false;
    std::error_code error;
    if (!CfxCheckForValidFilename(newName))
        SetLastError(ErrorBadFormat); // a name with a separator would leave the folder
    else if (m_bReadOnly)
        SetLastError(ErrorAccessDenied);
    else if (!zr::IsPlainFile(oldPath))
        SetLastError(ErrorTooManyOpenFiles);
    else if (Exists(newNative))
        SetLastError(ErrorArenaTrashed);
    else if (std::filesystem::rename(oldNative, newNative, error); error)
        SetLastError(ErrorNotEnoughMemory);
    else
        renamed = true;

    if (renamed)
    {
        ZRString oldBase(m_strPathName);
        ZRRemoveFileExt(oldBase);
        if (!m_pParent)
            oldBase = CfxExtractFileName(oldBase);
        for (const char* extension : kCompanionExtensions)
        {
            // Found without regard to case; the picture keeps the spelling of its extension.
            const std::string picture =
                zr::NativePath(static_cast<const char*>(Within(folder, oldBase + extension)));
            if (!zr::IsPlainFile(picture.c_str()))
                continue;
            const std::string spelt = std::filesystem::path(picture).extension().string();
            const std::string target =
                zr::NativePath(static_cast<const char*>(Within(folder, newName))) + spelt;
            std::error_code pictureError;
            if (!Exists(target))
                std::filesystem::rename(picture, target, pictureError);
        }
        const ZRString oldName = m_strName;
        m_strName = newName;
        m_strPathName = m_pParent ? newName + kPobExtension : newPath;
        m_bModified = true;
        if (auto* parent = dynamic_cast<ZRCatalogDir*>(m_pParent))
            parent->RenameFile(oldName, this);
        ZRUpdatePobIndexer(oldPath);
        ZRUpdatePobIndexer(newPath);
    }

    if (manager)
        manager->UpdateFamilyCacheFile(this);
    return renamed;
}

bool ZRCatalogFile::Delete()
{
    Close();
    ZRString path;
    GetAbsPath(path);
    if (!zr::IsPlainFile(path))
    {
        SetLastError(ErrorTooManyOpenFiles);
        return false;
    }
    // A write-protected file is not deleted, as the platform's file deletion refuses it.
    const DWORD attributes = GetFileAttributes(path);
    std::error_code error;
    if (m_bReadOnly || attributes == INVALID_FILE_ATTRIBUTES ||
        (attributes & FILE_ATTRIBUTE_READONLY) ||
        !std::filesystem::remove(zr::NativePath(static_cast<const char*>(path)), error))
    {
        SetLastError(ErrorAccessDenied);
        return false;
    }
    ZRUpdatePobIndexer(path);
    return true;
}
