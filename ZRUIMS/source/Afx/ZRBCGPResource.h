// ZRBCGPResource: a scope in which the UI pack's resource library is the current resource
// module.
#pragma once

#include "WinModules.h"
#include "ZRUIMSExport.h"

// Made around loading the pack's texts and dialogs: the constructor makes the pack's library
// (set once at start-up with SetPackResourceHandle) the current resource module, the destructor
// puts the one before back. Without a pack library the current module stays.
class ZRUIMS_API ZRBCGPResource
{
public:
    ZRBCGPResource();
    ~ZRBCGPResource();
    ZRBCGPResource(const ZRBCGPResource&) = default;
    ZRBCGPResource& operator=(const ZRBCGPResource&) = default;

    static void SetPackResourceHandle(HINSTANCE handle);
    static HINSTANCE GetPackResourceHandle();

private:
    HINSTANCE m_hPrevious;
};
