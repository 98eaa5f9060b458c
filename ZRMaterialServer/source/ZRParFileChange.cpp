// Changing a ".par" catalogue: adding, replacing and deleting materials by rewriting it, and
// copying or moving it with its picture and its materials' pictures.
#include "ZRParFile.h"

#include "CException.h"
#include "CfxFile.h"
#include "MaterialPaths.h"
#include "ZRFileString.h"
#include "ZRFileSystem.h"
#include "ZRLogManager.h"
#include "ZRMaterial.h"
#include "ZRMessage.h"
#include "ZRStreamFile.h"
#include "ZRTextFile.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
// Message and text of the question before a copy replaces an existing file.
constexpr unsigned kParReplaceQuestion = 23101;
constexpr int kParAnswerYes = 6;
constexpr unsigned kParStyleYesNo = 0x4 | 0x20;

// A text file that names the catalogue it stands for while it writes a file beside it, so
// that the materials place their pictures beside the catalogue.
class ParCatalogueTextFile : public ZRTextFile
{
public:
    void NameCatalogue(const ZRString& path) { m_strFileName = path; }
};

// Material names compared without regard to case, folded as everywhere in the program.
bool ParChangeSameName(const ZRString& a, const ZRString& b)
{
    return zr::FoldCase(a.GetString()) == zr::FoldCase(b.GetString());
}

// Deletes the file, its read-only mark cleared first.
bool ParDeleteFile(const ZRString& path)
{
    return CfxDeleteFile(ZRString(zr::NativePath(path.GetString()).c_str()), true);
}
} // namespace

bool ZRParFile::IsInOwnPictureFolders(const ZRString& path) const
{
    // The picture folders may be links to folders elsewhere: what they hold there is not the
    // catalogue's, so the file must also lie in the catalogue's own folder, links followed.
    const fs::path file = zr::matpath::Resolved(path);
    const bool own =
        zr::matpath::IsInside(file, zr::matpath::Resolved(zr::matpath::Companion(m_strPath, "tex"))) ||
        zr::matpath::IsInside(file, zr::matpath::Resolved(zr::matpath::Companion(m_strPath, "prv")));
    return own && zr::matpath::IsWithinResolved(path, zr::matpath::CatalogueFolder(m_strPath));
}

bool ZRParFile::ReadAllDefinitions(std::vector<std::unique_ptr<ZRMaterial>>& materials)
{
    if (!LoadDirectory(true))
        return false;
    bool ok = true;
    for (const ZRParFileEntry& entry : m_aNames)
    {
        ZRString text;
        if (LoadMaterialDefinition(entry.m_strName, entry.m_nOffset, text, false) != LOAD_OK)
        {
            ok = false;
            continue;
        }
        auto material = std::make_unique<ZRMaterial>();
        material->SetDefinition(text);
        material->ParseDefinition();
        material->ResolveRelativeFileNames(m_strPath);
        // The pictures of these materials lie in this catalogue's folders; they may be copied
        // from there when the catalogue is written elsewhere.
        material->SetParFile(this);
        materials.push_back(std::move(material));
    }
    CleanUpDirectory();
    return ok;
}

bool ZRParFile::WriteCatalogue(const ZRString& target, const std::vector<ZRMaterial*>& materials,
                               bool& combined, size_t counted)
{
    const std::string native = zr::NativePath(target.GetString());
    if (CfxFileExists(target) && !CfxIsFileWritable(target, false))
    {
        ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_WARNING, "Catalogue %s is write-protected",
                          target.GetString());
        return false;
    }
    // The catalogue is written beside the old file and replaces it only when complete.
    std::string temp = native + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
    {
        ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_ERROR, "Cannot write beside %s",
                          target.GetString());
        return false;
    }
    ::close(fd);
    const ZRString tempPath(temp.c_str());
    ParCatalogueTextFile file;
    if (!file.Open(temp.c_str(), ZRTextFile::eWrite, true))
    {
        CfxDeleteFile(tempPath, true);
        return false;
    }
    file.NameCatalogue(target);
    bool written = true;
    try
    {
        file.WriteString("Vireo_Software_Unified_Fileformat Version V0401\n\n");
        for (size_t i = 0; i < materials.size(); ++i)
        {
            const bool result = materials[i]->WriteToParFile(file, true);
            if (i < counted)
                combined = combined && result;
        }
        file.Flush();
        written = std::ferror(file.m_pStream) == 0;
    }
    catch (const CException& e)
    {
        ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_ERROR, "Writing %s failed: %s",
                          target.GetString(), e.what());
        written = false;
    }
    file.Close();
    if (!written || !CfxReplaceFile(ZRString(native.c_str()), tempPath))
    {
        CfxDeleteFile(tempPath, true);
        return false;
    }
    if (zr::matpath::FoldKey(target) == zr::matpath::FoldKey(m_strPath))
        DeleteBuffer(); // the text on disk is new
    return true;
}

