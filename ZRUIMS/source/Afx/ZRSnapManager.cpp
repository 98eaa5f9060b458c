// The snap manager: modes, the snap ribbon tab and the snap of the cursor.
#include "ZRSnapManager.h"

#include "RibbonCategoryHost.h"

double ZRSnapManager::s_EndpointDistance = 0.0;

zr::RibbonCategoryHost::~RibbonCategoryHost() = default;

ZRSnapManager::ZRSnapManager(ZRProcManager* owner) : m_pProcManager(owner) {}

ZRSnapManager::~ZRSnapManager() = default;

DWORD ZRSnapManager::GetPermanentSnapModes()
{
    return 1;
}

DWORD ZRSnapManager::InitializeSnapToolBar()
{
    const DWORD modes = m_dwSnapModes;
    m_dwSnapModes = GetPermanentSnapModes();
    ++m_nSnapToolbarLevel;
    return modes;
}

void ZRSnapManager::RestoreSnapToolBar(DWORD modes)
{
    --m_nSnapToolbarLevel;
    m_dwSnapModes = modes;
}

bool ZRSnapManager::GetSnappedPoint(const ZRPoint2D&, ZRPoint2D&, ZRPoint3D&, HICON& cursor)
{
    cursor = nullptr;
    return false;
}

void ZRSnapManager::ClearSnappedPoint()
{
    m_dwSnapped = 0;
    m_hSavedCursor = nullptr;
}
