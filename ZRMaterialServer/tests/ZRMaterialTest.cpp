// ZRMaterial: defaults, sizes, info values, reference counting, comparison, catalogue names and
// the record in project archives (both layouts, pictures embedded in the project).
#include "CfxFile.h"
#include "MaterialTestSupport.h"
#include "ZRArchive.h"
#include "ZRBitmapDIB.h"
#include "ZRExtMaterialServer.h"
#include "ZRIOStream.h"
#include "ZRMaterial.h"
#include "ZRParFile.h"
#include "ZRStreamFile.h"

#include <gtest/gtest.h>

#include <vector>

using namespace zr::test;

namespace
{
// A material with a value in every field the record holds.
void FillMaterial(ZRMaterial& m)
{
    m.SetName("Eiche geölt");
    m.SetTexturePath("C:\\Mat\\Wood.tex\\oak.jpg");
    m.SetPreviewPath("C:\\Mat\\Wood.prv\\oak.jpg");
    m.SetTextureColor(0.2f, 0.6f, 1.0f); // whole 8-bit levels: the record keeps bytes
    m.SetAverageColor(ZRColor(0.2f, 0.4f, 0.6f, 0.0f));
    m.SetScaleU(2.5);
    m.SetScaleV(0.5);
    m.SetOffsetU(0.125);
    m.SetOffsetV(-0.25);
    m.SetRot(0.3);
    m.SetAlternateU(true);
    m.SetAlternateV(true);
    m.SetMirror(true);
    m.SetRandomMapping(true);
    m.SetFitToExtents(true);
    m.SetDiffuse(0.7);
    m.SetTransparency(0.2);
    m.SetEmission(0.1);
    m.SetSpecular(0.3);
    m.SetReflect(0.4);
    m.SetFresnelReflectionOn(true);
    m.SetMetallicReflectionOn(true);
    m.SetRadiation(2.0);
    m.SetRadiationVisibleF(1.5);
    m.SetTextureTintOn(true);
    m.SetTextureTintHue(30.0);
    m.SetTextureTintSaturation(0.2);
    m.SetTextureTintLuminance(-0.1);
    m.SetWavinessOn(true);
    m.SetWavinessScale(0.002);
    m.SetWavinessLength(0.07);
    m.SetWavinessTurbulence(0.6);
    m.SetBumpMapOn(true);
    m.SetBumpMapScale(0.003);
    m.SetBluescreenOn(true);
    m.SetBluescreenColor(0.0f, 0.0f, 1.0f);
    m.SetBluescreenDiff(0.05);
    m.SetDefinition("RtrSurfaceClass \"Eiche geölt\"= [\n]");
    m.SetInfo("Hersteller", ZRString("Holz & Co"));
}

class MaterialArchiveTest : public MaterialFolderTest
{
protected:
    // The folder exists only once the base's SetUp has run.
    void SetUp() override
    {
        MaterialFolderTest::SetUp();
        file = Path("project.t3d");
    }

    void TearDown() override
    {
        ZRMaterial::SetArchiveSchema(81);
        MaterialFolderTest::TearDown();
    }

    void Write(ZRMaterial& m, unsigned version)
    {
        ZRMaterial::SetArchiveSchema(version);
        ZRArchive archive(file.c_str(), 0, true, false);
        archive.SetFileVersion(version);
        ZRIOStream stream("Materials", archive, 0);
        stream << static_cast<const ZRBaseObject*>(&m);
    }

    std::unique_ptr<ZRMaterial> Read()
    {
        ZRArchive archive(file.c_str(), 9, false, false);
        ZRIOStream stream("Materials", archive, 9);
        ZRBaseObject* object = stream.ReadObject(RUNTIME_CLASS(ZRMaterial));
        return std::unique_ptr<ZRMaterial>(dynamic_cast<ZRMaterial*>(object));
    }

    std::string file;
};
} // namespace

