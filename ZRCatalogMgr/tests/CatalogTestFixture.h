// Test helpers of the catalogue classes: a fixture with a private settings store, log and
// recorded message boxes, the fake host (user messages and wait dialogs), the fake preview
// renderer and attachment opener, and writers of small catalogue folders and ".pob" files.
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
#include "ZRMessage.h"
#include "ZRModel.h"
#include "ZRStreamFile.h"
#include "ZRWaitDialogService.h"
#include "ZRWinError.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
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

// The host of the user messages and wait dialogs: it answers every message with `answer` and
// sets a wait dialog's cancel flag once that dialog has made `cancelAfter` progress steps (never
// when negative), recording what it was shown.
class FakeHost : public zr::MessageService, public zr::WaitDialogService
{
public:
    struct Dialog : public zr::WaitDialog
    {
        Dialog(FakeHost& host, int* flag) : host(host), flag(flag) {}
        void SetMessageText(const char* text) override { host.waitTexts.emplace_back(text); }
        void SetProgressRange(int low, int high) override { host.range = {low, high}; }
        void SetProgressPos(int pos) override
        {
            host.positions.push_back(pos);
            if (flag && host.cancelAfter >= 0 && ++steps >= host.cancelAfter)
                *flag = 1;
        }
        int Pump() override { return 1; }
        FakeHost& host;
        int* flag;
        int steps = 0;
    };

    zr::MessageAnswer Show(const zr::MessageRequest& request) override
    {
        messages.push_back({std::string(static_cast<const char*>(request.text)), request.style});
        zr::MessageAnswer result;
        result.answer = answer;
        return result;
    }
    std::unique_ptr<zr::WaitDialog> Open(const char* text, bool showCancel, int* cancelFlag,
                                         CWnd*) override
    {
        ++dialogs;
        cancelButton = showCancel;
        waitTexts.emplace_back(text);
        if (cancelFlag)
            *cancelFlag = 0;
        return std::make_unique<Dialog>(*this, cancelFlag);
    }

    struct Message
    {
        std::string text;
        unsigned style;
    };
    int answer = IDOK;
    int cancelAfter = -1;
    std::vector<Message> messages;
    int dialogs = 0;
    bool cancelButton = false;
    std::vector<std::string> waitTexts;
    std::vector<int> positions;
    std::pair<int, int> range{0, 0};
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
        m_previousMessages = zr::SetMessageService(&host);
        m_previousWait = zr::SetWaitDialogService(&host);
        ZRCatalog::SetSaveCatalogVersion7(false);
        model = std::make_unique<ZRModel>();
        model->Initialize(nullptr);
        SetLastError(0);
    }
    void TearDown() override
    {
        model.reset();
        ZRCatalog::SetSaveCatalogVersion7(false);
        zr::SetWaitDialogService(m_previousWait);
        zr::SetMessageService(m_previousMessages);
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

    // An entity of the test model that belongs to a family (an empty group or index is left
    // unset).
    ZRGeoEntity* Member(const char* name, const char* group, const char* family, const char* index)
    {
        ZRGeoEntity* entity = Entity(name);
        if (*group)
            entity->SetFamilyGroup(group);
        entity->SetFamilyName(family);
        if (*index)
            entity->SetFamilyIndexName(index);
        return entity;
    }

    struct MemberSpec
    {
        const char* name;
        const char* group;
        const char* family;
        const char* index;
    };
    // Writes a catalogue file at `path` with one entry per member.
    void WriteMembers(const std::string& path, const std::vector<MemberSpec>& members)
    {
        TestCatalogFile file;
        file.Init("Fixture", path.c_str(), "", false, false, nullptr);
        for (const MemberSpec& m : members)
        {
            auto* header =
                new ZRCatalogObjectHeader(ZRCatalog::SaveArchiveVersion(), &file,
                                          Member(m.name, m.group, m.family, m.index), model.get());
            ASSERT_TRUE(file.FileHeader(header)) << m.name;
        }
        ASSERT_TRUE(file.Save()) << path;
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
    FakeHost host;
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
    zr::MessageService* m_previousMessages = nullptr;
    zr::WaitDialogService* m_previousWait = nullptr;
};

} // namespace zr::test
