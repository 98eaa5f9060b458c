// Catalogue files: the ".pob" streams field by field (checked with olefile), reading headers
// back, the older attributes stream, the catalogue format switch, what a save leaves alone,
// refused entries and objects, and the pictures and attachments a save embeds.
#include "CatalogTestFixture.h"
#include "CException.h"
#include "CrossCheck.h"
#include "ZRCatalogFile.h"
#include "ZRCatalogMultimediaHeader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sys/stat.h>
#include <utime.h>

using zr::test::CatalogTest;
using zr::test::TempFolder;

// A geometry entity whose record cannot be written: a save that meets it fails.
class FailingEntity : public ZRGeoEntity
{
    DECLARE_SERIAL(FailingEntity)

public:
    void Serialize(ZRArchive& archive, ZRIOStream& stream) override
    {
        if (archive.IsStoring())
            throw CArchiveException(CArchiveException::genericException, "test");
        ZRGeoEntity::Serialize(archive, stream);
    }
};
IMPLEMENT_SERIAL(FailingEntity, ZRGeoEntity, 1)

namespace
{
std::string Text(const ZRString& text)
{
    return std::string(static_cast<const char*>(text));
}

time_t ModificationTime(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? st.st_mtime : 0;
}

void SetModificationTime(const std::string& path, time_t time)
{
    const utimbuf times{time, time};
    ::utime(path.c_str(), &times);
}

bool HasStream(const std::string& file, const ZRString& name)
{
    ZRArchive archive(file.c_str(), 9, false, false);
    return archive.IsStream(name, "");
}

// The raw start of the first header record in "\StandardAttributes": the count, then the new
// class record, then the record's first four bytes.
struct FirstRecord
{
    int count = 0;
    std::string className;
    unsigned schema = 0;
    unsigned char version[4] = {};
};

FirstRecord ReadFirstRecord(const std::string& file)
{
    FirstRecord record;
    ZRArchive archive(file.c_str(), 9, false, false);
    ZRIOStream in("\\StandardAttributes", archive, 9);
    in >> record.count;
    EXPECT_EQ(in.ReadWord(), 0xFFFF);
    record.schema = in.ReadWord();
    const unsigned length = in.ReadWord();
    record.className.resize(length);
    in.Read(record.className.data(), length);
    in.Read(record.version, 4);
    return record;
}

class ZRCatalogFileTest : public CatalogTest
{
protected:
    // A catalogue file node without a folder on the file at `path`.
    static std::unique_ptr<zr::test::TestCatalogFile> Open(const std::string& path)
    {
        auto file = std::make_unique<zr::test::TestCatalogFile>();
        file->Init("Doors", path.c_str(), "", false, false, nullptr);
        return file;
    }

    // Writes a file by hand: "\ModelInfo" and the headers (which hold no objects) in the
    // attributes stream of that name, plus extra raw streams.
    void WriteByHand(const std::string& path, const char* attributesStream,
                     std::vector<ZRCatalogObjectHeader*> headers)
    {
        ZRArchive archive(path.c_str(), 0, true, false);
        {
            ZRIOStream info("\\ModelInfo", archive, 0);
            info << ZRString("Tavrimo CAD Ver : ") << ZRString("7.0.12")
                 << ZRString("Catlog Ver : ") << ZRString("6.0");
        }
        ZRIOStream out(attributesStream, archive, 0);
        out << int(headers.size());
        for (ZRCatalogObjectHeader* header : headers)
            out.WriteObject(header);
        for (ZRCatalogObjectHeader* header : headers)
            delete header;
    }

    static ZRCatalogObjectHeader* Header(const char* name, int version, const char* geo)
    {
        auto* header = new ZRCatalogObjectHeader(version, nullptr, nullptr, nullptr);
        header->SetAttribs(ZRStdAttribs(name));
        header->SetGeoFileName(geo);
        return header;
    }

    TempFolder temp;
};
} // namespace

