// User messages: remembered answers, the text, and the hand-over to the message service.
#include "ZRMessage.h"

#include "RegistryInfo.h"
#include "ZRLogManager.h"
#include "ZRResourceTable.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

namespace
{
const char* const kMessagesKey = "Velmora\\Settings\\UserMessages";
constexpr int kTextSize = 1000;

std::atomic<zr::MessageService*> g_service{nullptr};
std::atomic<zr::MessageService*> g_defaultService{nullptr};

// A message's text comes from its own library's table when it has one there; otherwise
// through all loaded modules, the program's first.
ZRString LoadText(unsigned int id, const char* module = nullptr)
{
    std::string text;
    if (!zr::FindModuleStringResource(module, id, text) && !zr::FindStringResource(id, text))
        return ZRString();
    return ZRString(text.c_str());
}

// Without a window the message goes to the log, at the level its icon suggests.
ELogMessage LevelOf(unsigned int style)
{
    switch (zr::GetMessageIcon(style))
    {
    case zr::MessageIcon::Hand:
        return ZRLOG_ERROR;
    case zr::MessageIcon::Exclamation:
        return ZRLOG_WARNING;
    default:
        return ZRLOG_INFO;
    }
}
} // namespace

ZRMessage::ZRMessage(unsigned int message, unsigned int textId, int defaultAnswer,
                     unsigned int captionId, unsigned int helpId, LONG flags, HINSTANCE module,
                     CDialog* dialog)
    : m_hModule(module), m_nTextId(textId), m_nHelpId(helpId), m_nCaptionId(captionId),
      m_nReturnValue(defaultAnswer), m_lFlags(flags), m_strKey(GetKeyString(module, message)),
      m_pDialog(dialog)
{
    RegistryInfo registry;
    if (StoreRetVal())
    {
        int answer = m_nReturnValue;
        registry.GetValue(m_strKey, "ReturnValue", answer, answer, false);
        m_nReturnValue = answer;
    }
    int stored = m_lFlags;
    registry.GetValue(m_strKey, "FlagValue", stored, stored, false);
    m_lFlags = stored;
}

ZRMessage::ZRMessage(const ZRMessage& other) = default;
ZRMessage& ZRMessage::operator=(const ZRMessage& other) = default;
ZRMessage::~ZRMessage() = default;

int ZRMessage::ShowMessage(unsigned int style, ...)
{
    if (!IsMessageOn())
        return m_nReturnValue;

    RegistryInfo registry;
    registry.SetValue(m_strKey, "MessageID", static_cast<int>(m_nTextId));
    const ZRString moduleName = m_hModule ? GetModuleString(m_hModule) : ZRString();
    const ZRString unformatted =
        LoadText(m_nTextId, moduleName.IsEmpty() ? nullptr : (const char*)moduleName);
    registry.SetValue(m_strKey, "MessageText", CString(unformatted));

    char text[kTextSize] = "";
    va_list args;
    va_start(args, style);
    const int length = std::vsnprintf(text, sizeof text, unformatted, args);
    va_end(args);
    if (length < 0 || length >= kTextSize)
        text[0] = '\0';

    zr::MessageRequest request;
    request.style = style;
    request.text = text;
    request.helpId = m_nHelpId;
    request.captionId = m_nCaptionId;
    request.autoCloseSeconds = m_nAutoCloseSeconds;
    request.autoCloseAnswer = m_nAutoCloseAnswer;
    for (int i = 0; i < 3; ++i)
        request.buttonTexts[i] = m_strButtons[i];
    request.customDialog = m_pDialog;

    int answer = m_nReturnValue;
    zr::MessageService* service = zr::GetMessageService();
    if (service == nullptr)
        service = g_defaultService.load();
    if (service != nullptr && service->CanShow())
    {
        const zr::MessageAnswer result = service->Show(request);
        answer = result.answer;
        if (result.switchOff)
        {
            PutMessageOff();
            registry.SetValue(m_strKey, "FlagValue", static_cast<int>(m_lFlags));
            if (StoreRetVal())
                registry.SetValue(m_strKey, "ReturnValue", answer);
            m_nReturnValue = answer;
        }
    }
    else
    {
        // Nobody can see it: it is logged and answered as a switched-off message would be.
        ZRLogManager::Log(__FILE__, __LINE__, LevelOf(style), "Message %s: %s",
                          (const char*)m_strKey, text);
    }

    if (IsMessageOnetime())
    {
        PutMessageOff();
        m_nReturnValue = answer;
    }
    return answer;
}

void ZRMessage::SetButtonText(int button, const char* text)
{
    if (button < 0 || button > 2)
        return;
    m_strButtons[button] = text ? text : "";
}

