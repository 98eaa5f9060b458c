// The material server: lookups through the cache and the catalogue index, cache maintenance,
// export into catalogues and the project's material stream.
#include "ZRExtMaterialServer.h"

#include "AfxMessageBox.h"
#include "CException.h"
#include "CfxFile.h"
#include "CfxName.h"
#include "ZRArchive.h"
#include "ZRFileSystem.h"
#include "ZRIOStream.h"
#include "ZRLogManager.h"
#include "ZRMaterial.h"
#include "ZRParFile.h"
#include "ZRParFileManager.h"
#include "ZRTextFile.h"

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace
{
// A text file that names the catalogue it stands for while it is written beside it, so that
// the materials place their pictures beside the catalogue.
class ServerExportTextFile : public ZRTextFile
{
public:
    void NameCatalogue(const ZRString& path) { m_strFileName = path; }
};
} // namespace

ZRExtMaterialServer::ZRExtMaterialServer(ZRParFileManager* index, bool history)
    : m_pParFileManager(index), m_bHistoryEnabled(history)
{
    InitMaterialGroups();
    if (m_bHistoryEnabled)
        LoadHistoryList();
}

ZRExtMaterialServer::~ZRExtMaterialServer()
{
    DeleteAllLoadedMaterials();
}

int ZRExtMaterialServer::GetParFileRootCount() const
{
    return m_pParFileManager ? m_pParFileManager->GetParFileRootCount() : 0;
}

ZRString ZRExtMaterialServer::GetParFileRootDir(int index) const
{
    return m_pParFileManager ? m_pParFileManager->GetParFileRootPath(index) : ZRString();
}

ZRString ZRExtMaterialServer::GetParFileRootName(int index) const
{
    return m_pParFileManager ? m_pParFileManager->GetParFileRootName(index) : ZRString();
}

bool ZRExtMaterialServer::PrepareLookup(ZRMaterial** material, const ZRString& name,
                                        ZRString& lookup)
{
    if (!material)
        return false;
    *material = nullptr;
    lookup = name.IsEmpty() ? ZRString("NoName") : name;
    return IsMaterialNameValid(lookup);
}

void ZRExtMaterialServer::Deliver(ZRMaterial* material, bool loadTexture, bool loadPreview)
{
    material->AddRef();
    if (loadTexture && !material->GetTextureBitmap())
        material->PrepareBitmaps(true, false);
    if (loadPreview && !material->GetPreviewBitmap())
        material->PrepareBitmaps(false, true);
    material->SetServer(this);
}

bool ZRExtMaterialServer::GetMaterial(ZRMaterial** material, const ZRString& name, bool loadTexture,
                                      bool loadPreview)
{
    ZRString lookup;
    if (!PrepareLookup(material, name, lookup))
        return false;
    ZRMaterial* found = nullptr;
    auto it = m_cMaterialCache.find(lookup);
    if (it != m_cMaterialCache.end())
        found = it->second;
    else
    {
        found = m_pParFileManager ? m_pParFileManager->GetMaterial(lookup) : nullptr;
        if (found)
            found->SetServer(this);
        // A name no catalogue holds is remembered, so later lookups do not search again.
        m_cMaterialCache.emplace(lookup, found);
    }
    if (!found)
        return false;
    Deliver(found, loadTexture, loadPreview);
    *material = found;
    return true;
}

bool ZRExtMaterialServer::GetMaterial(std::vector<ZRMaterial*>* materials, const ZRString& name,
                                      bool loadTexture, bool loadPreview)
{
    if (!materials)
        return false;
    std::vector<ZRString> names;
    if (IsCompactedPolyName(name, nullptr))
    {
        if (!GetPolyMaterialNames(name, names))
            return false;
    }
    else
        names.push_back(name);
    bool all = true;
    for (const ZRString& each : names)
    {
        ZRMaterial* material = nullptr;
        if (GetMaterial(&material, each, loadTexture, loadPreview))
            materials->push_back(material);
        else
            all = false;
    }
    return all;
}

bool ZRExtMaterialServer::GetMaterialInstance(ZRMaterial** material, const ZRString& name,
                                              bool loadTexture, bool loadPreview)
{
    if (IsCompactedPolyName(name, nullptr))
    {
        if (material)
            *material = nullptr;
        std::vector<ZRString> names;
        if (!GetPolyMaterialNames(name, names))
            return false;
        return GetMaterial(material, names.front(), loadTexture, loadPreview);
    }
    return GetMaterial(material, name, loadTexture, loadPreview);
}

bool ZRExtMaterialServer::GetParFileMaterial(ZRMaterial** material, const ZRString& name,
                                             ZRParFile* file, bool loadTexture, bool loadPreview)
{
    ZRString lookup;
    if (!PrepareLookup(material, name, lookup))
        return false;
    ZRMaterial* found = nullptr;
    auto [first, last] = m_cMaterialCache.equal_range(lookup);
    for (auto it = first; it != last && !found; ++it)
        if (it->second && it->second->GetParFile() == file)
            found = it->second;
    if (!found)
    {
        found = m_pParFileManager ? m_pParFileManager->GetMaterial(lookup, file) : nullptr;
        if (!found)
            return false;
        m_cMaterialCache.emplace(lookup, found);
    }
    Deliver(found, loadTexture, loadPreview);
    *material = found;
    return true;
}