TEST_F(ZRCatalogFileTest, SavedFileReadsBackWithStreamsThatOlefileFinds)
{
    const std::string path = temp.File("Doors.pob");
    std::vector<std::string> written;
    {
        auto file = Open(path);
        for (const char* name : {"Table", "Chair", "armchair"})
        {
            ZRGeoEntity* entity = Entity(name);
            entity->SetDllName("ZRPrimitive.dll");
            entity->SetFamilyName("Seats");
            entity->SetManufacturerName("Tavrimo");
            ASSERT_TRUE(
                file->FileHeader(new ZRCatalogObjectHeader(81, file.get(), entity, model.get())));
        }
        ASSERT_TRUE(file->Save());
        for (CatalogObjectIterator it = file->EnumObjects(); *it; ++it)
            written.push_back(Text(it->GeoFileName()));
    }
    ASSERT_EQ(written.size(), 3u);

    // "\ModelInfo": the four texts; the headers in upper-case key order.
    {
        ZRArchive archive(path.c_str(), 9, false, false);
        ZRIOStream info("\\ModelInfo", archive, 9);
        ZRString texts[4];
        for (ZRString& text : texts)
            info >> text;
        EXPECT_EQ(Text(texts[0]), "Tavrimo CAD Ver : ");
        EXPECT_EQ(Text(texts[1]), "");
        EXPECT_EQ(Text(texts[2]), "Catlog Ver : ");
        EXPECT_EQ(Text(texts[3]), "8.0");
    }
    auto file = Open(path);
    std::vector<std::string> names;
    for (CatalogObjectIterator it = file->EnumObjects(); *it; ++it)
    {
        const ZRCatalogObjectHeader* header = *it;
        names.push_back(Text(header->Name()));
        EXPECT_EQ(header->FileVersion(), 81);
        EXPECT_EQ(Text(header->DllName()), "ZRPrimitive.dll");
        EXPECT_EQ(Text(header->FamilyName()), "Seats");
        EXPECT_EQ(Text(header->ManufacturerName()), "Tavrimo");
        EXPECT_EQ(header->AutoBitmap(), 1);
        EXPECT_EQ(Text(header->CatalogFileName()), "Doors");
        EXPECT_EQ(Text(header->IconFileName()), path + ";" + Text(header->GeoFileName()) + "_BMP");
        EXPECT_EQ(header->Parent(), file.get());
        EXPECT_TRUE(HasStream(path, ZRString("Objects\\") + header->GeoFileName()));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"armchair", "Chair", "Table"}));
    EXPECT_EQ(Text(file->ProgramVersion()), "");
    EXPECT_EQ(Text(file->Version()), "8.0");

    // Every preview went through the renderer at 140 x 140 in format 1, with the object's
    // automatic-preview angles (the settings' defaults).
    ASSERT_EQ(renderer.calls.size(), 3u);
    for (const auto& call : renderer.calls)
    {
        EXPECT_EQ(call.format, 1);
        EXPECT_EQ(call.width, 140);
        EXPECT_EQ(call.height, 140);
        EXPECT_DOUBLE_EQ(call.xAngle, -70.0);
        EXPECT_DOUBLE_EQ(call.zAngle, 30.0);
    }

    // The independent reader: stream names and sizes, and the bytes of "\ModelInfo".
    int status = -1;
    const std::string listing = zr::test::RunProgram(
        {zr::test::Python(), std::string(ZR_CATALOG_TEST_DIR) + "/pob_dump.py", path}, status);
    ASSERT_EQ(status, 0) << listing;
    const std::string picture = std::to_string(zr::test::FakePreviewRenderer::Picture().size());
    for (const std::string& geo : written)
    {
        EXPECT_NE(listing.find("Bitmaps\\" + geo + "_BMP\t" + picture + "\n"), std::string::npos)
            << listing;
        EXPECT_NE(listing.find("Objects\\" + geo + "\t"), std::string::npos) << listing;
    }
    EXPECT_NE(listing.find("StandardAttributes\t"), std::string::npos) << listing;
    EXPECT_EQ(listing.find("StandardAttribs\t"), std::string::npos) << listing;
    // Four texts, each behind its one-byte length.
    std::string modelInfo;
    for (const std::string text : {"Tavrimo CAD Ver : ", "", "Catlog Ver : ", "8.0"})
    {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02x", unsigned(text.size()));
        modelInfo += hex;
        for (unsigned char c : text)
        {
            std::snprintf(hex, sizeof hex, "%02x", unsigned(c));
            modelInfo += hex;
        }
    }
    EXPECT_NE(listing.find("ModelInfo\t" + modelInfo + "\n"), std::string::npos) << listing;
}

