// libFuzzer target of the ".par" catalogue reader: arbitrary bytes as a catalogue file, its names
// and blocks loaded, each block read as a material, rebuilt and read again (which must give the
// same values), and the catalogue rewritten without its first material.
#include "FuzzScratch.h"
#include "FuzzSeeds.h"
#include "ZRColor.h"
#include "ZRMaterial.h"
#include "ZRParDefinition.h"
#include "ZRParFile.h"
#include "ZRPropertyColl.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace
{

const std::string& Folder()
{
    static const std::string folder = zr::fuzz::MakeScratchFolder("zrparfuzz");
    return folder;
}

// Numbers are written in single precision with six decimals: values agree when their single
// precision images do, within what six decimals keep.
bool SameNumber(double a, double b)
{
    const float x = float(a);
    const float y = float(b);
    if (std::isnan(x) || std::isnan(y))
        return std::isnan(x) && std::isnan(y);
    if (std::isinf(x) || std::isinf(y))
        return x == y;
    return std::fabs(double(x) - double(y)) <= 2e-6 + 1e-6 * std::fabs(double(x));
}

bool SameColor(const ZRColor& a, const ZRColor& b)
{
    return SameNumber(a.r, b.r) && SameNumber(a.g, b.g) && SameNumber(a.b, b.b);
}

// The values that a block carries; a difference after a rebuild is a fault of the format.
void CheckSameValues(const ZRMaterial& a, const ZRMaterial& b, const ZRString& original,
                     const ZRString& text)
{
    const char* differs = nullptr;
    auto number = [&differs](const char* what, double x, double y)
    {
        if (!differs && !SameNumber(x, y))
            differs = what;
    };
    auto same = [&differs](const char* what, bool equal)
    {
        if (!differs && !equal)
            differs = what;
    };
    // The texture block is written for texture materials only: a colour material keeps no
    // mapping, preview or blue screen.
    const bool texture = a.IsTextureMaterial();
    if (texture)
    {
        number("ScaleU", a.GetScaleU(), b.GetScaleU());
        number("ScaleV", a.GetScaleV(), b.GetScaleV());
        number("OffsetU", a.GetOffsetU(), b.GetOffsetU());
        number("OffsetV", a.GetOffsetV(), b.GetOffsetV());
        number("Rotation", a.GetRot(), b.GetRot());
        number("BluescreenDiff", a.GetBluescreenDiff(), b.GetBluescreenDiff());
        same("preview path", a.GetPreviewPath() == b.GetPreviewPath());
        same("blue-screen colour", SameColor(a.GetBluescreenColor(), b.GetBluescreenColor()));
        same("mapping flags",
             a.IsAlternateU() == b.IsAlternateU() && a.IsAlternateV() == b.IsAlternateV() &&
                 a.IsFitToExtents() == b.IsFitToExtents() && a.IsMirror() == b.IsMirror() &&
                 a.IsRandomMapping() == b.IsRandomMapping() &&
                 a.IsBluescreenOn() == b.IsBluescreenOn());
    }
    number("Emission", a.GetEmission(), b.GetEmission());
    number("Specular", a.GetSpecular(), b.GetSpecular());
    number("Reflect", a.GetReflect(), b.GetReflect());
    number("Transparency", a.GetTransparency(), b.GetTransparency());
    number("Diffuse", a.GetDiffuse(), b.GetDiffuse());
    number("RadiationVisible", a.GetRadiationVisible(), b.GetRadiationVisible());
    number("BumpMapScale", a.GetBumpMapScale(), b.GetBumpMapScale());
    number("WavinessScale", a.GetWavinessScale(), b.GetWavinessScale());
    number("WavinessLength", a.GetWavinessLength(), b.GetWavinessLength());
    number("WavinessTurbulence", a.GetWavinessTurbulence(), b.GetWavinessTurbulence());
    number("TintHue", a.GetTextureTintHue(), b.GetTextureTintHue());
    number("TintSaturation", a.GetTextureTintSaturation(), b.GetTextureTintSaturation());
    number("TintLuminance", a.GetTextureTintLuminance(), b.GetTextureTintLuminance());
    same("name", a.GetName() == b.GetName());
    same("texture path", a.GetTexturePath() == b.GetTexturePath());
    same("material preview path", a.GetPrmPath() == b.GetPrmPath());
    same("colour", SameColor(a.GetTextureColor(), b.GetTextureColor()));
    same("flags", a.IsBumpMapOn() == b.IsBumpMapOn() && a.IsWavinessOn() == b.IsWavinessOn() &&
                      a.IsFresnelReflectionOn() == b.IsFresnelReflectionOn() &&
                      a.IsMetallicReflectionOn() == b.IsMetallicReflectionOn() &&
                      a.IsTextureTintOn() == b.IsTextureTintOn());
    std::set<std::string> namesA, namesB;
    for (auto it = a.EnumProperties(); *it != nullptr; ++it)
        namesA.insert(it.Name().GetString());
    for (auto it = b.EnumProperties(); *it != nullptr; ++it)
        namesB.insert(it.Name().GetString());
    same("information entries", namesA == namesB);
    if (differs)
    {
        std::fprintf(stderr, "a rebuilt block reads with another %s.\nThe block:\n%s\nRebuilt:\n%s\n",
                     differs, original.GetString(), text.GetString());
        std::abort();
    }
}

// Reads the block, and when it reads, rebuilds it and reads the rebuilt text.
void RoundTrip(const ZRString& name, const ZRString& definition)
{
    ZRMaterial first;
    first.SetName(name);
    first.SetDefinition(definition);
    if (!first.ParseDefinition())
        return;
    if (!first.BuildDefinition())
        return;
    ZRMaterial second;
    second.SetName(name);
    second.SetDefinition(first.GetDefinition());
    if (!second.ParseDefinition())
    {
        std::fprintf(stderr, "a rebuilt block does not read:\n%s\n", first.GetDefinition().GetString());
        std::abort();
    }
    CheckSameValues(first, second, definition, first.GetDefinition());
}

std::string CatalogueOf(const std::vector<ZRMaterial*>& materials, bool crlf)
{
    std::string text = std::string(ZRParFile::Header) + " Version V0401\n\n";
    for (ZRMaterial* m : materials)
    {
        m->BuildDefinition();
        text += std::string(m->GetDefinition().GetString()) + ",\n";
    }
    if (!crlf)
        return text;
    std::string out;
    for (char c : text)
    {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

// Catalogues written by the material's own writer.
void WriteSeeds(const std::string& folder)
{
    ZRMaterial plain("Putz weiß", ZRColor(0.9f, 0.85f, 0.8f, 1.0f));
    plain.SetSpecular(0.25);
    plain.SetTransparency(0.5);
    ZRMaterial texture;
    texture.SetName("Eiche");
    texture.SetTexturePath(".\\Holz.tex\\eiche.jpg");
    texture.SetPreviewPath(".\\Holz.prv\\eiche.pic");
    texture.SetPrmPath(".\\Holz.prv\\eiche_prm.jpg");
    texture.SetScaleU(2.5);
    texture.SetOffsetV(0.125);
    texture.SetRot(45);
    texture.SetMirror(true);
    texture.SetBumpMapOn(true);
    texture.SetWavinessOn(true);
    texture.SetTextureTintOn(true);
    texture.SetTextureTintHue(120);
    texture.SetBluescreenOn(true);
    texture.SetBluescreenColor(0, 1, 0);
    texture.Add("Hersteller", ZRString("Holzwerk"));
    texture.Add("Breite", 12.5);
    texture.Add("Stueck", 4);
    ZRMaterial tile1("Tile/001", ZRColor(0.2f, 0.3f, 0.4f, 1.0f));
    ZRMaterial tile2("Tile/002", ZRColor(0.3f, 0.3f, 0.4f, 1.0f));
    ZRMaterial fallback("DEFAULT", ZRColor(0.5f, 0.5f, 0.5f, 1.0f));
    zr::fuzz::WriteSeed(folder, "colour.par", CatalogueOf({&plain}, false));
    zr::fuzz::WriteSeed(folder, "texture.par", CatalogueOf({&texture, &plain}, true));
    zr::fuzz::WriteSeed(folder, "family.par", CatalogueOf({&tile1, &tile2, &fallback}, true));
    // A text ended by the byte 26, as old editors wrote it.
    zr::fuzz::WriteSeed(folder, "ended.par", CatalogueOf({&tile1}, true) + "\x1a" + "rest");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    zr::fuzz::WriteSeedsWhenAsked(WriteSeeds);
    Folder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = Folder() + "/Fuzz.par";
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    {
        ZRParFile catalogue(ZRString(path.c_str()));
        catalogue.LoadDirectory(true);
        const std::vector<ZRParFileEntry> entries = catalogue.GetEntries();
        catalogue.SortMaterialNames();
        for (const ZRParFileEntry& entry : entries)
        {
            ZRString definition;
            if (catalogue.LoadMaterialDefinition(entry.m_strName, entry.m_nOffset, definition,
                                                 false) == ZRParFile::LOAD_OK)
            {
                RoundTrip(entry.m_strName, definition);
                ZRString value;
                ZRParFile::ExtractFileName(definition, "FILENAME", value);
                ZRParFile::ReplaceFileName(definition, "FILENAME", ZRString("x.jpg"));
            }
        }
        // An offset of no block, and one past the end.
        ZRString definition;
        catalogue.LoadMaterialDefinition(ZRString("x"), 1, definition, false);
        catalogue.LoadMaterialDefinition(ZRString("x"), uint32_t(size) + 7, definition, true);
        std::set<ZRString> folders;
        catalogue.GetRelatedBitmapDirectories(folders);
        // Rewriting reads every block and writes them again beside the file.
        if (!entries.empty())
        {
            catalogue.CleanUpDirectory();
            catalogue.DeleteMaterial(entries.front().m_strName, nullptr);
        }
    }
    std::error_code ec;
    for (const char* companion : {"/Fuzz.tex", "/Fuzz.prv"})
        std::filesystem::remove_all(Folder() + companion, ec);
    return 0;
}
