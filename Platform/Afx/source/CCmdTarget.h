// CCmdTarget: the framework's base of every object that receives messages and commands.
#pragma once

#include "AfxTypes.h"
#include "CObject.h"

class CCmdTarget;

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

// A class's message map: its own entries (ended by one with a null call) and the way to its
// base class's map, which is searched when the class has no handler.
struct AFX_MSGMAP
{
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// The common base of windows, threads and the application: it owns the message map that
// windows consult before the default handling.
class PLATFORM_AFX_API CCmdTarget : public CObject
{
    DECLARE_DYNAMIC(CCmdTarget)

public:
    CCmdTarget();
    ~CCmdTarget() override;

    // The handler of a message in this object's map or the maps of its base classes, nearest
    // class first; null when none handles it. Codes and ids matter only for WM_COMMAND.
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT nMessage, UINT nCode, UINT nID) const;

    // The map of this object's class.
    virtual const AFX_MSGMAP* GetMessageMap() const;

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

// A handler void memberFxn() of WM_COMMAND with a notification code from a control id.
#define ON_CONTROL(code, id, memberFxn)                                                            \
    {0x0111, (code), (id), (id),                                                                   \
     [](CCmdTarget* target, WPARAM, LPARAM) -> LRESULT                                             \
     {                                                                                             \
         (static_cast<ThisClass*>(target)->*(memberFxn))();                                        \
         return 0;                                                                                 \
     }},

// A handler void memberFxn() of a menu or button command id.
#define ON_COMMAND(id, memberFxn) ON_CONTROL(0, id, memberFxn)
