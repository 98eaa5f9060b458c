// The installed wait dialog service and the dialog that shows nothing.
#include "ZRWaitDialogService.h"

#include <atomic>

namespace zr
{
namespace
{
std::atomic<WaitDialogService*> g_service{nullptr};
std::atomic<WaitDialogService*> g_defaultService{nullptr};

// Without a window the operation runs all the same; nobody can cancel it.
class SilentWaitDialog : public WaitDialog
{
public:
    void SetMessageText(const char*) override {}
    void SetProgressRange(int, int) override {}
    void SetProgressPos(int) override {}
    int Pump() override { return 1; }
};
} // namespace

WaitDialog::~WaitDialog() = default;

WaitDialogService::~WaitDialogService() = default;

WaitDialogService* SetWaitDialogService(WaitDialogService* service)
{
    return g_service.exchange(service, std::memory_order_acq_rel);
}

WaitDialogService* GetWaitDialogService()
{
    return g_service.load(std::memory_order_acquire);
}

WaitDialogService* SetDefaultWaitDialogService(WaitDialogService* service)
{
    return g_defaultService.exchange(service, std::memory_order_acq_rel);
}

std::unique_ptr<WaitDialog> OpenWaitDialog(const char* text, bool showCancel, int* cancelFlag,
                                           CWnd* parent)
{
    WaitDialogService* service = GetWaitDialogService();
    if (service == nullptr)
        service = g_defaultService.load(std::memory_order_acquire);
    if (service != nullptr && service->CanShow())
    {
        if (std::unique_ptr<WaitDialog> dialog =
                service->Open(text != nullptr ? text : "", showCancel, cancelFlag, parent))
            return dialog;
    }
    if (cancelFlag != nullptr)
        *cancelFlag = 0;
    return std::make_unique<SilentWaitDialog>();
}

} // namespace zr
