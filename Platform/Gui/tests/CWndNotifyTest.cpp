// Scope: WM_NOTIFY entries of message maps: ON_NOTIFY finds its handler by notification code and
// sender id (the handler's result is the answer), a base class's entry serves what the derived
// map lacks, and an ON_MESSAGE entry of WM_NOTIFY takes every notification.
#include "ControlTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
constexpr UINT kCodeA = 0u - 900u;
constexpr UINT kCodeB = 0u - 901u;

class NotifyBase : public CWnd
{
public:
    std::vector<std::string> seen;
    void OnBaseB(NMHDR* header, LRESULT* result)
    {
        seen.push_back("base B from " + std::to_string(header->idFrom));
        *result = 7;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(NotifyBase, CWnd)
ON_NOTIFY(kCodeB, 12, &NotifyBase::OnBaseB)
END_MESSAGE_MAP()

class NotifyTarget : public NotifyBase
{
public:
    void OnA12(NMHDR*, LRESULT* result)
    {
        seen.push_back("A from 12");
        *result = 1;
    }
    void OnA13(NMHDR*, LRESULT*) { seen.push_back("A from 13"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(NotifyTarget, NotifyBase)
ON_NOTIFY(kCodeA, 12, &NotifyTarget::OnA12)
ON_NOTIFY(kCodeA, 13, &NotifyTarget::OnA13)
END_MESSAGE_MAP()

class CatchAll : public CWnd
{
public:
    int count = 0;
    LRESULT OnNotifyAll(WPARAM, LPARAM)
    {
        ++count;
        return 5;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CatchAll, CWnd)
ON_MESSAGE(WM_NOTIFY, &CatchAll::OnNotifyAll)
END_MESSAGE_MAP()

LRESULT Send(CWnd& wnd, UINT code, UINT_PTR id)
{
    NMHDR header{nullptr, id, code};
    return wnd.WindowProc(WM_NOTIFY, WPARAM(id), reinterpret_cast<LPARAM>(&header));
}
} // namespace

TEST(CWndNotifyTest, EntriesAnswerByCodeAndSenderId)
{
    NotifyTarget target;
    EXPECT_EQ(Send(target, kCodeA, 12), 1);
    EXPECT_EQ(Send(target, kCodeA, 13), 0);
    EXPECT_EQ(Send(target, kCodeB, 12), 7);
    // No entry for this sender or code: the default handling answers.
    EXPECT_EQ(Send(target, kCodeA, 14), 0);
    EXPECT_EQ(Send(target, kCodeB, 13), 0);
    EXPECT_EQ(target.seen, (std::vector<std::string>{"A from 12", "A from 13", "base B from 12"}));
    EXPECT_EQ(target.FindMessageEntry(WM_NOTIFY, kCodeA, 14), nullptr);
}

TEST(CWndNotifyTest, MessageEntryOfWmNotifyTakesEveryNotification)
{
    CatchAll target;
    EXPECT_EQ(Send(target, kCodeA, 1), 5);
    EXPECT_EQ(Send(target, kCodeB, 99), 5);
    EXPECT_EQ(target.count, 2);
}