TEST_F(ZRCatalogFileTest, FormatSwitchDecidesVersionFieldAndPictureFormat)
{
    struct Case
    {
        bool older;
        unsigned char version[4];
        int format;
        int readBack;
    } cases[] = {{true, {3, 0, 0, 0}, 6, 3}, {false, {81, 0, 0, 0}, 1, 81}};
    for (const Case& c : cases)
    {
        const std::string path = temp.File(c.older ? "Older.pob" : "Current.pob");
        renderer.calls.clear();
        ZRCatalog::SetSaveCatalogVersion7(c.older);
        EXPECT_EQ(ZRCatalog::IsSaveCatalogVersion7(), c.older);
        WriteCatalog(path, {"Chair"});
        ZRCatalog::SetSaveCatalogVersion7(false);
        const FirstRecord record = ReadFirstRecord(path);
        EXPECT_EQ(record.count, 1);
        EXPECT_EQ(record.className, "ZRCatalogObjectHeader");
        EXPECT_EQ(record.schema, 3u);
        EXPECT_EQ(std::vector<unsigned char>(record.version, record.version + 4),
                  std::vector<unsigned char>(c.version, c.version + 4));
        ASSERT_EQ(renderer.calls.size(), 1u);
        EXPECT_EQ(renderer.calls[0].format, c.format);
        auto file = Open(path);
        ASSERT_NE(file->FindObject("CHAIR"), nullptr);
        EXPECT_EQ(file->FindObject("chair")->FileVersion(), c.readBack);
        // An entry of the older format still loads its object.
        EXPECT_NE(file->LoadObject("Chair", model.get()), nullptr);
    }
}

TEST_F(ZRCatalogFileTest, OlderAttributesStreamLoadsAndIsReplacedOnSave)
{
    const std::string path = temp.File("Old.pob");
    ZRCatalogObjectHeader* first = Header("Old", 3, "G1");
    first->SetDeclText("first");
    ZRCatalogObjectHeader* second = Header("OLD", 3, "G2");
    second->SetDeclText("second");
    WriteByHand(path, "\\StandardAttribs", {first, second, Header("Other", 81, "G3")});

    auto file = Open(path);
    ASSERT_EQ(file->CountObjects(), 2u);
    // Of two names that differ in case the first read stays.
    EXPECT_EQ(Text(file->FindObject("old")->DeclText()), "first");
    EXPECT_EQ(Text(file->ProgramVersion()), "7.0.12");
    EXPECT_EQ(Text(file->Version()), "6.0");
    file->FindObject("Other")->SetExplText("changed");
    ASSERT_TRUE(file->Save());
    EXPECT_FALSE(HasStream(path, "\\StandardAttribs"));
    EXPECT_TRUE(HasStream(path, "\\StandardAttributes"));

    auto again = Open(path);
    ASSERT_EQ(again->CountObjects(), 2u);
    EXPECT_EQ(Text(again->FindObject("other")->ExplText()), "changed");
    // Saved without its object, the older entry keeps its version.
    EXPECT_EQ(again->FindObject("old")->FileVersion(), 3);
    EXPECT_EQ(Text(again->ProgramVersion()), "7.0.12");
    EXPECT_EQ(Text(again->Version()), "8.0");
}

TEST_F(ZRCatalogFileTest, SaveWithoutChangesWritesNothing)
{
    const std::string path = temp.File("Doors.pob");
    WriteCatalog(path, {"Chair", "Table"});
    SetModificationTime(path, 1000000000);

    auto file = Open(path);
    file->Load();
    EXPECT_TRUE(file->Save());
    EXPECT_EQ(ModificationTime(path), 1000000000);
    // A node that never read its file is modified from its start; its save reads the entries
    // first instead of writing an empty list over them.
    auto unread = Open(path);
    EXPECT_TRUE(unread->IsModified());
    EXPECT_TRUE(unread->Save());
    EXPECT_EQ(ModificationTime(path), 1000000000);
    EXPECT_EQ(Open(path)->CountObjects(), 2u);
}

