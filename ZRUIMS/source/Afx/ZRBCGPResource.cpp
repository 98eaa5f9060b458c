// The scope of the pack's resource library.
#include "ZRBCGPResource.h"

#include "WinModules.h"

namespace
{
HINSTANCE g_packResources = nullptr;
} // namespace

ZRBCGPResource::ZRBCGPResource() : m_hPrevious(AfxGetResourceHandle())
{
    if (g_packResources != nullptr)
        AfxSetResourceHandle(g_packResources);
}

ZRBCGPResource::~ZRBCGPResource()
{
    AfxSetResourceHandle(m_hPrevious);
}

void ZRBCGPResource::SetPackResourceHandle(HINSTANCE handle)
{
    g_packResources = handle;
}

HINSTANCE ZRBCGPResource::GetPackResourceHandle()
{
    return g_packResources;
}
