// ZRAttachmentOpener: xdg-open with an argument vector, and the installed opener.
#include "ZRAttachmentOpener.h"

#include "ZRFileSystem.h"
#include "ZRLogManager.h"
#include "ZRProcess.h"
#include "ZRString.h"

#include <atomic>

namespace
{
constexpr const char* kDesktopOpener = "/usr/bin/xdg-open";
constexpr unsigned kOpenerSeconds = 30;

std::atomic<ZRAttachmentOpener*> s_opener{nullptr};
} // namespace

ZRAttachmentOpener::~ZRAttachmentOpener() = default;

bool ZRAttachmentOpener::Open(const ZRString& path)
{
    const std::string native = zr::NativePath(static_cast<const char*>(path));
    const zr::ProcessResult result =
        zr::RunProcess(kDesktopOpener, {"xdg-open", native}, kOpenerSeconds);
    if (result.outcome == zr::ProcessOutcome::Exited && result.status == 0)
        return true;
    ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_WARNING, "xdg-open did not open %s (status %d)",
                      native.c_str(), result.status);
    return false;
}

ZRAttachmentOpener& ZRAttachmentOpener::Get()
{
    static ZRAttachmentOpener desktop;
    ZRAttachmentOpener* installed = s_opener.load();
    return installed ? *installed : desktop;
}

ZRAttachmentOpener* ZRAttachmentOpener::Set(ZRAttachmentOpener* opener)
{
    return s_opener.exchange(opener);
}
