// libFuzzer target of the settings texts: after a first byte that chooses the reader, arbitrary
// bytes as registry-editor text imported into a private settings store (whose export must import
// to the same export again), or as a folder's "info.ini" read, changed and read again.
#include "FuzzScratch.h"
#include "FuzzSeeds.h"
#include "ProfileFile.h"
#include "RegistryInfo.h"
#include "ZRRegistry.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace
{

const char* const kTree = "Software\\TavrimoCAD";

const std::string& Folder()
{
    static const std::string folder = zr::fuzz::MakeScratchFolder("zrsettingsfuzz");
    return folder;
}

void Write(const std::string& path, const char* data, size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data, std::streamsize(size));
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The product tree as export text.
std::string Export(RegistryInfo& registry, const std::string& path)
{
    std::remove(path.c_str());
    registry.ExportRegistry("HKEY_CURRENT_USER", kTree, ZRString(path.c_str()));
    return ReadFile(path);
}

void ImportText(const char* data, size_t size)
{
    const std::string input = Folder() + "/input.reg";
    const std::string exported = Folder() + "/export.reg";
    Write(input, data, size);
    RegDeleteTree(HKEY_CURRENT_USER, nullptr);
    RegistryInfo registry;
    int skipped = 0;
    if (registry.ImportRegistry(ZRString(input.c_str()), true, &skipped))
    {
        // What was imported is exported, and the export imports to the same export again.
        const std::string first = Export(registry, exported);
        RegDeleteTree(HKEY_CURRENT_USER, nullptr);
        if (!registry.ImportRegistry(ZRString(exported.c_str()), true, &skipped) || skipped != 0)
        {
            std::fprintf(stderr, "an export does not import whole:\n%s\n", first.c_str());
            std::abort();
        }
        const std::string second = Export(registry, exported);
        if (second != first)
        {
            std::fprintf(stderr, "an export imports to another export:\n");
            std::fwrite(first.data(), 1, first.size(), stderr);
            std::fprintf(stderr, "\nimports to:\n");
            std::fwrite(second.data(), 1, second.size(), stderr);
            std::abort();
        }
    }
    // Only the product tree may be written by an import of the product tree.
    RegistryInfo all;
    all.ImportRegistry(ZRString(input.c_str()), false, &skipped);
    RegDeleteTree(HKEY_CURRENT_USER, nullptr);
}

// A folder's settings file: the flag written into it is read back, the other values stay.
void ProfileText(const char* data, size_t size)
{
    const ZRString path((Folder() + "/info.ini").c_str());
    Write(path.GetString(), data, size);
    zr::ProfileFile file;
    if (!file.Load(path))
        return;
    const ZRString version = file.GetString("info", "version", "<none>");
    const ZRString other = file.GetString("Other", "Key", "<none>");
    if (!zr::ProfileFile::Write(path, "info", "bold", "1"))
        return;
    zr::ProfileFile again;
    if (!again.Load(path) || again.GetString("INFO", "Bold", "0") != ZRString("1") ||
        again.GetString("info", "version", "<none>") != version ||
        again.GetString("Other", "Key", "<none>") != other)
    {
        std::fprintf(stderr, "a settings file reads differently after a flag was written\n");
        std::abort();
    }
}

// An export of a settings tree written by the store itself, and settings files written by the
// profile file.
void WriteSeeds(const std::string& folder)
{
    const std::string work = zr::fuzz::MakeScratchFolder("zrsettingsseeds");
    ::setenv(zr::RegistryFileVariable, (work + "/registry.db").c_str(), 1);
    RegistryInfo::SetBaseKey(kTree);
    RegistryInfo registry;
    registry.SetValue("Common\\Directories", "ParFiles", CString("c:\\Kataloge#Haupt;d:\\Ä#Ö;"));
    registry.SetValue("Common\\Directories", "Zeile", CString("eins\r\nzwei \"drei\" \\ vier"));
    registry.SetValue("Velmora\\Settings\\Macros", "MaxLoopPasses", 5000);
    registry.SetValue("Velmora\\Settings\\Units", "Factor", 2.54);
    const std::string exported = work + "/seed.reg";
    zr::fuzz::WriteSeed(folder, "export.reg", std::string(1, '\0') + Export(registry, exported));
    const std::string ini = work + "/info.ini";
    zr::ProfileFile::Write(ZRString(ini.c_str()), "info", "version", "\"3.1 Frühjahr\"");
    zr::ProfileFile::Write(ZRString(ini.c_str()), "info", "bold", "0");
    zr::ProfileFile::Write(ZRString(ini.c_str()), "Other", "Key", "x=y");
    zr::fuzz::WriteSeed(folder, "info.ini", std::string(1, '\1') + ReadFile(ini));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    zr::fuzz::WriteSeedsWhenAsked(WriteSeeds);
    ::setenv(zr::RegistryFileVariable, (Folder() + "/registry.db").c_str(), 1);
    RegistryInfo::SetBaseKey(kTree);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const char* text = reinterpret_cast<const char*>(data) + 1;
    if (data[0] & 1)
        ProfileText(text, size - 1);
    else
        ImportText(text, size - 1);
    return 0;
}
