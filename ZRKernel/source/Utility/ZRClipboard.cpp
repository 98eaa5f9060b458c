// The installed clipboard service.
#include "ZRClipboard.h"

#include <atomic>

namespace zr
{
namespace
{
std::atomic<ClipboardService*> g_service{nullptr};
} // namespace

ClipboardService::~ClipboardService() = default;

bool ClipboardService::SetBitmap(const unsigned char*, std::size_t)
{
    return false;
}

bool ClipboardService::GetBitmap(std::vector<unsigned char>&)
{
    return false;
}

ClipboardService* SetClipboardService(ClipboardService* service)
{
    return g_service.exchange(service, std::memory_order_acq_rel);
}

ClipboardService* GetClipboardService()
{
    return g_service.load(std::memory_order_acquire);
}

} // namespace zr