bool ZRExtMaterialServer::GetParFileMaterial(ZRMaterial** material, const ZRString& name,
                                             const ZRString& path, bool loadTexture,
                                             bool loadPreview)
{
    if (material)
        *material = nullptr;
    ZRParFile* file = m_pParFileManager ? m_pParFileManager->GetParFile(path) : nullptr;
    if (!file)
        return false;
    return GetParFileMaterial(material, name, file, loadTexture, loadPreview);
}

bool ZRExtMaterialServer::GetParFileMaterials(std::vector<ZRMaterial*>* materials,
                                              const ZRString& path, bool loadTexture,
                                              bool loadPreview)
{
    ZRParFile* file = m_pParFileManager ? m_pParFileManager->GetParFile(path) : nullptr;
    if (!file || !materials)
        return false;
    if (!file->LoadDirectory(false))
        return true;
    file->SortMaterialNames();
    // The catalogue's text stays loaded for the whole batch.
    m_pParFileManager->BeginGetMaterials();
    std::vector<ZRString> names;
    for (const ZRParFileEntry& entry : file->GetEntries())
        names.push_back(entry.m_strName);
    bool all = true;
    for (const ZRString& name : names)
    {
        ZRMaterial* material = nullptr;
        if (!GetParFileMaterial(&material, name, file, loadTexture, loadPreview))
        {
            all = false;
            break;
        }
        materials->push_back(material);
    }
    m_pParFileManager->EndGetMaterials();
    return all;
}

bool ZRExtMaterialServer::GetAllMaterialInstances(const ZRString& name,
                                                  std::vector<ZRParFile*>& files) const
{
    return m_pParFileManager && m_pParFileManager->GetAllMaterialInstances(name, files);
}

bool ZRExtMaterialServer::MaterialExists(const ZRString& name, ZRString* path) const
{
    return m_pParFileManager && m_pParFileManager->MaterialExists(name, path);
}

bool ZRExtMaterialServer::IsMaterialInCache(const ZRString& name, ZRMaterial** material) const
{
    auto it = m_cMaterialCache.find(name);
    if (it == m_cMaterialCache.end())
        return false;
    if (material)
        *material = it->second;
    return true;
}

bool ZRExtMaterialServer::IsMaterialInCache(const ZRMaterial* material) const
{
    return std::any_of(m_cMaterialCache.begin(), m_cMaterialCache.end(),
                       [material](const auto& entry) { return entry.second == material; });
}

bool ZRExtMaterialServer::AddMaterialToCache(ZRMaterial* material)
{
    if (!material)
        return false;
    material->SetServer(this);
    auto it = m_cMaterialCache.find(material->GetName());
    if (it == m_cMaterialCache.end())
    {
        m_cMaterialCache.emplace(material->GetName(), material);
        return true;
    }
    if (!it->second)
    {
        it->second = material;
        return true;
    }
    if (it->second == material)
        return false;
    m_cMaterialCache.emplace(material->GetName(), material);
    return true;
}

bool ZRExtMaterialServer::DeleteMaterial(ZRMaterial* material)
{
    if (!material)
        return false;
    auto [first, last] = m_cMaterialCache.equal_range(material->GetName());
    for (auto it = first; it != last; ++it)
    {
        if (it->second == material)
        {
            m_cMaterialCache.erase(it);
            delete material;
            return true;
        }
    }
    return false;
}

void ZRExtMaterialServer::DeleteAllLoadedMaterials()
{
    MaterialCache cache;
    cache.swap(m_cMaterialCache);
    for (auto& entry : cache)
        delete entry.second;
}

bool ZRExtMaterialServer::FindSimilarMaterialInCache(const ZRMaterial* material, ZRMaterial** found,
                                                     double tolerance) const
{
    if (!material)
        return false;
    const ZRString base = CfxFilterBaseName(material->Name());
    for (const auto& entry : m_cMaterialCache)
    {
        const ZRMaterial* other = entry.second;
        if (!other || !other->CompareAttributes(*material, tolerance) ||
            CfxFilterBaseName(other->Name()) != base)
            continue;
        if (found)
            *found = entry.second;
        return true;
    }
    return false;
}

bool ZRExtMaterialServer::BeginExportMaterialToParFile(const ZRString& path, bool withPictures)
{
    m_cExportList.clear();
    m_strExportPath = path;
    m_bExportWithPictures = withPictures;
    return true;
}

bool ZRExtMaterialServer::ExportMaterialToParFile(const ZRString& name)
{
    m_cExportList.insert(name);
    return true;
}

bool ZRExtMaterialServer::EndExportMaterialToParFile()
{
    return ExportListOfMaterialToParFile(m_cExportList, m_strExportPath, m_bExportWithPictures);
}