bool ZRParFile::AddMaterial(ZRMaterial* material)
{
    if (!material)
        return false;
    std::vector<std::unique_ptr<ZRMaterial>> materials;
    if (!ReadAllDefinitions(materials))
        return false;
    std::vector<ZRMaterial*> list;
    for (const auto& m : materials)
    {
        if (ParChangeSameName(m->GetName(), material->GetName()))
            return false;
        list.push_back(m.get());
    }
    // Only the existing materials count towards the result; the new one is written all the
    // same.
    std::vector<ZRMaterial*> all = list;
    all.push_back(material);
    bool combined = true;
    if (!WriteCatalogue(m_strPath, all, combined, list.size()))
        return false;
    material->SetParFile(this);
    return combined;
}

bool ZRParFile::DeleteMaterial(const ZRString& name, ZRMaterial* keep)
{
    if (!LoadDirectory(true))
        return false;
    std::set<std::string> inUse;
    auto use = [&inUse](const ZRString& path)
    {
        if (!path.IsEmpty())
            inUse.insert(zr::matpath::FoldKey(path));
    };
    if (keep)
    {
        keep->ResolveRelativeFileNames(m_strPath);
        use(keep->GetTexturePath());
        use(keep->GetPreviewPath());
        use(keep->GetPrmPath());
    }
    std::vector<std::unique_ptr<ZRMaterial>> materials;
    const bool ok = ReadAllDefinitions(materials);
    std::vector<ZRMaterial*> kept;
    ZRMaterial* removed = nullptr;
    for (const auto& m : materials)
    {
        if (ParChangeSameName(m->GetName(), name))
            removed = m.get();
        else
        {
            kept.push_back(m.get());
            use(m->GetTexturePath());
            use(m->GetPreviewPath());
            use(m->GetPrmPath());
        }
    }
    if (!ok)
        return false;
    if (!removed)
        return true;
    bool combined = true;
    if (!WriteCatalogue(m_strPath, kept, combined, kept.size()))
        return false;
    if (combined)
    {
        for (const ZRString& path :
             {removed->GetTexturePath(), removed->GetPreviewPath(), removed->GetPrmPath()})
        {
            if (path.IsEmpty() || inUse.count(zr::matpath::FoldKey(path)))
                continue;
            // The catalogue text names these files: only pictures in this catalogue's own
            // folders are deleted.
            if (!IsInOwnPictureFolders(path))
            {
                ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_WARNING,
                                  "Picture %s of %s lies outside the catalogue's folders; kept",
                                  path.GetString(), m_strPath.GetString());
                continue;
            }
            ParDeleteFile(path);
        }
    }
    return combined;
}

bool ZRParFile::ReplaceMaterial(ZRMaterial* oldMaterial, ZRMaterial* newMaterial)
{
    if (!oldMaterial || !newMaterial)
        return false;
    // A new name held by another material would make the add fail after the old material is
    // gone: that is found out before anything changes.
    if (!ParChangeSameName(newMaterial->GetName(), oldMaterial->GetName()))
    {
        if (!LoadDirectory(true))
            return false;
        for (const ZRParFileEntry& entry : m_aNames)
            if (ParChangeSameName(entry.m_strName, newMaterial->GetName()))
                return false;
    }
    if (!DeleteMaterial(oldMaterial->GetName(), newMaterial))
        return false;
    return AddMaterial(newMaterial);
}

bool ZRParFile::ShellCopy(const ZRString& target) const
{
    auto copyOne = [](const ZRString& from, const ZRString& to)
    {
        const fs::path source(zr::NativePath(from.GetString()));
        const fs::path destination(zr::NativePath(to.GetString()));
        std::error_code ec;
        if (fs::exists(destination, ec))
        {
            ZRMessage question(kParReplaceQuestion, kParReplaceQuestion, kParAnswerYes);
            if (question.ShowMessage(kParStyleYesNo, to.GetString()) != kParAnswerYes)
                return false;
        }
        fs::create_directories(destination.parent_path(), ec);
        ec.clear();
        fs::copy_file(source, destination, fs::copy_options::overwrite_existing, ec);
        if (ec)
            ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_ERROR, "Copying %s to %s failed: %s",
                              from.GetString(), to.GetString(), ec.message().c_str());
        return !ec;
    };
    if (!copyOne(m_strPath, target))
        return false;
    const ZRString picture = zr::matpath::Companion(m_strPath, "jpg");
    if (CfxFileExists(picture) && !CfxIsDirectory(picture))
        return copyOne(picture, zr::matpath::Companion(target, "jpg"));
    return true;
}