void ZRMessage::SetButtonText(int button, unsigned int textId)
{
    if (button < 0 || button > 2)
        return;
    m_strButtons[button] = LoadText(textId);
}

void ZRMessage::SetAutoCloseTime(unsigned int seconds, unsigned int answer)
{
    m_nAutoCloseSeconds = seconds;
    m_nAutoCloseAnswer = answer;
}

bool ZRMessage::IsMessageOn() const
{
    return (m_lFlags & FLAG_OFF) == 0;
}

void ZRMessage::PutMessageOff()
{
    m_lFlags |= FLAG_OFF;
}

bool ZRMessage::IsMessageOnetime() const
{
    return (m_lFlags & FLAG_ONETIME) != 0;
}

bool ZRMessage::StoreRetVal() const
{
    return (m_lFlags & FLAG_NO_RETVAL) == 0;
}

ZRString ZRMessage::GetModuleString(HINSTANCE module)
{
    if (module == nullptr)
        return ZRString("Default");
    char path[1024] = "";
    if (GetModuleFileName(module, path, sizeof path) == 0)
        return ZRString("Default");
    const char* name = path;
    for (const char* p = path; *p; ++p)
    {
        if (*p == '/' || *p == '\\')
            name = p + 1;
    }
    // Libraries keep their Windows names in the settings: "libZRWall8.so" stands for
    // "ZRWall8.dll", whose messages live under "ZRWall8".
    std::string result = name;
    if (result.size() > 3 && result.compare(0, 3, "lib") == 0 &&
        result.find(".so") != std::string::npos)
        result.erase(0, 3);
    const size_t dot = result.find('.');
    if (dot != std::string::npos)
        result.erase(dot);
    return ZRString(result.c_str());
}

ZRString ZRMessage::GetKeyString(HINSTANCE module, unsigned int message)
{
    char key[512];
    std::snprintf(key, sizeof key, "%s\\%s\\%ld", kMessagesKey,
                  (const char*)GetModuleString(module), static_cast<long>(message));
    return ZRString(key);
}

void ZRMessage::RemoveMessageEntry(unsigned int message, HINSTANCE module)
{
    RegistryInfo registry;
    registry.DeleteKey(GetKeyString(module, message), true);
}

namespace zr
{
MessageService::~MessageService() = default;

MessageService* SetMessageService(MessageService* service)
{
    return g_service.exchange(service);
}

MessageService* GetMessageService()
{
    return g_service.load();
}

MessageService* SetDefaultMessageService(MessageService* service)
{
    return g_defaultService.exchange(service);
}

void GetMessageButtons(unsigned int style, MessageButton buttons[3])
{
    enum : unsigned
    {
        kAbort = 3403,
        kCancel = 3419,
        kIgnore = 3445,
        kNo = 3468,
        kOk = 3474,
        kRetry = 3486,
        kYes = 3514
    };
    struct Row
    {
        int command[3];
        unsigned text[3];
    };
    static const Row rows[] = {
        {{1, 0, 0}, {kOk, 0, 0}},
        {{1, 2, 0}, {kOk, kCancel, 0}},
        {{3, 4, 5}, {kAbort, kRetry, kIgnore}},
        {{6, 7, 2}, {kYes, kNo, kCancel}},
        {{6, 7, 0}, {kYes, kNo, 0}},
        {{4, 2, 0}, {kRetry, kCancel, 0}},
    };
    const unsigned kind = style & 0xF;
    const Row& row = rows[kind <= 5 ? kind : 0];
    for (int i = 0; i < 3; ++i)
    {
        buttons[i].visible = row.command[i] != 0;
        buttons[i].command = row.command[i];
        buttons[i].textId = row.text[i];
    }
}

int MapMessageCommand(unsigned int style, int command)
{
    if (command != 1 && command != 2)
        return command;
    const bool enter = command == 1;
    switch (style & 0xF)
    {
    case 1:
        return command;
    case 2:
        return enter ? 4 : 5;
    case 3:
        return enter ? 6 : 2;
    case 4:
        return enter ? 6 : 7;
    case 5:
        return enter ? 4 : 2;
    default:
        return 1;
    }
}

bool MessageCountdown::Tick()
{
    if (m_seconds == 0)
        return false;
    return --m_seconds == 0;
}

MessageIcon GetMessageIcon(unsigned int style)
{
    switch (style & 0xF0)
    {
    case 0x10:
        return MessageIcon::Hand;
    case 0x20:
        return MessageIcon::Question;
    case 0x30:
        return MessageIcon::Exclamation;
    case 0x40:
        return MessageIcon::Asterisk;
    default:
        return MessageIcon::None;
    }
}
} // namespace zr
