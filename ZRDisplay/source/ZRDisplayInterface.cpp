// The document's display interface: view map and shared settings.
#include "ZRDisplayInterface.h"

#include "ZRViewInfo.h"

bool ZRDisplayInterface::m_bHardwareAcceleration = true;
bool ZRDisplayInterface::m_bEnableClipPlanes = true;
ZRGLFontMap ZRDisplayInterface::m_cFontMap;
void* ZRDisplayInterface::s_pTessallationObj = nullptr;

void ZRDisplayInterface::SetAllBmpDirtyFlags(bool dirty, bool fallback)
{
    for (auto& entry : m_cViewInfoMap)
        if (entry.second != nullptr)
            entry.second->SetBmpDirtyFlag(dirty, fallback);
}
