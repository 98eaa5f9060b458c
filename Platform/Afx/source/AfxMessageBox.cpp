// Message boxes through an installed handler, with a standard-error fallback.
#include "AfxMessageBox.h"

#include <atomic>
#include <cstdio>

namespace
{
std::atomic<zr::MessageBoxHandler> handler{nullptr};
}

zr::MessageBoxHandler zr::SetMessageBoxHandler(MessageBoxHandler h)
{
    return handler.exchange(h);
}

int AfxMessageBox(const char* text, UINT type, UINT)
{
    if (zr::MessageBoxHandler h = handler.load())
        return h(text ? text : "", type);
    std::fprintf(stderr, "%s\n", text ? text : "");
    switch (type & 0x0F)
    {
    case MB_OK:
        return IDOK;
    case MB_YESNO:
        return IDNO;
    case MB_ABORTRETRYIGNORE:
        return IDABORT;
    default:
        return IDCANCEL;
    }
}
