// Scope: user messages - remembered answers and flags in the settings, the text handed to the
// message service, the headless answer, and the button and command rules of the dialog.
#include "ZRMessage.h"

#include "RegistryInfo.h"
#include "TestRegistryStore.h"
#include "ZRAppInfo.h"
#include "ZRResourceTable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
const zr::StringResource kTexts[] = {
    {59001, "Wand %d von %s entfernen?"},
    {59002, "Schon %s"},
    {59003, "Eigene"},
};
const zr::StringTableRegistration kTable("ZRMessageTest", kTexts, 3);

// Answers with a fixed result and records what it was asked to show.
class FakeService : public zr::MessageService
{
public:
    zr::MessageAnswer Show(const zr::MessageRequest& request) override
    {
        requests.push_back(request);
        return next;
    }
    std::vector<zr::MessageRequest> requests;
    zr::MessageAnswer next;
};

class MessageTest : public zr::test::RegistryStoreTest
{
protected:
    void SetUp() override
    {
        RegistryStoreTest::SetUp();
        m_previous = zr::SetMessageService(&m_service);
    }

    void TearDown() override
    {
        zr::SetMessageService(m_previous);
        RegistryStoreTest::TearDown();
    }

    static std::string Key(unsigned number)
    {
        return "Velmora\\Settings\\UserMessages\\Default\\" + std::to_string(number);
    }

    static int ReadInt(unsigned number, const char* value, int missing = -1)
    {
        RegistryInfo registry;
        int result = missing;
        registry.GetValue(Key(number).c_str(), value, result, missing, false);
        return result;
    }

    static void WriteInt(unsigned number, const char* value, int data)
    {
        RegistryInfo registry;
        registry.SetValue(Key(number).c_str(), value, data);
    }

    FakeService m_service;
    zr::MessageService* m_previous = nullptr;
};
} // namespace

TEST_F(MessageTest, KeyOfTheApplicationsMessages)
{
    EXPECT_STREQ("Default", (const char*)ZRMessage::GetModuleString(nullptr));
    // A library is named as on Windows: libZRKernel.so stands for ZRKernel.dll.
    EXPECT_STREQ("ZRKernel", (const char*)ZRMessage::GetModuleString(
                                 zr::ModuleFromAddress(reinterpret_cast<const void*>(&AppInfo))));
    EXPECT_STREQ("ZRKernelTests",
                 (const char*)ZRMessage::GetModuleString(GetModuleHandle(nullptr)));
    EXPECT_STREQ("Velmora\\Settings\\UserMessages\\Default\\42",
                 (const char*)ZRMessage::GetKeyString(nullptr, 42));
}

TEST_F(MessageTest, SwitchedOffMessageAnswersWithoutShowing)
{
    WriteInt(5, "FlagValue", 1);
    WriteInt(5, "ReturnValue", 7);
    ZRMessage message(5, 59001, 6);
    EXPECT_FALSE(message.IsMessageOn());
    EXPECT_EQ(7, message.ShowMessage(4, 3, "A"));
    EXPECT_TRUE(m_service.requests.empty());
    EXPECT_EQ(-1, ReadInt(5, "MessageID"));
}

TEST_F(MessageTest, ShowingWritesIdAndTextAndHandsOverTheFormattedMessage)
{
    m_service.next = {7, false};
    ZRMessage message(6, 59001, 1, 0, 77);
    message.SetButtonText(1, "Nie");
    message.SetButtonText(3, "ignored");
    message.SetAutoCloseTime(3, 2);
    EXPECT_EQ(7, message.ShowMessage(0x24, 3, "Haus"));

    ASSERT_EQ(1u, m_service.requests.size());
    const zr::MessageRequest& shown = m_service.requests[0];
    EXPECT_STREQ("Wand 3 von Haus entfernen?", (const char*)shown.text);
    EXPECT_EQ(0x24u, shown.style);
    EXPECT_EQ(77u, shown.helpId);
    EXPECT_EQ(3u, shown.autoCloseSeconds);
    EXPECT_EQ(2u, shown.autoCloseAnswer);
    EXPECT_STREQ("", (const char*)shown.buttonTexts[0]);
    EXPECT_STREQ("Nie", (const char*)shown.buttonTexts[1]);
    EXPECT_STREQ("", (const char*)shown.buttonTexts[2]);

    EXPECT_EQ(59001, ReadInt(6, "MessageID"));
    RegistryInfo registry;
    CString text;
    registry.GetValue(Key(6).c_str(), "MessageText", text, "", false);
    EXPECT_STREQ("Wand %d von %s entfernen?", (const char*)text);
    // Not switched off: nothing remembered, the message shows again.
    EXPECT_EQ(-1, ReadInt(6, "FlagValue"));
    EXPECT_EQ(-1, ReadInt(6, "ReturnValue"));
    EXPECT_TRUE(message.IsMessageOn());
}

TEST_F(MessageTest, SwitchingOffRemembersTheAnswer)
{
    m_service.next = {6, true};
    {
        ZRMessage message(8, 59002, 7);
        EXPECT_EQ(6, message.ShowMessage(4, "x"));
        EXPECT_FALSE(message.IsMessageOn());
    }
    EXPECT_EQ(1, ReadInt(8, "FlagValue") & 1);
    EXPECT_EQ(6, ReadInt(8, "ReturnValue"));

    ZRMessage again(8, 59002, 7);
    EXPECT_EQ(6, again.ShowMessage(4, "x"));
    EXPECT_EQ(1u, m_service.requests.size());

    ZRMessage::RemoveMessageEntry(8, nullptr);
    ZRMessage shownAgain(8, 59002, 7);
    EXPECT_TRUE(shownAgain.IsMessageOn());
}

