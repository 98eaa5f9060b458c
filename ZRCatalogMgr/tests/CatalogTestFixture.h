// Test helpers of the catalogue classes: a fixture with a private settings store, log and
// recorded message boxes, the fake preview renderer and attachment opener, and writers of small
// catalogue folders and ".pob" files.
#pragma once

#include "AfxMessageBox.h"
#include "RegistryInfo.h"
#include "SettingsStore.h"
#include "TempFolder.h"
#include "ZRArchive.h"
#include "ZRAttachmentOpener.h"
#include "ZRCatalog.h"
#include "ZRCatalogFile.h"
#include "ZRCatalogObjectHeader.h"
#include "ZRCatalogPreviewRenderer.h"
#include "ZRGeoEntity.h"
#include "ZRGeoLayer.h"
#include "ZRIOStream.h"
#include "ZRLogManager.h"
#include "ZRModel.h"
#include "ZRStreamFile.h"
#include "ZRWinError.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace zr::test
{

// Writes a fixed 140 x 140 picture (a 24-bit BMP) into the bitmap stream the catalogue names and
// records what it was asked for.
class FakePreviewRenderer : public ZRCatalogPreviewRenderer
{
public:
    struct Call
    {
        double xAngle;
        double zAngle;
        int format;
        int width;
        int height;
        std::string streamName;
    };

    bool CreatePreviewBitmap(ZRGeoEntity* object, const ZRString& streamName, ZRArchive* archive,
                             int width, int height, ZRAngle*, ZRAngle*, int, double, ZRCube*,
                             ZRBitmapDIB*, bool, EPictureFileFormat format, bool, int) override
    {
        calls.push_back({object->AutoBitmapXAngle(), object->AutoBitmapZAngle(), int(format), width,
                         height, std::string(static_cast<const char*>(streamName))});
        ZRString file;
        ZRString stream;
        if (!archive || !CfxParseStreamName(streamName, file, stream))
            return false;
        ZRIOStream out(ZRString("Bitmaps\\") + stream, *archive, 0);
        const std::vector<unsigned char> picture = Picture();
        out.Write(picture.data(), unsigned(picture.size()));
        return true;
    }

    // The picture every call writes.
    static std::vector<unsigned char> Picture()
    {
        const int side = 140;
        const int row = side * 3; // 420, a multiple of 4
        const uint32_t size = 54 + uint32_t(row * side);
        std::vector<unsigned char> bytes(size, 0x80);
        auto put = [&bytes](size_t at, uint32_t value, int n)
        {
            for (int i = 0; i < n; ++i)
                bytes[at + i] = (unsigned char)(value >> (8 * i));
        };
        bytes[0] = 'B';
        bytes[1] = 'M';
        put(2, size, 4);
        put(6, 0, 4);
        put(10, 54, 4);
        put(14, 40, 4);
        put(18, side, 4);
        put(22, side, 4);
        put(26, 1, 2);
        put(28, 24, 2);
        put(30, 0, 4);
        put(34, uint32_t(row * side), 4);
        put(38, 2835, 4);
        put(42, 2835, 4);
        put(46, 0, 4);
        put(50, 0, 4);
        return bytes;
    }

    std::vector<Call> calls;
};

// Records the files it is asked to open.
class FakeOpener : public ZRAttachmentOpener
{
public:
    bool Open(const ZRString& path) override
    {
        opened.emplace_back(static_cast<const char*>(path));
        return true;
    }
    std::vector<std::string> opened;
};

// A catalogue file that lets the tests file entries directly.
class TestCatalogFile : public ZRCatalogFile
{
public:
    using ZRCatalogFile::FileHeader;
};

class CatalogTest : public ::testing::Test
{
public:
    struct Box
    {
        std::string text;
        UINT type;
    };
    static std::vector<Box>& Boxes()
    {
        static std::vector<Box> boxes;
        return boxes;
    }
    static int& Answer()
    {
        static int answer = IDOK;
        return answer;
    }
    // Runs when a box is shown, before it is answered (empty: nothing).
    static std::function<void()>& OnBox()
    {
        static std::function<void()> action;
        return action;
    }

protected:
    void SetUp() override
    {
        m_store = std::make_unique<SettingsStore>();
        ASSERT_TRUE(RegistryInfo::SetBaseKey("Software\\TavrimoCAD"));
        RegistryInfo registry;
        registry.SetValue("Common\\Directories", "LogsMainRoot",
                          (m_store->Folder().Path() + "/Logs").c_str());
        registry.SetValue("Velmora\\Settings\\Logs", "MaxLogLevel", 3);
        registry.SetValue("Common\\Directories", "Temp", m_store->Folder().Path().c_str());
        ZRLogManager::Init();
        Boxes().clear();
        Answer() = IDOK;
        OnBox() = nullptr;
        m_previousBox = zr::SetMessageBoxHandler(&Record);
        m_previousRenderer = ZRCatalogPreviewRenderer::Set(&renderer);
        m_previousOpener = ZRAttachmentOpener::Set(&opener);
        ZRCatalog::SetSaveCatalogVersion7(false);
        model = std::make_unique<ZRModel>();
        model->Initialize(nullptr);
        SetLastError(0);
    }
    void TearDown() override
    {
        model.reset();
        ZRCatalog::SetSaveCatalogVersion7(false);
        ZRAttachmentOpener::Set(m_previousOpener);
        ZRCatalogPreviewRenderer::Set(m_previousRenderer);
        zr::SetMessageBoxHandler(m_previousBox);
        ZRLogManager::Close();
        RegistryInfo::BASE_KEY = HKEY_CURRENT_USER;
        RegistryInfo::BASE_KEY_NAME.Empty();
        m_store.reset();
    }

    static std::string LogText()
    {
        std::ifstream in(static_cast<const char*>(ZRLogManager::GetFilename()), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // An entity of the test model named `name`.
    ZRGeoEntity* Entity(const char* name)
    {
        auto* entity = new ZRGeoEntity(model->EntLayer());
        entity->SetName(name);
        return entity;
    }

    // Writes a catalogue file at `path` with one entry per name, each with its object.
    void WriteCatalog(const std::string& path, const std::vector<std::string>& names)
    {
        TestCatalogFile file;
        file.Init("Fixture", path.c_str(), "", false, false, nullptr);
        for (const std::string& name : names)
        {
            auto* header = new ZRCatalogObjectHeader(ZRCatalog::SaveArchiveVersion(), &file,
                                                     Entity(name.c_str()), model.get());
            ASSERT_TRUE(file.FileHeader(header)) << name;
        }
        ASSERT_TRUE(file.Save()) << path;
    }

    static void MakeFolder(const std::string& path) { std::filesystem::create_directories(path); }
    static void Touch(const std::string& path) { std::ofstream(path, std::ios::binary) << "x"; }

    FakePreviewRenderer renderer;
    FakeOpener opener;
    std::unique_ptr<ZRModel> model;

private:
    static int Record(const char* text, UINT type)
    {
        Boxes().push_back({text, type});
        if (OnBox())
            OnBox()();
        return Answer();
    }

    std::unique_ptr<SettingsStore> m_store;
    zr::MessageBoxHandler m_previousBox = nullptr;
    ZRCatalogPreviewRenderer* m_previousRenderer = nullptr;
    ZRAttachmentOpener* m_previousOpener = nullptr;
};

} // namespace zr::test