TEST_F(ZRCatalogFileTest, FailedSaveLeavesThePreviousFile)
{
    const std::string path = temp.File("Doors.pob");
    WriteCatalog(path, {"Chair"});
    const auto before = std::filesystem::file_size(path);
    SetModificationTime(path, 1000000000);

    auto file = Open(path);
    file->Load();
    auto* failing = new FailingEntity();
    failing->SetName("Broken");
    ASSERT_TRUE(file->FileHeader(new ZRCatalogObjectHeader(81, file.get(), failing, model.get())));
    EXPECT_FALSE(file->Save());
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(ModificationTime(path), 1000000000);
    EXPECT_EQ(std::filesystem::file_size(path), before);
    EXPECT_EQ(Open(path)->CountObjects(), 1u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.Path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(ZRCatalogFileTest, NewerEntriesAreRefusedAlways)
{
    const std::string path = temp.File("Future.pob");
    WriteByHand(path, "\\StandardAttributes", {Header("Future", 82, "F1")});
    for (bool reporting : {true, false})
    {
        Boxes().clear();
        auto file = Open(path);
        file->EnableErrorReporting(reporting);
        ASSERT_NE(file->FindObject("Future"), nullptr);
        EXPECT_TRUE(file->FindObject("Future")->IsFutureVersion());
        EXPECT_EQ(file->LoadObject("Future", model.get()), nullptr);
        ASSERT_EQ(Boxes().size(), reporting ? 1u : 0u);
        if (reporting)
        {
            EXPECT_NE(Boxes()[0].text.find("neueren Programmversion"), std::string::npos);
        }
    }
}

TEST_F(ZRCatalogFileTest, ObjectsOfUnknownOrWrongClassesAreNotLoaded)
{
    const std::string path = temp.File("Odd.pob");
    WriteByHand(
        path, "\\StandardAttributes",
        {Header("Unknown", 81, "U1"), Header("Wrong", 81, "W1"), Header("Empty", 81, "E1")});
    {
        ZRArchive archive(path.c_str(), 0, false, false);
        ZRIOStream unknown("Objects\\U1", archive, 0);
        const std::string name = "ZRWall8Object";
        unknown.WriteWord(0xFFFF);
        unknown.WriteWord(1);
        unknown.WriteWord(uint16_t(name.size()));
        unknown.Write(name.data(), unsigned(name.size()));
        ZRIOStream wrong("Objects\\W1", archive, 0);
        ZRCatalogMultimediaHeader header;
        wrong.WriteObject(&header);
        ZRIOStream empty("Objects\\E1", archive, 0);
        empty.WriteObject(nullptr);
    }
    auto file = Open(path);
    for (const char* name : {"Unknown", "Wrong", "Empty", "Missing"})
        EXPECT_EQ(file->LoadObject(name, model.get()), nullptr) << name;
    // The two archive failures were shown.
    EXPECT_EQ(Boxes().size(), 2u);
}

TEST_F(ZRCatalogFileTest, ObjectLoadsIntoModelWithNamesFromItsFile)
{
    const std::string path = temp.File("Doors.pob");
    WriteCatalog(path, {"Chair"});
    auto file = Open(path);
    ZRGeoEntity* object = file->LoadObject("CHAIR", model.get());
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->ParentEnt(), model->EntLayer());
    EXPECT_EQ(object->Model(), model.get());
    EXPECT_EQ(Text(object->CatalogFileName()), "Doors");
    // The preview picture is a stream of this file.
    EXPECT_EQ(Text(object->IconFileName()),
              path + ";" + Text(file->FindObject("Chair")->GeoFileName()) + "_BMP");
    EXPECT_EQ(Text(file->IconFileName(true)), Text(object->IconFileName()));
    EXPECT_TRUE(file->IsPresent());
    EXPECT_GT(file->Date(), 0);
}

TEST_F(ZRCatalogFileTest, DamagedHeaderListLeavesFileUnloaded)
{
    const std::string path = temp.File("Damaged.pob");
    {
        ZRArchive archive(path.c_str(), 0, true, false);
        ZRIOStream info("\\ModelInfo", archive, 0);
        for (const char* text : {"Tavrimo CAD Ver : ", "", "Catlog Ver : ", "8.0"})
            info << ZRString(text);
        ZRIOStream out("\\StandardAttributes", archive, 0);
        out << int(1000000);
    }
    auto file = Open(path);
    EXPECT_EQ(file->CountObjects(), 0u);
    EXPECT_FALSE(file->IsLoaded());
    EXPECT_EQ(Boxes().size(), 1u);
    // A file without entries has no icon, and it is asked again on the next call.
    const std::string empty = temp.File("Empty.pob");
    WriteByHand(empty, "\\StandardAttributes", {});
    auto none = Open(empty);
    EXPECT_TRUE(Text(none->IconFileName(true)).empty());
    EXPECT_TRUE(Text(none->IconFileName(true)).empty());
}

TEST_F(ZRCatalogFileTest, SavingEmbedsOnlyFilesTheUserChose)
{
    const std::string picture = temp.File("icon.bmp");
    {
        const auto bytes = zr::test::FakePreviewRenderer::Picture();
        std::ofstream(picture, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    const std::string manual = temp.File("Manual.final.pdf");
    std::ofstream(manual, std::ios::binary) << "%PDF-1.4 manual";
    const std::string secret = temp.File("secret.txt");
    std::ofstream(secret, std::ios::binary) << "not for catalogues";

    ZRCatalogObjectHeader::AllowEmbedding(picture.c_str());
    ZRCatalogObjectHeader::AllowEmbedding(manual.c_str());
    const std::string path = temp.File("Doors.pob");
    auto file = Open(path);
    ZRGeoEntity* chosen = Entity("Chosen");
    chosen->SetAutoBitmap(false);
    chosen->SetIconFileName(picture.c_str());
    chosen->SetHelpFileName(manual.c_str());
    ZRGeoEntity* foreign = Entity("Foreign");
    foreign->SetAutoBitmap(false);
    foreign->SetIconFileName(secret.c_str());
    foreign->SetHelpFileName(secret.c_str());
    ASSERT_TRUE(file->FileHeader(new ZRCatalogObjectHeader(81, file.get(), chosen, model.get())));
    ASSERT_TRUE(file->FileHeader(new ZRCatalogObjectHeader(81, file.get(), foreign, model.get())));
    ASSERT_TRUE(file->Save());
    EXPECT_TRUE(renderer.calls.empty());

    const ZRString chosenGeo = file->FindObject("Chosen")->GeoFileName();
    EXPECT_TRUE(HasStream(path, ZRString("Bitmaps\\") + chosenGeo + "_BMP"));
    EXPECT_EQ(Text(chosen->IconFileName()), path + ";" + Text(chosenGeo) + "_BMP");
    EXPECT_TRUE(HasStream(path, "Multimedia\\Headers\\Manual_final_pdf"));
    EXPECT_TRUE(HasStream(path, "Multimedia\\Data\\Manual_final_pdf"));
    EXPECT_EQ(Text(chosen->HelpFileName()), path + ";Manual_final_pdf");
    EXPECT_EQ(Text(file->FindObject("Chosen")->HelpFileName()), path + ";Manual_final_pdf");

    const ZRString foreignGeo = file->FindObject("Foreign")->GeoFileName();
    EXPECT_FALSE(HasStream(path, ZRString("Bitmaps\\") + foreignGeo + "_BMP"));
    EXPECT_FALSE(HasStream(path, "Multimedia\\Headers\\secret_txt"));
    EXPECT_TRUE(Text(foreign->HelpFileName()).empty());

    // Saved again, an attachment already in this catalogue is kept as it is.
    file->FindObject("Chosen")->Set(chosen, model.get());
    ASSERT_TRUE(file->Save());
    EXPECT_EQ(Text(chosen->HelpFileName()), path + ";Manual_final_pdf");
    auto again = Open(path);
    ZRGeoEntity* loaded = again->LoadObject("Chosen", model.get());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(Text(loaded->HelpFileName()), path + ";Manual_final_pdf");
}

TEST_F(ZRCatalogFileTest, FamilyMembersLoadByFamilyAndIndexName)
{
    const std::string path = temp.File("Seats.pob");
    {
        auto file = Open(path);
        struct Member
        {
            const char* name;
            const char* family;
            const char* index;
        } members[] = {{"Stool", "Seats", "B"}, {"Chair", "seats", "b"}, {"Bench", "Seats", "A"}};
        for (const Member& m : members)
        {
            ZRGeoEntity* entity = Entity(m.name);
            entity->SetFamilyName(m.family);
            entity->SetFamilyIndexName(m.index);
            ASSERT_TRUE(
                file->FileHeader(new ZRCatalogObjectHeader(81, file.get(), entity, model.get())));
        }
        ASSERT_TRUE(file->Flush());
        for (CatalogObjectIterator it = file->EnumObjects(); *it; ++it)
            EXPECT_EQ(it->CachedObject(), nullptr);
    }
    auto file = Open(path);
    EXPECT_TRUE(file->IsFamilySet());
    // The first match in key order: CHAIR before STOOL.
    ZRGeoEntity* member = file->LoadFamilyObject("ignored", "SEATS", "B", model.get());
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->Model(), model.get());
    EXPECT_EQ(file->LoadFamilyObject("", "Seats", "C", model.get()), nullptr);
    // Closing forgets the entries; the next use reads them again.
    EXPECT_TRUE(file->Close());
    EXPECT_FALSE(file->IsLoaded());
    EXPECT_EQ(file->CountObjects(), 3u);
}
