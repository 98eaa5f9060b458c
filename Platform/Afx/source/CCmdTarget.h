// CCmdTarget: the framework's base of every object that receives messages and commands.
#pragma once

#include "AfxTypes.h"
#include "CObject.h"

class CCmdTarget;
class CCmdUI;

// Notification codes of command routing: a command (menu item, button, accelerator) and the
// query of a command's user-interface state, whose extra pointer is the CCmdUI to fill.
#define CN_COMMAND 0
#define CN_UPDATE_COMMAND_UI (-1)

// One handler of a message map: the message number, for WM_COMMAND the notification code and
// the range of control ids it answers, and the call that unpacks the parameters for the
// handler.
struct AFX_MSGMAP_ENTRY
{
    UINT nMessage;
    UINT nCode;
    UINT nID;
    UINT nLastID;
    LRESULT (*pfn)(CCmdTarget* target, WPARAM wParam, LPARAM lParam);
};

// What a handler-exists query of OnCmdMsg gives back: the object whose map holds the handler
// and its entry.
struct AFX_CMDHANDLERINFO
{
    CCmdTarget* pTarget = nullptr;
    const AFX_MSGMAP_ENTRY* pEntry = nullptr;
};

// A class's message map: its own entries (ended by one with a null call) and the way to its
// base class's map, which is searched when the class has no handler.
struct AFX_MSGMAP
{
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// The common base of windows, threads, documents and the application: it owns the message map
// that windows consult before the default handling, and takes part in command routing.
//
// Command routing: a command id with a notification code travels through OnCmdMsg of a chain
// of targets (a frame asks its active view, which asks its document, then the frame itself,
// then the application); the first target whose map holds a WM_COMMAND entry for the code and
// id handles it. Entries of WM_COMMAND answer whether they handled the command (ON_COMMAND_EX
// may decline and let the routing go on). The same routing answers whether a handler exists
// without running it (a non-null handler information) and fills in command-state queries
// (code CN_UPDATE_COMMAND_UI with a CCmdUI): see CCmdUI::DoUpdate.
class PLATFORM_AFX_API CCmdTarget : public CObject
{
    DECLARE_DYNAMIC(CCmdTarget)

public:
    CCmdTarget();
    ~CCmdTarget() override;

    // The handler of a message in this object's map or the maps of its base classes, nearest
    // class first; null when none handles it. Codes and ids matter for WM_COMMAND and for
    // WM_NOTIFY (the notification code and the sender's control id; an ON_MESSAGE entry of
    // WM_NOTIFY takes them all).
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT nMessage, UINT nCode, UINT nID) const;

    // The map of this object's class.
    virtual const AFX_MSGMAP* GetMessageMap() const;

    // Routes a command (nCode CN_COMMAND or a control's notification code, pExtra unused) or
    // a command-state query (CN_UPDATE_COMMAND_UI, pExtra the CCmdUI) to this object's map.
    // With pHandlerInfo, nothing runs: the answer says whether a handler exists, and
    // pHandlerInfo names it. TRUE when handled (or found).
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

protected:
    // The map of this class: no entries and no base.
    static const AFX_MSGMAP* GetThisMessageMap();
};

// In a class declaration: the class has a message map of its own (BEGIN_MESSAGE_MAP).
#define DECLARE_MESSAGE_MAP()                                                                      \
protected:                                                                                         \
    static const AFX_MSGMAP* GetThisMessageMap();                                                  \
    const AFX_MSGMAP* GetMessageMap() const override;

// In the class's source: the entries between BEGIN_MESSAGE_MAP and END_MESSAGE_MAP are
// searched before those of the base class's map.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                     \
    const AFX_MSGMAP* theClass::GetMessageMap() const                                              \
    {                                                                                              \
        return GetThisMessageMap();                                                                \
    }                                                                                              \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                                                \
    {                                                                                              \
        using ThisClass [[maybe_unused]] = theClass;                                               \
        using TheBaseClass = baseClass;                                                            \
        static const AFX_MSGMAP_ENTRY messageEntries[] = {

#define END_MESSAGE_MAP()                                                                          \
    {                                                                                              \
        0, 0, 0, 0, nullptr                                                                        \
    }                                                                                              \
    }                                                                                              \
    ;                                                                                              \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &messageEntries[0]};   \
    return &messageMap;                                                                            \
    }

// A handler LRESULT memberFxn(WPARAM, LPARAM) of a message number (user messages and the like).
#define ON_MESSAGE(message, memberFxn)                                                             \
    {(message), 0, 0, 0, [](CCmdTarget* target, WPARAM wParam, LPARAM lParam) -> LRESULT {         \
         return (static_cast<ThisClass*>(target)->*(memberFxn))(wParam, lParam);                   \
     }},

// Entries of WM_COMMAND are called with the id in the low and the code in the high word of
// wParam and the routing's extra pointer in lParam; they answer non-zero when they handled it.

// A handler void memberFxn() of WM_COMMAND with a notification code from a control id.
#define ON_CONTROL(code, id, memberFxn)                                                            \
    {0x0111, UINT(code), (id), (id),                                                               \
     [](CCmdTarget* target, WPARAM, LPARAM) -> LRESULT                                             \
     {                                                                                             \
         (static_cast<ThisClass*>(target)->*(memberFxn))();                                        \
         return 1;                                                                                 \
     }},

// A handler void memberFxn() of a menu or button command id.
#define ON_COMMAND(id, memberFxn) ON_CONTROL(CN_COMMAND, id, memberFxn)

// A handler void memberFxn(UINT id) of the commands id..idLast (buttons and menu items).
#define ON_COMMAND_RANGE(id, idLast, memberFxn)                                                    \
    {0x0111, CN_COMMAND, (id), (idLast),                                                           \
     [](CCmdTarget* target, WPARAM wParam, LPARAM) -> LRESULT                                      \
     {                                                                                             \
         (static_cast<ThisClass*>(target)->*(memberFxn))(static_cast<UINT>(wParam & 0xFFFF));      \
         return 1;                                                                                 \
     }},

// A handler BOOL memberFxn(UINT id) of a command id; FALSE lets the routing go on to the
// next target.
#define ON_COMMAND_EX(id, memberFxn)                                                               \
    {0x0111, CN_COMMAND, (id), (id),                                                               \
     [](CCmdTarget* target, WPARAM wParam, LPARAM) -> LRESULT                                      \
     {                                                                                             \
         return (static_cast<ThisClass*>(target)->*(memberFxn))(                                   \
                    static_cast<UINT>(wParam & 0xFFFF))                                            \
                    ? 1                                                                            \
                    : 0;                                                                           \
     }},

// A handler void memberFxn(CCmdUI* pCmdUI) that sets the state of the command's items; it
// ends the routing unless it calls pCmdUI->ContinueRouting() (the class includes CCmdUI.h).
#define ON_UPDATE_COMMAND_UI(id, memberFxn) ON_UPDATE_COMMAND_UI_RANGE(id, id, memberFxn)

// The same for the commands id..idLast (pCmdUI->m_nID says which).
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn)                                          \
    {0x0111, UINT(CN_UPDATE_COMMAND_UI), (id), (idLast),                                           \
     [](CCmdTarget* target, WPARAM, LPARAM lParam) -> LRESULT                                      \
     {                                                                                             \
         CCmdUI* cmdUI = reinterpret_cast<CCmdUI*>(lParam);                                        \
         (static_cast<ThisClass*>(target)->*(memberFxn))(cmdUI);                                   \
         return cmdUI->m_bContinueRouting ? 0 : 1;                                                 \
     }},