TEST(ZRMaterialTest, NewMaterialIsAWhiteColourMaterialWithItsDefaults)
{
    ZRMaterial m;
    EXPECT_TRUE(m.IsColorMaterial());
    EXPECT_EQ(ZRColor(1.0f, 1.0f, 1.0f, 0.0f), m.GetTextureColor());
    EXPECT_EQ(1.0, m.GetScaleU());
    EXPECT_EQ(1.0, m.GetScaleV());
    EXPECT_EQ(0.001, m.GetBumpMapScale());
    EXPECT_EQ(0.001, m.GetWavinessScale());
    EXPECT_EQ(0.05, m.GetWavinessLength());
    EXPECT_EQ(0.5, m.GetWavinessTurbulence());
    EXPECT_EQ(0.0, m.GetSizeU());
    EXPECT_EQ(0u, m.RefCount());
    EXPECT_EQ(ZRString("Standard"), m.Name());

    ZRMaterial tinted("Glas", ZRColor(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(ZRColor(0.1f, 0.2f, 0.3f, 0.4f), tinted.GetTextureColor());
    EXPECT_FLOAT_EQ(0.4f, float(tinted.GetTransparency()));
}

TEST(ZRMaterialTest, SizesOfATextureMaterial)
{
    ZRMaterial m;
    m.SetTexturePath("oak.jpg");
    m.SetSizeU(50.0);
    EXPECT_DOUBLE_EQ(2.0, m.GetScaleU());
    EXPECT_DOUBLE_EQ(50.0, m.GetSizeU());
    for (double size : {0.0, -5.0})
    {
        m.SetSizeU(size);
        EXPECT_EQ(0.0, m.GetScaleU());
        EXPECT_EQ(100.0, m.GetSizeU()) << size;
    }
    m.SetRadiation(-3.0);
    EXPECT_EQ(0.0, m.GetRadiation());
}

TEST(ZRMaterialTest, ComparisonIsStrictAndIgnoresNameAndInfo)
{
    ZRMaterial m;
    FillMaterial(m);
    std::unique_ptr<ZRMaterial> clone(m.Clone());
    EXPECT_TRUE(*clone == m);
    EXPECT_FALSE(m.CompareAttributes(*clone, 0.0));
    EXPECT_TRUE(m.CompareAttributes(*clone, 1e-6));

    clone->SetRot(m.GetRot() + 1e-9);
    EXPECT_FALSE(m.CompareAttributes(*clone, 1.0));
    clone->SetRot(m.GetRot());

    clone->SetName("Other");
    clone->SetInfo("Hersteller", ZRString("Anders"));
    EXPECT_TRUE(m.CompareAttributes(*clone, 1e-6));
    EXPECT_TRUE(m != *clone);

    clone->SetScaleU(m.GetScaleU() + 0.01);
    EXPECT_TRUE(m.CompareAttributes(*clone, 0.1));
    EXPECT_FALSE(m.CompareAttributes(*clone, 0.001));
}

TEST(ZRMaterialTest, InfoValues)
{
    ZRMaterial m;
    m.SetInfo("Text", ZRString("abc"));
    m.SetInfo("Zahl", 3);
    m.SetInfo("Wert", 2.5);
    m.SetInfo("An", true);
    EXPECT_EQ(ZRString("abc"), m.GetInfoAsString("text"));
    EXPECT_EQ(3, m.GetInfoAsInt("ZAHL"));
    EXPECT_EQ(2.5, m.GetInfoAsDouble("Wert"));
    EXPECT_TRUE(m.GetInfoAsBool("An"));
    EXPECT_EQ(0, m.GetInfoAsInt("Text")); // another kind
    EXPECT_EQ(ZRString(), m.GetInfoAsString("missing"));

    m.SetInfo("Text", ZRString(""));
    EXPECT_FALSE(m.HasInfo("Text"));
    const int count = m.Count();
    m.SetInfo("", 1.0);
    m.SetInfo("", ZRString("x"));
    EXPECT_EQ(count, m.Count());

    // A value of another kind replaces the entry.
    m.SetInfo("Zahl", ZRString("drei"));
    EXPECT_EQ(ZRString("drei"), m.GetInfoAsString("Zahl"));
}

TEST(ZRMaterialTest, InfoSizeNeedsBothDirections)
{
    ZRMaterial m;
    m.SetTexturePath("oak.jpg");
    m.SetScaleU(4.0);
    m.SetScaleV(2.0);
    m.SetInfo("PARInfoSizeU", 30.0);
    double u = 0.0;
    double v = 0.0;
    EXPECT_FALSE(m.GetInfoSize(u, v));
    EXPECT_EQ(25.0, u);
    EXPECT_EQ(50.0, v);
    m.SetInfo("PARInfoSizeV", 60.0);
    EXPECT_TRUE(m.GetInfoSize(u, v));
    EXPECT_EQ(30.0, u);
    EXPECT_EQ(60.0, v);
}

TEST_F(MaterialArchiveTest, CurrentRecordReadsBackEqual)
{
    ZRMaterial m;
    FillMaterial(m);
    Write(m, 81);
    std::unique_ptr<ZRMaterial> back = Read();
    ASSERT_TRUE(back);
    EXPECT_TRUE(*back == m);
    EXPECT_EQ(ZRString("Holz & Co"), back->GetInfoAsString("Hersteller"));
    EXPECT_FALSE(back->HasInfo("PARFresnelOn"));
}

TEST_F(MaterialArchiveTest, OldRecordCarriesTheNewValuesAsInfo)
{
    // The same material twice, once with the colour's alpha the old layout cannot keep.
    ZRMaterial m("Blau", ZRColor(0.0f, 0.0f, 1.0f, 0.25f));
    ZRMaterial withoutAlpha("Blau", ZRColor(0.0f, 0.0f, 1.0f, 0.0f));
    FillMaterial(m);
    FillMaterial(withoutAlpha);
    const int infoBefore = m.Count();
    Write(m, 75);
    EXPECT_EQ(infoBefore + 11, m.Count());
    for (const char* key : {"PARFresnelOn", "PARMetalOn", "PARRadiationVisible", "PARTexTintOn",
                            "PARTexTintHue", "PARTexTintSat", "PARTexTintLum", "PARWavOn",
                            "PARWavScale", "PARWavLength", "PARWavTurb"})
        EXPECT_TRUE(m.HasInfo(key)) << key;

    std::unique_ptr<ZRMaterial> back = Read();
    ASSERT_TRUE(back);
    EXPECT_EQ(0.0f, back->GetTextureColor().a);
    EXPECT_TRUE(*back == withoutAlpha);
    EXPECT_EQ(ZRString("Holz & Co"), back->GetInfoAsString("Hersteller"));
}

TEST_F(MaterialArchiveTest, OlderSchemasKeepWhatTheirLayoutHolds)
{
    ZRMaterial m;
    FillMaterial(m);
    Write(m, 70); // schema 3: no fit to extents, diffuse, radiation, bump or average colour
    std::unique_ptr<ZRMaterial> back = Read();
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->IsMirror());
    EXPECT_TRUE(back->IsRandomMapping());
    EXPECT_FALSE(back->IsFitToExtents());
    EXPECT_EQ(0.001, back->GetBumpMapScale());
    EXPECT_EQ(m.GetTextureTintHue(), back->GetTextureTintHue());

    Write(m, 60); // schema 1: no mirror either
    back = Read();
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->IsMirror());
    EXPECT_EQ(m.GetDefinition(), back->GetDefinition());
}

