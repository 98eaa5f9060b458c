// User messages: texts from string resources shown in the message dialog, with an answer that
// the user can make permanent by switching the message off.
#pragma once

#include "AfxTypes.h"
#include "WinModules.h"
#include "ZRKernelExport.h"
#include "ZRString.h"

class CDialog;

// A message of one library, identified by its number. Its settings key (below
// "Velmora\Settings\UserMessages", then the library name and the number) remembers that the user
// switched it off ("FlagValue" bit 0) and the answer to give instead ("ReturnValue").
class ZRKERNEL_API ZRMessage
{
public:
    // Flag bits.
    enum
    {
        FLAG_OFF = 0x1,          // switched off: ShowMessage answers at once
        FLAG_ONETIME = 0x2,      // shown at most once by this object
        FLAG_NO_RETVAL = 0x10000 // the answer is neither read from nor kept in the settings
    };

    // Message number, text resource, default answer, caption resource (0: the application's
    // name), help id, flags, module whose resources hold the text (null: the application's),
    // a dialog to show in place of the standard one. Reads the remembered flags and answer.
    ZRMessage(unsigned int message, unsigned int textId, int defaultAnswer = 1,
              unsigned int captionId = 0, unsigned int helpId = 0, LONG flags = 0,
              HINSTANCE module = nullptr, CDialog* dialog = nullptr);
    ZRMessage(const ZRMessage& other);
    ZRMessage& operator=(const ZRMessage& other);
    ~ZRMessage();

    // Shows the message (style: the message-box bits, low four the buttons, 0xF0 the icon,
    // 0x4000 the help control) with the text formatted by the arguments and returns the answer
    // (IDOK 1, IDCANCEL 2, IDABORT 3, IDRETRY 4, IDIGNORE 5, IDYES 6, IDNO 7). A switched-off
    // message returns its stored answer without showing anything.
    int ShowMessage(unsigned int style, ...);

    // Button 0, 1 or 2 shows this text (or that of the string resource) instead of its standard
    // text; other indices are ignored.
    void SetButtonText(int button, const char* text);
    void SetButtonText(int button, unsigned int textId);
    // Closes the dialog by itself after `seconds` with `answer`.
    void SetAutoCloseTime(unsigned int seconds, unsigned int answer);
    bool IsMessageOn() const;

    // The library name of a module: its file name without folder and from the first "." on;
    // "Default" for the application.
    static ZRString GetModuleString(HINSTANCE module);
    static ZRString GetKeyString(HINSTANCE module, unsigned int message);
    // Forgets what the user chose, so that the message shows again.
    static void RemoveMessageEntry(unsigned int message, HINSTANCE module);

private:
    void PutMessageOff();
    bool IsMessageOnetime() const;
    bool StoreRetVal() const;

    HINSTANCE m_hModule;
    unsigned int m_nTextId;
    unsigned int m_nHelpId;
    unsigned int m_nCaptionId;
    int m_nReturnValue;
    LONG m_lFlags;
    unsigned int m_nAutoCloseSeconds = 0;
    unsigned int m_nAutoCloseAnswer = 1;
    ZRString m_strKey;
    ZRString m_strButtons[3];
    CDialog* m_pDialog;
};

namespace zr
{
// What the message dialog shows. The dialog closes itself after `autoCloseSeconds` (when not 0)
// with `autoCloseAnswer`, counting the seconds down in its caption.
struct MessageRequest
{
    unsigned int style = 0;
    ZRString text; // formatted
    unsigned int helpId = 0;
    unsigned int captionId = 0; // 0: the application's name
    unsigned int autoCloseSeconds = 0;
    unsigned int autoCloseAnswer = 1;
    ZRString buttonTexts[3];         // empty: the standard text
    CDialog* customDialog = nullptr; // shown modally instead, its result is the answer
};

struct MessageAnswer
{
    int answer = 1;
    bool switchOff = false; // the user ticked "do not show again"
};

// Shows messages to the user. The kernel's window code provides the message dialog as the
// default service; an installed service replaces it (tests, programs without windows). When
// neither can show anything the kernel logs the message and gives the answer of a message that
// is not shown (its stored answer).
class ZRKERNEL_API MessageService
{
public:
    virtual ~MessageService();
    virtual MessageAnswer Show(const MessageRequest& request) = 0;
    // Whether the service can show a message now; the default service cannot without a
    // running window toolkit.
    virtual bool CanShow() const { return true; }
};

// Installs the service (null: none) and returns the previous one. Not owned.
ZRKERNEL_API MessageService* SetMessageService(MessageService* service);
ZRKERNEL_API MessageService* GetMessageService();
// The service used while none is installed (the window code's dialog); returns the previous.
ZRKERNEL_API MessageService* SetDefaultMessageService(MessageService* service);

// One button of the message dialog (controls 2683, 2684, 2685).
struct MessageButton
{
    bool visible = false;
    int command = 0;         // the answer the button gives
    unsigned int textId = 0; // string resource of its standard text
};

// The buttons for the low four bits of a style (0 OK, 1 OK/Cancel, 2 Abort/Retry/Ignore,
// 3 Yes/No/Cancel, 4 Yes/No, 5 Retry/Cancel; others as 0).
ZRKERNEL_API void GetMessageButtons(unsigned int style, MessageButton buttons[3]);
// The answer for a command of the dialog: Enter (1) and Escape (2) are mapped to the buttons of
// the style; the other commands are answers already.
ZRKERNEL_API int MapMessageCommand(unsigned int style, int command);

// The countdown of a message dialog that closes itself; `Tick` once a second. The caption shows
// string resource 3840 filled with `SecondsLeft` from the first tick on.
class ZRKERNEL_API MessageCountdown
{
public:
    MessageCountdown(unsigned int seconds, int answer) : m_seconds(seconds), m_answer(answer) {}
    bool IsRunning() const { return m_seconds > 0; }
    // Counts one second down; true when the dialog is to close now with `Answer`.
    bool Tick();
    unsigned int SecondsLeft() const { return m_seconds; }
    int Answer() const { return m_answer; }

private:
    unsigned int m_seconds;
    int m_answer;
};

enum class MessageIcon
{
    None,
    Hand,
    Question,
    Exclamation,
    Asterisk
};
ZRKERNEL_API MessageIcon GetMessageIcon(unsigned int style);
} // namespace zr