bool ZRExtMaterialServer::ExportListOfMaterialToParFile(const std::set<ZRString>& names,
                                                        const ZRString& path, bool withPictures)
{
    std::vector<ZRMaterial*> materials;
    for (const ZRString& name : names)
        GetMaterial(&materials, name, withPictures, withPictures);
    auto releaseAll = [&materials]
    {
        for (ZRMaterial* material : materials)
            material->Release();
    };
    const std::string native = zr::NativePath(path.GetString());
    // Written beside the target and moved over it once complete.
    std::string temp = native + ".XXXXXX";
    const int fd = path.IsEmpty() ? -1 : ::mkstemp(temp.data());
    if (fd < 0)
    {
        // The message the text file shows when it cannot be written; the target itself is
        // not opened, so an existing catalogue stays as it is.
        ZRString message(3214u, path.GetString());
        if (message.IsEmpty())
            message.Format("Die Datei %s kann nicht geschrieben werden.", path.GetString());
        AfxMessageBox(message, MB_OK | MB_ICONERROR);
        releaseAll();
        return false;
    }
    ::close(fd);
    ServerExportTextFile file;
    if (!file.Open(temp.c_str(), ZRTextFile::eWrite, true))
    {
        ::unlink(temp.c_str());
        releaseAll();
        return false;
    }
    file.NameCatalogue(path);
    bool written = true;
    try
    {
        file.WriteString("Vireo_Software_Unified_Fileformat Version V0401\n\n");
        if (withPictures)
        {
            ZRString stem = path;
            ZRRemoveFileExt(stem);
            CfxDeleteDirectory(stem + ".prv", true, true, false);
            CfxDeleteDirectory(stem + ".tex", true, true, false);
        }
        for (ZRMaterial* material : materials)
            material->WriteToParFile(file, false);
        file.Flush();
        written = std::ferror(file.m_pStream) == 0;
    }
    catch (const CException& e)
    {
        ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_ERROR, "Exporting to %s failed: %s",
                          path.GetString(), e.what());
        written = false;
    }
    file.Close();
    releaseAll();
    if (!written || !CfxReplaceFile(ZRString(native.c_str()), ZRString(temp.c_str())))
    {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

void ZRExtMaterialServer::Serialize(ZRArchive& archive, const std::set<ZRString>& names,
                                    bool serializeTextures, const ZRString& projectPath)
{
    if (archive.IsStoring())
        SerializeStore(archive, names, serializeTextures, projectPath);
    else
        SerializeLoad(archive, projectPath.IsEmpty() ? archive.GetFileName() : projectPath);
}

void ZRExtMaterialServer::SerializeStore(ZRArchive& archive, const std::set<ZRString>& names,
                                         bool serializeTextures, const ZRString& projectPath)
{
    std::vector<ZRMaterial*> materials;
    for (const ZRString& name : names)
    {
        ZRMaterial* material = nullptr;
        if (GetMaterial(&material, name, false, false))
            materials.push_back(material);
    }
    try
    {
        ZRMaterial::SetArchiveSchema(archive.GetFileVersion());
        ZRIOStream stream("\\Materials", archive, 0);
        stream << unsigned(materials.size());
        for (ZRMaterial* material : materials)
        {
            const bool kept = material->IsSerializeTextures();
            material->SetSerializeTextures(serializeTextures,
                                           serializeTextures ? projectPath : ZRString());
            stream.WriteObject(material);
            material->SetSerializeTextures(kept, ZRString());
        }
    }
    catch (const std::exception& e)
    {
        ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_WARNING,
                          "The materials of project \"%s\" could not be written: %s",
                          projectPath.GetString(), e.what());
    }
    for (ZRMaterial* material : materials)
        material->Release();
}

void ZRExtMaterialServer::SerializeLoad(ZRArchive& archive, const ZRString& project)
{
    // A project without the stream has no materials of its own: nothing to say.
    if (!archive.IsStream("\\Materials", ""))
        return;
    try
    {
        ZRIOStream stream("\\Materials", archive, 9);
        unsigned count = 0;
        stream >> count;
        // An object record takes at least its two-byte tag.
        if (uint64_t(count) * 2 > stream.GetRemaining())
            throw CArchiveException(CArchiveException::endOfFile,
                                    std::string(archive.GetFileName()));
        for (unsigned i = 0; i < count; ++i)
        {
            ZRBaseObject* object = stream.ReadObject(RUNTIME_CLASS(ZRMaterial));
            ZRMaterial* material = dynamic_cast<ZRMaterial*>(object);
            if (!material)
            {
                delete object;
                throw CArchiveException(CArchiveException::badClass,
                                        std::string(archive.GetFileName()));
            }
            // A back reference to a material read before is already cached.
            if (IsMaterialInCache(material))
                continue;
            material->SetLocal(true);
            material->SetServer(this);
            m_cMaterialCache.emplace(material->GetName(), material);
        }
    }
    catch (const std::exception& e)
    {
        // The materials read so far stay; the project opens with what could be read.
        ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_WARNING,
                          "The materials of project \"%s\" are damaged: %s", project.GetString(),
                          e.what());
    }
}
