// Scope: how model code reaches a wait dialog: the installed service first, and without one
// that can show anything a dialog that shows nothing and is never cancelled.
#include "ZRWaitDialogService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
class RecordingService : public zr::WaitDialogService
{
public:
    struct Dialog : public zr::WaitDialog
    {
        explicit Dialog(RecordingService& service) : service(service) {}
        void SetMessageText(const char* text) override { service.calls.push_back(text); }
        void SetProgressRange(int, int) override {}
        void SetProgressPos(int) override {}
        int Pump() override { return 1; }
        RecordingService& service;
    };
    bool CanShow() const override { return canShow; }
    std::unique_ptr<zr::WaitDialog> Open(const char* text, bool showCancel, int* cancelFlag,
                                         CWnd*) override
    {
        calls.push_back(std::string("open ") + text + (showCancel ? " cancel" : ""));
        if (cancelFlag)
            *cancelFlag = 0;
        return std::make_unique<Dialog>(*this);
    }
    bool canShow = true;
    std::vector<std::string> calls;
};
} // namespace

TEST(ZRWaitDialogService, InstalledServiceOpensTheDialogElseNothingShows)
{
    RecordingService service;
    zr::WaitDialogService* previous = zr::SetWaitDialogService(&service);
    int flag = 7;
    zr::OpenWaitDialog("Working", true, &flag, nullptr)->SetMessageText("step");
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(service.calls, (std::vector<std::string>{"open Working cancel", "step"}));

    // A service that cannot show now is passed over; the silent dialog is never cancelled.
    service.canShow = false;
    service.calls.clear();
    flag = 7;
    std::unique_ptr<zr::WaitDialog> silent = zr::OpenWaitDialog("Working", true, &flag, nullptr);
    ASSERT_NE(silent, nullptr);
    silent->SetProgressRange(0, 3);
    silent->SetProgressPos(1);
    EXPECT_EQ(silent->Pump(), 1);
    EXPECT_EQ(flag, 0);
    EXPECT_TRUE(service.calls.empty());
    EXPECT_EQ(zr::SetWaitDialogService(previous), &service);
}
