// The objects that the running application hands out to the libraries.
#include "ZRApplicationServices.h"

namespace
{
ZRApplicationServices* g_pApplicationServices = nullptr;
} // namespace

ZRApplicationServices::~ZRApplicationServices()
{
    // An application that goes away unregisters itself, so no library reaches a dead one.
    if (g_pApplicationServices == this)
        g_pApplicationServices = nullptr;
}

ZRApplicationServices* ZRApplicationServices::Current()
{
    return g_pApplicationServices;
}

void ZRApplicationServices::SetCurrent(ZRApplicationServices* application)
{
    g_pApplicationServices = application;
}
