// ZRProgressBar: progress of a long operation in the main frame's status bar, through window
// messages to the main window, with the parameter record the messages carry.
#pragma once

#include "MsgTypes.h"
#include "ZRKernelExport.h"
#include "ZRString.h"

// Messages to the main window. wParam: create and set the address of a ZRProgressBarParams,
// step a number of steps, can-re-throw the address of a bool the handler sets, enable 1 or 0;
// is-enabled answers 1 or 0.
#define ZR_WM_PROGRESSBAR_CREATE (WM_USER + 10)
#define ZR_WM_PROGRESSBAR_SET (WM_USER + 11)
#define ZR_WM_PROGRESSBAR_GET (WM_USER + 12)
#define ZR_WM_PROGRESSBAR_STEP (WM_USER + 13)
#define ZR_WM_PROGRESSBAR_DESTROY (WM_USER + 14)
#define ZR_WM_PROGRESSBAR_CANRETHROW (WM_USER + 15)
#define ZR_WM_PROGRESSBAR_ENABLE (WM_USER + 16)
#define ZR_WM_PROGRESSBAR_ISENABLED (WM_USER + 17)

// Bits of ZRProgressBarParams::mask: which fields a request carries.
enum ZRProgressBarMask : unsigned
{
    ZRPB_RANGE = 0x001,
    ZRPB_STEPS = 0x002,
    ZRPB_POS = 0x004,
    ZRPB_TEXT = 0x008,
    ZRPB_FLAG1 = 0x010,         // the first creation flag (the level can be cancelled)
    ZRPB_CANCELFLAG = 0x020,    // cancelFlagAddress is to receive the cancel flag's address
    ZRPB_FLAG2 = 0x040,         // the second creation flag (any input cancels)
    ZRPB_TEXTSIZE = 0x080,      // the text is the width template of the text field
    ZRPB_EXPANDTEXTSIZE = 0x100 // the same, only when longer than the template now
};

// The record passed by address with the create, set and get messages. It stays in the
// process: the fields keep their order and defaults, not a byte layout.
struct ZRProgressBarParams
{
    unsigned mask = 0;
    double rangeMin = 0.0;
    double rangeMax = 1.0;
    int steps = 100;
    int pos = 0;
    ZRString text;
    bool flag1 = false;
    bool flag2 = false;
    // The span of the whole bar that a nested level covers; the main window fills it in.
    double absoluteStart = 0.0;
    double absoluteEnd = 1.0;
    // Where the main window stores the address of its cancel flag; may be null.
    const bool** cancelFlagAddress = nullptr;
    int reserved = 0;
};

// One progress level in the main window. It owns no window: every call sends a message to
// the current thread's main window, and does nothing when there is none.
class ZRKERNEL_API ZRProgressBar
{
public:
    // A bar that was never created: it sends nothing.
    ZRProgressBar();
    ZRProgressBar(const ZRString& text, int steps = 100, double min = 0.0, double max = 1.0,
                  bool flag1 = false, bool flag2 = false);
    // The text is the string resource textId; 0xFFFFFFFF gives an empty text.
    ZRProgressBar(unsigned textId, int steps = 100, double min = 0.0, double max = 1.0,
                  bool flag1 = false, bool flag2 = false);
    // A copy reads the same cancel flag but does not own the level: only the original closes
    // it.
    ZRProgressBar(const ZRProgressBar& other);
    ZRProgressBar& operator=(const ZRProgressBar&) = delete;
    // Sends the destroy message when the bar was created and a main window exists.
    virtual ~ZRProgressBar();

    // Opens the level: sends the create message (mask 0x7B) when a main window exists.
    void Create(const ZRString& text, int steps, double min, double max, bool flag1, bool flag2);

    void SetRange(double min, double max);
    void SetSteps(int steps);
    void SetPos(int pos);
    void SetText(const ZRString& text);
    void SetText(unsigned textId);
    void SetTextSize(const ZRString& text);
    void SetTextSize(unsigned textId);
    void ExpandTextSize(const ZRString& text);
    void ExpandTextSize(unsigned textId);
    void Step(int n);

    // The main window's cancel flag, read without a message; false without one.
    bool IsCanceled() const;
    // Asks the main window whether an enclosing level may be cancelled too; false when the bar
    // was not created.
    bool CanReThrow();

    // Switches the main window's progress display on or off (whether or not a bar exists).
    static void Enable(bool enable);
    // Whether the display is on; false without a main window.
    static bool IsEnabled();

private:
    void SendSet(ZRProgressBarParams& params);
    // Sends one of the text settings (mask ZRPB_TEXT, ZRPB_TEXTSIZE or ZRPB_EXPANDTEXTSIZE).
    void SendText(unsigned mask, const ZRString& text);

    const bool* m_pCancelFlag = nullptr;
    bool m_bCreated = false;
};