TEST_F(MessageTest, NoReturnValueFlagNeitherReadsNorWritesTheAnswer)
{
    WriteInt(9, "ReturnValue", 2);
    m_service.next = {6, true};
    ZRMessage message(9, 59002, 7, 0, 0, ZRMessage::FLAG_NO_RETVAL);
    EXPECT_EQ(6, message.ShowMessage(4, "y"));
    EXPECT_EQ(2, ReadInt(9, "ReturnValue")); // untouched
    EXPECT_EQ(0x10001, ReadInt(9, "FlagValue"));

    // Switched off now, and the stored 2 is not read: the default answer is given.
    ZRMessage later(9, 59002, 7, 0, 0, ZRMessage::FLAG_NO_RETVAL);
    EXPECT_EQ(7, later.ShowMessage(4, "y"));
}

TEST_F(MessageTest, OneTimeMessageShowsOncePerObject)
{
    m_service.next = {1, false};
    ZRMessage message(10, 59002, 4, 0, 0, ZRMessage::FLAG_ONETIME);
    EXPECT_EQ(1, message.ShowMessage(0, "a"));
    m_service.next = {2, false};
    EXPECT_EQ(1, message.ShowMessage(0, "a"));
    EXPECT_EQ(1u, m_service.requests.size());
    EXPECT_EQ(-1, ReadInt(10, "FlagValue")); // nothing written

    ZRMessage other(10, 59002, 4, 0, 0, ZRMessage::FLAG_ONETIME);
    EXPECT_EQ(2, other.ShowMessage(0, "a"));
}

TEST_F(MessageTest, OverlongTextIsShownEmpty)
{
    const std::string longText(1200, 'z');
    ZRMessage message(11, 59002);
    message.ShowMessage(0, longText.c_str());
    ASSERT_EQ(1u, m_service.requests.size());
    EXPECT_STREQ("", (const char*)m_service.requests[0].text);
}

TEST_F(MessageTest, WithoutServiceTheStoredAnswerIsGiven)
{
    zr::SetMessageService(nullptr);
    ZRMessage message(12, 59001, 7);
    EXPECT_EQ(7, message.ShowMessage(0x34, 1, "b"));
    EXPECT_EQ(59001, ReadInt(12, "MessageID"));
    EXPECT_TRUE(message.IsMessageOn());
}

TEST(MessageDialogRules, ButtonsByStyle)
{
    struct Case
    {
        unsigned style;
        int commands[3];
        unsigned texts[3];
    };
    const Case cases[] = {
        {0, {1, 0, 0}, {3474, 0, 0}},       {1, {1, 2, 0}, {3474, 3419, 0}},
        {2, {3, 4, 5}, {3403, 3486, 3445}}, {3, {6, 7, 2}, {3514, 3468, 3419}},
        {0x24, {6, 7, 0}, {3514, 3468, 0}}, {5, {4, 2, 0}, {3486, 3419, 0}},
        {9, {1, 0, 0}, {3474, 0, 0}},
    };
    for (const Case& c : cases)
    {
        zr::MessageButton buttons[3];
        zr::GetMessageButtons(c.style, buttons);
        for (int i = 0; i < 3; ++i)
        {
            EXPECT_EQ(c.commands[i] != 0, buttons[i].visible) << c.style << " button " << i;
            EXPECT_EQ(c.commands[i], buttons[i].command) << c.style << " button " << i;
            EXPECT_EQ(c.texts[i], buttons[i].textId) << c.style << " button " << i;
        }
    }
}

TEST(MessageDialogRules, EnterAndEscapeByStyle)
{
    struct Case
    {
        unsigned style;
        int enter;
        int escape;
    };
    const Case cases[] = {{0, 1, 1}, {1, 1, 2}, {2, 4, 5}, {3, 6, 2},
                          {4, 6, 7}, {5, 4, 2}, {7, 1, 1}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.enter, zr::MapMessageCommand(c.style, 1)) << c.style;
        EXPECT_EQ(c.escape, zr::MapMessageCommand(c.style, 2)) << c.style;
    }
    EXPECT_EQ(7, zr::MapMessageCommand(4, 7)); // a button's own command stays
    EXPECT_EQ(zr::MessageIcon::Exclamation, zr::GetMessageIcon(0x34));
    EXPECT_EQ(zr::MessageIcon::Hand, zr::GetMessageIcon(0x10));
    EXPECT_EQ(zr::MessageIcon::None, zr::GetMessageIcon(0x50));
}

TEST(MessageDialogRules, CountdownClosesAfterItsSeconds)
{
    zr::MessageCountdown countdown(3, 1);
    EXPECT_TRUE(countdown.IsRunning());
    std::vector<unsigned> captions;
    int ticks = 0;
    for (;;)
    {
        ++ticks;
        if (countdown.Tick())
            break;
        captions.push_back(countdown.SecondsLeft());
    }
    EXPECT_EQ(3, ticks);
    EXPECT_EQ((std::vector<unsigned>{2, 1}), captions);
    EXPECT_EQ(1, countdown.Answer());

    zr::MessageCountdown none(0, 1);
    EXPECT_FALSE(none.IsRunning());
    EXPECT_FALSE(none.Tick());
}