TEST_F(MaterialArchiveTest, SchemaOneWithoutFresnelEntryTakesItFromTransparency)
{
    ZRMaterial m;
    m.SetName("Glas");
    m.SetTransparency(0.8);
    Write(m, 60);
    // Rename the entry that the writer added, so that the record has none.
    std::string bytes;
    {
        ZRArchive archive(file.c_str(), 9, false, false);
        ZRIOStream stream("Materials", archive, 9);
        bytes.resize(size_t(stream.GetLength()));
        stream.Read(bytes.data(), unsigned(bytes.size()));
    }
    const size_t at = bytes.find("PARFresnelOn");
    ASSERT_NE(std::string::npos, at);
    bytes[at + 11] = 'x';
    {
        ZRArchive archive(file.c_str(), 0, true, false);
        ZRIOStream stream("Materials", archive, 0);
        stream.Write(bytes.data(), unsigned(bytes.size()));
    }
    std::unique_ptr<ZRMaterial> back = Read();
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->HasInfo("PARFresnelOn"));
    EXPECT_TRUE(back->IsFresnelReflectionOn());
}

TEST_F(MaterialArchiveTest, PicturesGoIntoTheProject)
{
    ZRBitmapDIB picture;
    FillBitmap(picture, 8, 4, 200, 100, 50);
    ASSERT_TRUE(picture.Write(ZPath("oak.png"), PICTURE_FORMAT_PNG));
    ASSERT_TRUE(picture.Write(ZPath("oak_prv.png"), PICTURE_FORMAT_PNG));

    for (unsigned version : {81u, 75u})
    {
        ZRMaterial m;
        m.SetName("Eiche");
        m.SetTexturePath(ZPath("oak.png"));
        m.SetPreviewPath(ZPath("oak_prv.png"));
        m.SetSerializeTextures(true, file.c_str());
        Write(m, version);
        ZRString projectFile, texStream, prvStream;
        ASSERT_TRUE(CfxParseStreamName(m.GetTexturePath(), projectFile, texStream)) << version;
        EXPECT_EQ(ZRString(file.c_str()), projectFile);
        EXPECT_EQ(0, texStream.Find("\\Textures\\Tex\\"));
        EXPECT_EQ(ZRString("png"), CfxGetFileExtension(m.GetTexturePath()));
        ASSERT_TRUE(CfxParseStreamName(m.GetPreviewPath(), projectFile, prvStream));
        EXPECT_EQ(0, prvStream.Find("\\Textures\\Prv\\"));

        std::unique_ptr<ZRMaterial> back = Read();
        ASSERT_TRUE(back);
        EXPECT_EQ(m.GetTexturePath(), back->GetTexturePath());
        ZRBitmapDIB embedded;
        ASSERT_TRUE(embedded.Read(back->GetTexturePath()));
        EXPECT_EQ(8, embedded.GetWidth());
    }
}
