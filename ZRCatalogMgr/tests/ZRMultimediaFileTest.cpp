// Attachments of catalogue objects: stream names, the header record, copying into a catalogue,
// writing back out with the stored time, and opening (asked first, temporary copy made once,
// programs refused, damaged sizes refused).
#include "CatalogTestFixture.h"
#include "CfxFile.h"
#include "ZRCatalogMultimediaHeader.h"
#include "ZRMultimediaFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <utime.h>

using zr::test::CatalogTest;
using zr::test::TempFolder;

namespace
{
constexpr time_t kStoredTime = 1234567890;

std::string Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class ZRMultimediaFileTest : public CatalogTest
{
protected:
    // A plain file with the stored time.
    std::string Plain(const char* name, const std::string& bytes)
    {
        const std::string path = temp.File(name);
        std::ofstream(path, std::ios::binary) << bytes;
        const utimbuf times{kStoredTime, kStoredTime};
        ::utime(path.c_str(), &times);
        return path;
    }
    // Copies the plain file into a new catalogue file and gives the attachment's stream name.
    std::string IntoCatalog(const std::string& plain)
    {
        const std::string catalog = temp.File("Attach.pob");
        ZRMultimediaFile file(plain.c_str());
        ZRArchive archive(catalog.c_str(), 0, false, false);
        EXPECT_TRUE(file.CopyFileTo(archive, true));
        return std::string(file.GetHelpFileName());
    }

    TempFolder temp;
};
} // namespace

TEST_F(ZRMultimediaFileTest, PlainFileGetsStreamNameAndHeaderRecord)
{
    const std::string plain = Plain("Manual.final.pdf", "%PDF-1.4 twelve");
    const std::string help = IntoCatalog(plain);
    EXPECT_EQ(help, temp.File("Attach.pob") + ";Manual_final_pdf");
    EXPECT_EQ(std::string(ZRMultimediaFile(plain.c_str()).GetStreamName()), "Manual_final_pdf");

    // The header record after its class record: int16 1, int32 0, int32 0, size, time, name.
    ZRArchive archive(temp.File("Attach.pob").c_str(), 9, false, false);
    ZRIOStream in("Multimedia\\Headers\\Manual_final_pdf", archive, 9);
    EXPECT_EQ(in.ReadWord(), 0xFFFF);
    EXPECT_EQ(in.ReadWord(), 1);
    const unsigned length = in.ReadWord();
    std::string className(length, '\0');
    in.Read(className.data(), length);
    EXPECT_EQ(className, "ZRCatalogMultimediaHeader");
    short version = 0;
    int reserved1 = -1;
    int reserved2 = -1;
    int size = 0;
    int time = 0;
    ZRString name;
    in >> version >> reserved1 >> reserved2 >> size >> time >> name;
    EXPECT_EQ(version, 1);
    EXPECT_EQ(reserved1, 0);
    EXPECT_EQ(reserved2, 0);
    EXPECT_EQ(size, 15);
    EXPECT_EQ(time, int(kStoredTime));
    EXPECT_EQ(std::string(name), "Manual.final.pdf");
    EXPECT_EQ(in.GetRemaining(), 0u);
}

TEST_F(ZRMultimediaFileTest, SourceTextsTellStreamFormFromPlainPaths)
{
    struct Case
    {
        const char* source;
        bool inArchive;
        const char* stream;
    } cases[] = {{"/a/b/Manual.final.pdf", false, "Manual_final_pdf"},
                 {"C:\\Docs\\Plan.v2.dwg", false, "Plan_v2_dwg"},
                 {"/c/Doors.pob;Manual_pdf", true, "Manual_pdf"},
                 {" ;Manual_pdf", false, " ;Manual_pdf"},
                 {"/c/Doors.pob; ", false, "Doors_pob; "}};
    for (const Case& c : cases)
    {
        ZRMultimediaFile file(c.source);
        EXPECT_EQ(file.IsInArchive(), c.inArchive) << c.source;
        EXPECT_EQ(std::string(file.GetStreamName()), c.stream) << c.source;
    }
}

TEST_F(ZRMultimediaFileTest, InstanciateRestoresBytesAndTime)
{
    const std::string help = IntoCatalog(Plain("Manual.pdf", std::string("%PDF\0bytes", 10)));
    const std::string out = temp.File("Copy.pdf");
    ZRMultimediaFile file(help.c_str());
    ASSERT_TRUE(file.Instanciate(out.c_str()));
    EXPECT_EQ(Read(out), std::string("%PDF\0bytes", 10));
    struct stat st;
    ASSERT_EQ(::stat(out.c_str(), &st), 0);
    EXPECT_EQ(st.st_mtime, kStoredTime);
    ASSERT_NE(file.Header(), nullptr);
    EXPECT_EQ(*file.Header(), ZRCatalogMultimediaHeader("Manual.pdf", 10, kStoredTime));
    EXPECT_NE(*file.Header(), ZRCatalogMultimediaHeader("manual.pdf", 10, kStoredTime));
}

