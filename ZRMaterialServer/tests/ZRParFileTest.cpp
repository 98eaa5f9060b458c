// ZRParFile: the catalogue text and its names and offsets, single blocks, and the rewrites of
// adding, replacing, deleting, copying and moving, with the pictures beside the catalogue.
#include "MaterialTestSupport.h"
#include "ZRBitmapDIB.h"
#include "ZRMaterial.h"
#include "ZRMessage.h"
#include "ZRParFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>

using namespace zr::test;

namespace
{
const std::string kHeader = "Vireo_Software_Unified_Fileformat Version V0401\n\n";

// A block of the given name (Windows-1252 bytes) with some entries.
std::string Block(const std::string& name, const std::string& entries = "")
{
    return "RtrSurfaceClass \"" + name + "\"= [\nSurfaceColor= [rgb=0.5],\n" + entries + "]";
}

std::string TextureEntries(const std::string& texture, const std::string& preview)
{
    return "TextureClass \"\" = [\nFileName= \"" + texture + "\",\nPreviewFileName= \"" + preview +
           "\",\n],\n";
}

// Blocks joined as the writer joins them, with CR LF line ends unless told otherwise.
std::string Catalogue(const std::vector<std::string>& blocks, bool crlf = true)
{
    std::string text = kHeader;
    for (const std::string& block : blocks)
        text += block + ",\n";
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

std::vector<std::string> Names(const ZRParFile& file)
{
    std::vector<std::string> names;
    for (const ZRParFileEntry& entry : file.GetEntries())
        names.push_back(entry.m_strName.GetString());
    return names;
}

// Answers every question with one answer and keeps the texts it was shown.
class AnsweringService : public zr::MessageService
{
public:
    explicit AnsweringService(int answer) : m_answer(answer) {}
    zr::MessageAnswer Show(const zr::MessageRequest& request) override
    {
        texts.push_back(request.text.GetString());
        zr::MessageAnswer answer;
        answer.answer = m_answer;
        return answer;
    }
    std::vector<std::string> texts;

private:
    int m_answer;
};

class ParFileTest : public MaterialFolderTest
{
protected:
    void SetUp() override
    {
        MaterialFolderTest::SetUp();
        catalogue = Path("Holz/Wood.par");
    }

    // A picture file of one colour.
    void Picture(const std::string& path)
    {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        ZRBitmapDIB bitmap;
        FillBitmap(bitmap, 4, 4, 10, 20, 30);
        ASSERT_TRUE(bitmap.Write(ZRString(path.c_str()), PICTURE_FORMAT_JPG));
    }

    // A catalogue of two texture materials sharing one texture and a colour material.
    void TextureCatalogue()
    {
        Picture(Path("Holz/Wood.tex/oak.jpg"));
        Picture(Path("Holz/Wood.tex/ash.jpg"));
        Picture(Path("Holz/Wood.prv/oak.jpg"));
        Picture(Path("Holz/Wood.prv/ash.jpg"));
        WriteBytes(
            catalogue,
            Catalogue(
                {Block("Eiche", TextureEntries(".\\Wood.tex\\oak.jpg", ".\\Wood.prv\\oak.jpg")),
                 Block("Esche", TextureEntries(".\\Wood.tex\\ash.jpg", ".\\Wood.prv\\ash.jpg")),
                 Block("Eiche hell",
                       TextureEntries(".\\Wood.tex\\oak.jpg", ".\\Wood.prv\\oak.jpg")),
                 Block("Rot")}));
    }

    std::string catalogue;
};
} // namespace

TEST_F(ParFileTest, HeaderDecidesWhetherTheFileIsACatalogue)
{
    WriteBytes(catalogue, "Vireo_Software_Unified_Fileformat Version V0999\n\n" + Block("A"));
    ZRParFile other(catalogue.c_str());
    EXPECT_TRUE(other.LoadDirectory(false));
    EXPECT_EQ(std::vector<std::string>{"A"}, Names(other));

    WriteBytes(catalogue, std::string(kHeader.substr(0, 32)));
    ZRParFile shortFile(catalogue.c_str());
    EXPECT_FALSE(shortFile.LoadBuffer());
    EXPECT_FALSE(shortFile.LoadDirectory(false));
    EXPECT_TRUE(shortFile.IsNamesLoaded());
    EXPECT_TRUE(shortFile.GetEntries().empty());

    ZRParFile missing(ZPath("none.par"));
    EXPECT_FALSE(missing.LoadDirectory(false));
    EXPECT_FALSE(missing.IsNamesLoaded());
    ZRString text;
    EXPECT_EQ(ZRParFile::LOAD_FILE_ERROR, missing.LoadMaterialDefinition("A", 0, text, true));
}

TEST_F(ParFileTest, LineEndsDoNotChangeTheOffsets)
{
    const std::vector<std::string> blocks = {Block("A", "EmissionF= 0.5,\n"), Block("B")};
    WriteBytes(Path("crlf.par"), Catalogue(blocks, true));
    WriteBytes(Path("lf.par"), Catalogue(blocks, false) + "\x1a" + Block("C"));
    ZRParFile crlf(ZPath("crlf.par"));
    ZRParFile lf(ZPath("lf.par"));
    ASSERT_TRUE(crlf.LoadDirectory(false));
    ASSERT_TRUE(lf.LoadDirectory(false));
    ASSERT_EQ(2u, crlf.GetEntries().size());
    ASSERT_EQ(2u, lf.GetEntries().size()); // the byte 26 ends the text before "C"
    for (size_t i = 0; i < 2; ++i)
        EXPECT_EQ(crlf.GetEntries()[i].m_nOffset, lf.GetEntries()[i].m_nOffset);
    EXPECT_EQ(kHeader.size(), crlf.GetEntries()[0].m_nOffset);

    ZRString text;
    const ZRParFileEntry b = crlf.GetEntries()[1];
    ASSERT_EQ(ZRParFile::LOAD_OK, crlf.LoadMaterialDefinition("B", b.m_nOffset, text, true));
    EXPECT_EQ(ZRString(Block("B").c_str()), text);
    EXPECT_FALSE(crlf.IsBufferLoaded());
}

TEST_F(ParFileTest, WhichBlocksAreIndexed)
{
    WriteBytes(catalogue, Catalogue({Block("A"), Block("A", "EmissionF= 1,\n"), Block("default"),
                                     "RtrSurfaceClass \"" + std::string(1024, 'x') + "\"",
                                     Block("B", "Note= \"]\",\n"), "ContentsEntry", Block("C")}));
    ZRParFile file(catalogue.c_str());
    ASSERT_TRUE(file.LoadDirectory(false));
    EXPECT_EQ((std::vector<std::string>{"A", "B"}), Names(file));
    // Loaded once, the list stays, whatever the flag says now.
    ASSERT_TRUE(file.LoadDirectory(true));
    EXPECT_EQ(2u, file.GetEntries().size());

    ZRParFile admitting(catalogue.c_str());
    ASSERT_TRUE(admitting.LoadDirectory(true));
    EXPECT_EQ((std::vector<std::string>{"A", "default", "B"}), Names(admitting));

    // The first block of a name wins; "]" inside quotes does not end a block.
    ZRString text;
    ASSERT_EQ(ZRParFile::LOAD_OK,
              file.LoadMaterialDefinition("A", file.GetEntries()[0].m_nOffset, text, false));
    EXPECT_EQ(ZRString(Block("A").c_str()), text);
    ASSERT_EQ(ZRParFile::LOAD_OK,
              file.LoadMaterialDefinition("B", file.GetEntries()[1].m_nOffset, text, false));
    EXPECT_EQ(ZRString(Block("B", "Note= \"]\",\n").c_str()), text);
}

TEST_F(ParFileTest, OffsetsThatDoNotNameTheBlockAreNotFound)
{
    WriteBytes(catalogue, Catalogue({Block("Eiche"), Block("Buche")}));
    ZRParFile file(catalogue.c_str());
    ASSERT_TRUE(file.LoadDirectory(false));
    const uint32_t eiche = file.GetEntries()[0].m_nOffset;
    const uint32_t buche = file.GetEntries()[1].m_nOffset;
    ZRString text = "unchanged";
    const std::pair<const char*, uint32_t> cases[] = {
        {"Eiche", buche}, {"Eiche", eiche + 5}, {"eiche", eiche}, {"Eiche", 100000}};
    for (const auto& [name, offset] : cases)
        EXPECT_EQ(ZRParFile::LOAD_NOT_FOUND, file.LoadMaterialDefinition(name, offset, text, false))
            << name << " " << offset;
    EXPECT_EQ(ZRString("unchanged"), text);
    EXPECT_EQ(ZRParFile::LOAD_OK, file.LoadMaterialDefinition("Buche", buche, text, false));
}

TEST_F(ParFileTest, NamesKeepTheirCharacters)
{
    // "Weiß €" in Windows-1252 bytes, and the unassigned byte 0x81.
    const std::string raw = "Wei\xdf \x80\x81";
    WriteBytes(catalogue, Catalogue({Block(raw)}));
    ZRParFile file(catalogue.c_str());
    ASSERT_TRUE(file.LoadDirectory(false));
    ASSERT_EQ(1u, file.GetEntries().size());
    EXPECT_EQ(std::string("Wei\xc3\x9f \xe2\x82\xac\xc2\x81"), Names(file)[0]);

    ZRMaterial added;
    added.SetName("Grün €");
    ASSERT_TRUE(file.AddMaterial(&added));
    const std::string bytes = ReadBytes(catalogue);
    EXPECT_NE(std::string::npos, bytes.find("RtrSurfaceClass \"" + raw + "\"= [\r\n"));
    EXPECT_NE(std::string::npos, bytes.find("RtrSurfaceClass \"Gr\xfcn \x80\"= [\r\n"));
}

TEST_F(ParFileTest, WrittenCatalogueReadsAndWritesBackIdentically)
{
    TextureCatalogue();
    ZRParFile source(catalogue.c_str());
    std::unique_ptr<ZRParFile> first(source.Copy(ZPath("Kopie/Erste.par")));
    ASSERT_TRUE(first);
    std::unique_ptr<ZRParFile> second(first->Copy(ZPath("Kopie2/Zweite.par")));
    ASSERT_TRUE(second);
    std::string a = ReadBytes(Path("Kopie/Erste.par"));
    std::string b = ReadBytes(Path("Kopie2/Zweite.par"));
    // The texts differ only in the catalogue names of the relative picture paths.
    for (size_t at; (at = a.find("Erste.")) != std::string::npos;)
        a.replace(at, 6, "Zweite.");
    EXPECT_EQ(a, b);
    EXPECT_NE(std::string::npos, a.find("FileName= \".\\Zweite.tex\\oak.jpg\",\r\n"));
    EXPECT_TRUE(Exists(Path("Kopie2/Zweite.tex/oak.jpg")));
    EXPECT_TRUE(Exists(Path("Kopie2/Zweite.prv/ash.jpg")));

    // Rewriting a catalogue in place changes nothing.
    ZRMaterial added;
    added.SetName("Neu");
    ASSERT_TRUE(second->AddMaterial(&added));
    ASSERT_TRUE(second->DeleteMaterial("Neu", nullptr));
    EXPECT_EQ(b, ReadBytes(Path("Kopie2/Zweite.par")));
}

TEST_F(ParFileTest, AddingANameOfAnotherCaseFails)
{
    TextureCatalogue();
    const std::string before = ReadBytes(catalogue);
    ZRParFile file(catalogue.c_str());
    ZRMaterial clash;
    clash.SetName("ESCHE");
    EXPECT_FALSE(file.AddMaterial(&clash));
    EXPECT_FALSE(file.AddMaterial(nullptr));
    EXPECT_EQ(before, ReadBytes(catalogue));

    ZRMaterial added;
    added.SetName("Blau");
    ASSERT_TRUE(file.AddMaterial(&added));
    EXPECT_EQ(&file, added.GetParFile());
    ASSERT_TRUE(file.LoadDirectory(false));
    EXPECT_EQ((std::vector<std::string>{"Eiche", "Esche", "Eiche hell", "Rot", "Blau"}),
              Names(file));
}

TEST_F(ParFileTest, DeletingKeepsPicturesStillInUse)
{
    TextureCatalogue();
    ZRParFile file(catalogue.c_str());
    const std::string before = ReadBytes(catalogue);
    EXPECT_TRUE(file.DeleteMaterial("Buche", nullptr));
    EXPECT_EQ(before, ReadBytes(catalogue));

    ASSERT_TRUE(file.DeleteMaterial("eiche", nullptr));
    EXPECT_TRUE(Exists(Path("Holz/Wood.tex/oak.jpg"))); // "Eiche hell" uses it
    ASSERT_TRUE(file.DeleteMaterial("Esche", nullptr));
    EXPECT_FALSE(Exists(Path("Holz/Wood.tex/ash.jpg")));
    EXPECT_FALSE(Exists(Path("Holz/Wood.prv/ash.jpg")));
    ASSERT_TRUE(file.LoadDirectory(false));
    EXPECT_EQ((std::vector<std::string>{"Eiche hell", "Rot"}), Names(file));
}

TEST_F(ParFileTest, DeletingNeverReachesOutsideTheCatalogueFolders)
{
    Picture(Path("outside.jpg"));
    Picture(Path("Holz/Wood.tex/link-target.jpg"));
    std::filesystem::create_directories(Path("Holz/Wood.prv"));
    std::filesystem::create_symlink(Path("outside.jpg"), Path("Holz/Wood.prv/link.jpg"));
    WriteBytes(catalogue,
               Catalogue({Block("Absolut", TextureEntries(Path("outside.jpg"), "")),
                          Block("Relativ", TextureEntries(".\\Wood.tex\\..\\..\\outside.jpg",
                                                          ".\\Wood.prv\\link.jpg"))}));
    ZRParFile file(catalogue.c_str());
    ASSERT_TRUE(file.DeleteMaterial("Absolut", nullptr));
    ASSERT_TRUE(file.DeleteMaterial("Relativ", nullptr));
    EXPECT_TRUE(Exists(Path("outside.jpg")));
    EXPECT_TRUE(Exists(Path("Holz/Wood.prv/link.jpg")));
}

TEST_F(ParFileTest, ReplacingChecksTheNewNameFirst)
{
    TextureCatalogue();
    const std::string before = ReadBytes(catalogue);
    ZRParFile file(catalogue.c_str());
    ZRMaterial oldMaterial;
    oldMaterial.SetName("Rot");
    ZRMaterial clash;
    clash.SetName("esche");
    EXPECT_FALSE(file.ReplaceMaterial(&oldMaterial, &clash));
    EXPECT_EQ(before, ReadBytes(catalogue));

    // A replacement with the same texture keeps the texture file.
    ZRMaterial eiche;
    eiche.SetName("Eiche");
    ZRMaterial dunkel;
    dunkel.SetName("Eiche dunkel");
    dunkel.SetTexturePath(".\\Wood.tex\\oak.jpg");
    dunkel.SetPreviewPath(".\\Wood.prv\\oak.jpg");
    ASSERT_TRUE(file.DeleteMaterial("Eiche hell", nullptr));
    ASSERT_TRUE(file.ReplaceMaterial(&eiche, &dunkel));
    EXPECT_TRUE(Exists(Path("Holz/Wood.tex/oak.jpg")));
    ASSERT_TRUE(file.LoadDirectory(false));
    EXPECT_EQ((std::vector<std::string>{"Esche", "Rot", "Eiche dunkel"}), Names(file));
}

TEST_F(ParFileTest, CopyOntoItselfTouchesNothing)
{
    TextureCatalogue();
    const std::string before = ReadBytes(catalogue);
    ZRParFile file(catalogue.c_str());
    EXPECT_EQ(nullptr, file.Copy(""));
    EXPECT_EQ(nullptr, file.Copy(catalogue.c_str()));
    std::string upper = catalogue;
    upper.replace(upper.size() - 8, 8, "WOOD.PAR");
    EXPECT_EQ(nullptr, file.Copy(upper.c_str()));
    EXPECT_FALSE(file.Move(upper.c_str()));
    EXPECT_EQ(before, ReadBytes(catalogue));
    EXPECT_EQ(3, std::distance(std::filesystem::directory_iterator(Path("Holz")),
                               std::filesystem::directory_iterator()));
}

TEST_F(ParFileTest, MoveTakesTheCatalogueAndItsPictures)
{
    TextureCatalogue();
    Picture(Path("Holz/Wood.jpg"));
    ZRParFile file(catalogue.c_str());
    ASSERT_TRUE(file.Move(ZPath("Neu/Holz.par")));
    EXPECT_EQ(ZPath("Neu/Holz.par"), file.GetPath());
    for (const char* gone : {"Holz/Wood.par", "Holz/Wood.jpg", "Holz/Wood.tex", "Holz/Wood.prv"})
        EXPECT_FALSE(Exists(Path(gone))) << gone;
    for (const char* there : {"Neu/Holz.par", "Neu/Holz.jpg", "Neu/Holz.tex/oak.jpg",
                              "Neu/Holz.tex/ash.jpg", "Neu/Holz.prv/oak.jpg"})
        EXPECT_TRUE(Exists(Path(there))) << there;
    ASSERT_TRUE(file.LoadDirectory(false));
    EXPECT_EQ(4u, file.GetEntries().size());
}

TEST_F(ParFileTest, StaleNamesPreventEveryRewrite)
{
    ZRMaterial added;
    added.SetName("Blau");
    const std::function<bool(ZRParFile&)> operations[] = {
        [&](ZRParFile& f) { return f.AddMaterial(&added); },
        [](ZRParFile& f) { return f.DeleteMaterial("Rot", nullptr); },
        [this](ZRParFile& f)
        { return std::unique_ptr<ZRParFile>(f.Copy(ZPath("K/W.par"))) != nullptr; },
        [this](ZRParFile& f) { return f.Move(ZPath("Weg/Wood.par")); },
    };
    for (const auto& operation : operations)
    {
        TextureCatalogue();
        ZRParFile file(catalogue.c_str());
        ASSERT_TRUE(file.LoadDirectory(true));
        // The file changes behind the list: every offset moves.
        const std::string changed = Catalogue({"RtrSurfaceClass \"Neu\"= []"}) +
                                    ReadBytes(catalogue).substr(kHeader.size() + 2);
        WriteBytes(catalogue, changed);
        EXPECT_FALSE(operation(file));
        EXPECT_EQ(changed, ReadBytes(catalogue));
        EXPECT_TRUE(Exists(Path("Holz/Wood.tex/oak.jpg")));
        EXPECT_FALSE(Exists(Path("K/W.tex")));
    }
}

TEST_F(ParFileTest, AFailedWriteLeavesTheOldFile)
{
    TextureCatalogue();
    const std::string before = ReadBytes(catalogue);
    ::chmod(catalogue.c_str(), 0444);
    ZRParFile file(catalogue.c_str());
    ZRMaterial added;
    added.SetName("Blau");
    EXPECT_FALSE(file.AddMaterial(&added));
    EXPECT_EQ(before, ReadBytes(catalogue));
    // No file was left beside it.
    EXPECT_EQ(3, std::distance(std::filesystem::directory_iterator(Path("Holz")),
                               std::filesystem::directory_iterator()));
}

TEST_F(ParFileTest, PictureFoldersOfTheCatalogue)
{
    WriteBytes(catalogue,
               Catalogue({Block("A", TextureEntries(".\\Wood.tex\\a.jpg", ".\\Wood.prv\\a.jpg")),
                          Block("B", TextureEntries("/Bilder/H\xf6lzer/b.jpg", "plain.jpg"))}));
    std::filesystem::create_directories(Path("Holz/wood.TEX"));
    ZRParFile file(catalogue.c_str());
    std::set<ZRString> folders;
    ASSERT_TRUE(file.GetRelatedBitmapDirectories(folders));
    EXPECT_EQ(
        (std::set<ZRString>{ZPath("Holz/wood.TEX"), ZPath("Holz/Wood.prv"), "/Bilder/Hölzer"}),
        folders);
}

TEST_F(ParFileTest, CopyAsksBeforeReplacingAFile)
{
    TextureCatalogue();
    WriteBytes(Path("Ziel/Wood.par"), "alt");
    ZRParFile file(catalogue.c_str());
    AnsweringService no(7);
    zr::MessageService* previous = zr::SetMessageService(&no);
    EXPECT_EQ(nullptr, file.Copy(ZPath("Ziel/Wood.par")));
    ASSERT_EQ(1u, no.texts.size());
    EXPECT_NE(std::string::npos, no.texts[0].find(Path("Ziel/Wood.par")));
    EXPECT_EQ("alt", ReadBytes(Path("Ziel/Wood.par")));

    AnsweringService yes(6);
    zr::SetMessageService(&yes);
    std::unique_ptr<ZRParFile> copy(file.Copy(ZPath("Ziel/Wood.par")));
    zr::SetMessageService(previous);
    ASSERT_TRUE(copy);
    EXPECT_EQ(1u, yes.texts.size());
    ASSERT_TRUE(copy->LoadDirectory(false));
    EXPECT_EQ(4u, copy->GetEntries().size());
}

TEST(ZRParFileTextTest, QuotedValueAfterAKey)
{
    ZRString text = "TextureClass \"\" = [ FileName= \"a.jpg\", PreviewFileName= \"b.jpg\" ]";
    ZRString value;
    ASSERT_TRUE(ZRParFile::ExtractFileName(text, "PREVIEWFILENAME", value));
    EXPECT_EQ(ZRString("b.jpg"), value);
    ASSERT_TRUE(ZRParFile::ExtractFileName(text, "FileName", value));
    EXPECT_EQ(ZRString("a.jpg"), value);
    EXPECT_FALSE(ZRParFile::ExtractFileName(text, "Rotation", value));
    ASSERT_TRUE(ZRParFile::ReplaceFileName(text, "filename", "c d.png"));
    EXPECT_EQ(ZRString("TextureClass \"\" = [ FileName= \"c d.png\", PreviewFileName= \"b.jpg\" ]"),
              text);
    ZRString unterminated = "FileName= \"a.jpg";
    EXPECT_FALSE(ZRParFile::ReplaceFileName(unterminated, "FileName", "x"));
}

TEST_F(ParFileTest, PicturesAreFoundWithoutRegardToCase)
{
    Picture(Path("Hölzer/Eiche.tex/Oak.jpg"));
    Picture(Path("Hölzer/Eiche.tex/Ash.jpg"));
    WriteBytes(Path("Hölzer/Eiche.par"),
               Catalogue({Block("A", TextureEntries(".\\EICHE.TEX\\oak.JPG", "")),
                          Block("B", TextureEntries(".\\eiche.tex\\ash.jpg", ""))}));
    ZRParFile file(ZPath("Hölzer/Eiche.par"));
    ASSERT_TRUE(file.DeleteMaterial("A", nullptr));
    EXPECT_FALSE(Exists(Path("Hölzer/Eiche.tex/Oak.jpg")));
    EXPECT_TRUE(Exists(Path("Hölzer/Eiche.tex/Ash.jpg")));
}

TEST_F(ParFileTest, MoveLeavesALinkedFolderAndWhatItHolds)
{
    Picture(Path("Ablage/oak.jpg"));
    std::filesystem::create_directories(Path("Holz"));
    std::filesystem::create_directory_symlink(Path("Ablage"), Path("Holz/Wood.tex"));
    WriteBytes(catalogue, Catalogue({Block("A", TextureEntries(".\\Wood.tex\\oak.jpg", ""))}));
    ZRParFile file(catalogue.c_str());
    ASSERT_TRUE(file.Move(ZPath("Neu/Wood.par")));
    EXPECT_TRUE(Exists(Path("Neu/Wood.tex/oak.jpg")));
    EXPECT_TRUE(Exists(Path("Holz/Wood.tex")));
    EXPECT_TRUE(Exists(Path("Ablage")));
}
