// The clipboard as the kernel reaches it: a service that the window code installs at start.
#pragma once

#include "ZRKernelExport.h"

#include <cstddef>
#include <vector>

namespace zr
{

// Puts text on the desktop clipboard. The kernel has no window toolkit of its own, so the
// program's window code implements this and installs it with SetClipboardService.
class ZRKERNEL_API ClipboardService
{
public:
    virtual ~ClipboardService();
    // Places the UTF-8 text (length bytes, NUL-terminated) on the clipboard as plain text,
    // replacing what was there; false when the clipboard could not be had.
    virtual bool SetText(const char* text, std::size_t length) = 0;
    // Places a device-independent bitmap block (a 40-byte BITMAPINFOHEADER, an optional
    // colour table, then the rows) on the clipboard as CF_DIB; false when not offered.
    virtual bool SetBitmap(const unsigned char* block, std::size_t size);
    // The clipboard's bitmap as such a block; false when it holds none or none is offered.
    virtual bool GetBitmap(std::vector<unsigned char>& block);
};

// Installs the service (not owned; nullptr removes it) and returns the one it replaces.
ZRKERNEL_API ClipboardService* SetClipboardService(ClipboardService* service);

// The installed service, or nullptr when none is (then copying to the clipboard fails).
ZRKERNEL_API ClipboardService* GetClipboardService();

} // namespace zr