TEST_F(ZRMultimediaFileTest, OpeningTwiceWritesTheTemporaryCopyOnce)
{
    const std::string help = IntoCatalog(Plain("Plan.pdf", "%PDF original"));
    ASSERT_TRUE(ZRMultimediaFile(help.c_str()).Execute());
    ASSERT_EQ(opener.opened.size(), 1u);
    const std::string copy = opener.opened[0];
    EXPECT_EQ(std::filesystem::path(copy).filename(), "Plan.pdf");
    EXPECT_EQ(std::filesystem::path(copy).parent_path(), std::string(CfxGetTempPath()));
    EXPECT_EQ(Read(copy), "%PDF original");
    // Same size and time: the copy is not written again, so a change to it stays.
    {
        std::fstream change(copy, std::ios::in | std::ios::out | std::ios::binary);
        change.seekp(0);
        change << "%PDF ORIGINAL";
    }
    const utimbuf times{kStoredTime, kStoredTime};
    ::utime(copy.c_str(), &times);
    ASSERT_TRUE(ZRMultimediaFile(help.c_str()).Execute());
    EXPECT_EQ(Read(copy), "%PDF ORIGINAL");
    EXPECT_EQ(opener.opened.size(), 2u);
    // A different time: written again.
    const utimbuf other{kStoredTime + 5, kStoredTime + 5};
    ::utime(copy.c_str(), &other);
    ASSERT_TRUE(ZRMultimediaFile(help.c_str()).Execute());
    EXPECT_EQ(Read(copy), "%PDF original");
    // Each opening was asked first.
    EXPECT_EQ(Boxes().size(), 3u);
}

TEST_F(ZRMultimediaFileTest, OpeningAsksAndRefusesPrograms)
{
    struct Case
    {
        const char* name;
        const char* bytes;
        bool opened;
        bool asked;
    } cases[] = {{"Notes.txt", "plain text", true, true},
                 {"install.sh", "echo", false, false},
                 {"Setup.EXE", "MZ..", false, false},
                 {"start.desktop", "[Desktop Entry]", false, false},
                 {"readme", "#!/bin/sh\necho", false, true},
                 {"tool",
                  "\x7f"
                  "ELF....",
                  false, true}};
    for (const Case& c : cases)
    {
        Boxes().clear();
        opener.opened.clear();
        const std::string help = IntoCatalog(Plain(c.name, c.bytes));
        EXPECT_EQ(ZRMultimediaFile(help.c_str()).Execute(), c.opened) << c.name;
        EXPECT_EQ(opener.opened.size(), c.opened ? 1u : 0u) << c.name;
        ASSERT_FALSE(Boxes().empty()) << c.name;
        EXPECT_EQ((Boxes()[0].type & 0xF) == MB_OKCANCEL, c.asked) << c.name;
    }
    // Cancel opens nothing; a plain file that may be run is refused as well.
    Answer() = IDCANCEL;
    opener.opened.clear();
    EXPECT_FALSE(ZRMultimediaFile(Plain("Plan.pdf", "%PDF").c_str()).Execute());
    Answer() = IDOK;
    const std::string runnable = Plain("Plan2.pdf", "%PDF");
    ::chmod(runnable.c_str(), 0755);
    EXPECT_FALSE(ZRMultimediaFile(runnable.c_str()).Execute());
    EXPECT_TRUE(opener.opened.empty());
}

TEST_F(ZRMultimediaFileTest, StoredNameIsTakenWithoutItsFolders)
{
    const std::string catalog = temp.File("Attach.pob");
    {
        ZRArchive archive(catalog.c_str(), 0, true, false);
        ZRCatalogMultimediaHeader header("..\\../escape.pdf", 4, kStoredTime);
        ZRIOStream headers("Multimedia\\Headers\\escape", archive, 0);
        headers.WriteObject(&header);
        ZRIOStream data("Multimedia\\Data\\escape", archive, 0);
        data.Write("%PDF", 4);
    }
    ASSERT_TRUE(ZRMultimediaFile((catalog + ";escape").c_str()).Execute());
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0], std::string(CfxGetTempPath()) + "/escape.pdf");
}

TEST_F(ZRMultimediaFileTest, StoredSizeBeyondTheStreamIsRefused)
{
    const std::string catalog = temp.File("Attach.pob");
    {
        ZRArchive archive(catalog.c_str(), 0, true, false);
        ZRCatalogMultimediaHeader header("Huge.pdf", 0xFFFFFFF0u, kStoredTime);
        ZRIOStream headers("Multimedia\\Headers\\Huge_pdf", archive, 0);
        headers.WriteObject(&header);
        ZRIOStream data("Multimedia\\Data\\Huge_pdf", archive, 0);
        data.Write("%PDF", 4);
    }
    ZRMultimediaFile file((catalog + ";Huge_pdf").c_str());
    EXPECT_FALSE(file.Execute());
    EXPECT_FALSE(file.Instanciate(temp.File("Huge.pdf").c_str()));
    EXPECT_TRUE(opener.opened.empty());
    // A missing catalogue or stream fails quietly.
    EXPECT_FALSE(ZRMultimediaFile((temp.File("None.pob") + ";Huge_pdf").c_str()).Execute());
    EXPECT_FALSE(ZRMultimediaFile((catalog + ";Missing").c_str()).Execute());
}
