// libFuzzer target of the catalogue index's cache file: arbitrary bytes as "MaterialCache.dat"
// of a small catalogue root, then a start of the index (reading the cache, bringing it up to
// date and writing it again) and every material of the index loaded by name.
#include "CException.h"
#include "FuzzScratch.h"
#include "FuzzSeeds.h"
#include "RegistryInfo.h"
#include "ZRMaterial.h"
#include "ZRMaterialDirectory.h"
#include "ZRParFile.h"
#include "ZRParFileManager.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{

// The catalogues of the root: their names and offsets are what a cache may claim or miss.
const char* const kCatalogues[][2] = {
    {"root/a.par", "RtrSurfaceClass \"Eiche\"= [\nSurfaceColor= [rgb=0.5],\n],\n"
                   "RtrSurfaceClass \"Tile/001\"= [\nSurfaceColor= [rgb=0.2],\n],\n"},
    {"root/Holz/b.par", "RtrSurfaceClass \"Buche\"= [\nSurfaceColor= [r=0.5, g=0.4, b=0.3],\n"
                        "TextureClass \"\" = [\nFileName= \".\\b.tex\\buche.jpg\",\n],\n],\n"},
    {"root/Holz/leer.par", ""},
};

void Write(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

// The working folder while an input runs: the root and the cache are named relative to it, so
// that the paths inside a cache are the same in every run. Between inputs the program's own
// working folder is back, where libFuzzer keeps its relative paths.
class InFolder
{
public:
    explicit InFolder(const std::string& folder) : m_previous(::open(".", O_RDONLY | O_DIRECTORY))
    {
        if (m_previous < 0 || ::chdir(folder.c_str()) != 0)
            std::abort();
    }
    ~InFolder()
    {
        if (::fchdir(m_previous) != 0)
            std::abort();
        ::close(m_previous);
    }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    int m_previous;
};

const std::string& Folder()
{
    static const std::string folder = zr::fuzz::MakeScratchFolder("zrcachefuzz");
    return folder;
}

// The catalogue root and the settings that name it and the cache, in the working folder.
void MakeRoot(const std::string& folder)
{
    ::mkdir("root", 0755);
    ::mkdir("root/Holz", 0755);
    for (const auto& catalogue : kCatalogues)
    {
        Write(catalogue[0], std::string(ZRParFile::Header) + " Version V0401\n\n" + catalogue[1]);
        const timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
        ::utimensat(AT_FDCWD, catalogue[0], times, 0);
    }
    ::setenv("ZR_REGISTRY", (folder + "/registry.db").c_str(), 1);
    RegistryInfo::SetBaseKey("Software\\TavrimoCAD");
    RegistryInfo registry;
    registry.SetValue("Common\\Directories", "ParFiles", CString("root#Kataloge;"));
    registry.SetValue("Common\\Files\\MaterialServer", "CacheFileName", CString("MaterialCache.dat"));
}

std::string ReadFile(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Caches written by the index itself: of the whole root, and of the root with a catalogue
// changed behind the cache and one removed.
void WriteSeeds(const std::string& folder)
{
    const std::string work = zr::fuzz::MakeScratchFolder("zrcacheseeds");
    const std::string target = std::filesystem::absolute(folder).string();
    InFolder in(work);
    MakeRoot(work);
    {
        ZRParFileManager index;
        index.Update(true);
    }
    zr::fuzz::WriteSeed(target, "whole.dat", ReadFile("MaterialCache.dat"));
    std::remove("root/Holz/leer.par");
    {
        ZRParFileManager index;
        index.Update(true);
    }
    zr::fuzz::WriteSeed(target, "two.dat", ReadFile("MaterialCache.dat"));
    zr::fuzz::WriteSeed(target, "empty.dat", "");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    zr::fuzz::WriteSeedsWhenAsked(WriteSeeds);
    InFolder in(Folder());
    MakeRoot(Folder());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    InFolder in(Folder());
    Write("MaterialCache.dat", std::string(reinterpret_cast<const char*>(data), size));
    ZRParFileManager index;
    try
    {
        index.Update(false);
    }
    catch (const CException&)
    {
        // A cache that cannot be read to its end may stop the update with the archive's error.
        return 0;
    }
    std::vector<ZRString> names;
    for (const auto& entry : index.GetMaterialDirectory())
        names.push_back(entry.first.ToString());
    index.BeginGetMaterials();
    for (const ZRString& name : names)
    {
        std::unique_ptr<ZRMaterial> material(index.GetMaterial(name));
        if (material)
            index.ReloadMaterial(material.get());
    }
    index.EndGetMaterials();
    ZRString where;
    index.MaterialExists(ZRString("Eiche"), &where);
    return 0;
}