ZRParFile* ZRParFile::Copy(const ZRString& target)
{
    if (target.IsEmpty() || ParChangeSameName(target, m_strPath) ||
        zr::matpath::FoldKey(target) == zr::matpath::FoldKey(m_strPath))
        return nullptr;
    if (!ShellCopy(target))
        return nullptr;
    std::vector<std::unique_ptr<ZRMaterial>> materials;
    if (!ReadAllDefinitions(materials))
        return nullptr;
    std::vector<ZRMaterial*> list;
    for (const auto& m : materials)
        list.push_back(m.get());
    bool combined = true;
    if (!WriteCatalogue(target, list, combined, list.size()))
        return nullptr;
    return new ZRParFile(target);
}

bool ZRParFile::Move(const ZRString& target)
{
    // Onto itself (in any case) there is nothing to move, and the copy would replace the
    // catalogue by itself before its pictures were collected.
    if (target.IsEmpty() || ParChangeSameName(target, m_strPath) ||
        zr::matpath::FoldKey(target) == zr::matpath::FoldKey(m_strPath))
        return false;
    if (!ShellCopy(target))
        return false;
    std::vector<std::unique_ptr<ZRMaterial>> materials;
    if (!ReadAllDefinitions(materials))
        return false;
    std::vector<ZRString> files;
    std::vector<ZRString> folders;
    std::vector<ZRMaterial*> list;
    for (const auto& m : materials)
    {
        list.push_back(m.get());
        for (const ZRString& path : {m->GetTexturePath(), m->GetPreviewPath(), m->GetPrmPath()})
            if (!path.IsEmpty())
                files.push_back(path);
        for (const ZRString& path : {m->GetTexturePath(), m->GetPreviewPath()})
            if (!path.IsEmpty())
                folders.push_back(ZRFileString(path).GetDrivePath());
    }
    bool combined = true;
    if (!WriteCatalogue(target, list, combined, list.size()))
        return false;
    // A picture that could not be placed beside the new catalogue is still named at its old
    // place: it stays there.
    std::set<std::string> stillNamed;
    for (const ZRMaterial* m : list)
        for (const ZRString& path : {m->GetTexturePath(), m->GetPreviewPath(), m->GetPrmPath()})
            if (!path.IsEmpty())
                stillNamed.insert(zr::matpath::FoldKey(path));

    ParDeleteFile(m_strPath);
    const ZRString picture = zr::matpath::Companion(m_strPath, "jpg");
    if (CfxFileExists(picture) && !CfxIsDirectory(picture))
        ParDeleteFile(picture);
    const ZRString ownFolders[] = {zr::matpath::Companion(m_strPath, "tex"), zr::matpath::Companion(m_strPath, "prv")};
    for (const ZRString& path : files)
    {
        if (stillNamed.count(zr::matpath::FoldKey(path)))
        {
            ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_WARNING,
                              "Picture %s stays: the moved catalogue %s still names it",
                              path.GetString(), target.GetString());
            continue;
        }
        if (!IsInOwnPictureFolders(path))
        {
            ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_WARNING,
                              "Picture %s of %s lies outside the catalogue's folders; kept",
                              path.GetString(), m_strPath.GetString());
            continue;
        }
        ParDeleteFile(path);
    }
    // Only the catalogue's own folders go, when a material named them and they are empty now;
    // a folder that is a symbolic link stays, and so does what it points to.
    for (const ZRString& own : ownFolders)
    {
        const fs::path resolved = zr::matpath::Resolved(own);
        const bool named =
            std::any_of(folders.begin(), folders.end(),
                        [&](const ZRString& f) { return zr::matpath::Resolved(f) == resolved; });
        const std::string native = zr::NativePath(own.GetString());
        std::error_code ec;
        if (!named || fs::is_symlink(native, ec) || !CfxIsDirectory(own) ||
            !CfxIsDirectoryEmpty(own))
            continue;
        CfxDeleteDirectory(ZRString(native.c_str()), false, true, false);
    }
    m_strPath = target;
    DeleteBuffer();
    return true;
}
