// The display interface's picking: the choice of the selector, the picks and the aperture.
#include "ZRDisplayInterface.h"

#include "RegistryInfo.h"
#include "ZRGroupNode.h"
#include "ZRSelectionEnumerator.h"
#include "ZRViewInfo.h"

namespace
{
const char* const kSnapSettingsKey = "Velmora\\Settings\\Snap";
} // namespace

void ZRDisplayInterface::SetSelectionEnumerator(SELECTION_MODE mode, RENDER_MODE renderMode)
{
    if (mode != 1)
    {
        m_pCurrentSelector = GetSelector(mode);
        return;
    }
    if (!m_bFaceBasedSelection)
    {
        m_pCurrentSelector = GetSelector(2);
        return;
    }
    switch (renderMode)
    {
    case -1:
    case 0:
    case 1:
        m_pCurrentSelector = GetSelector(2);
        break;
    case 3:
    case 14:
        m_pCurrentSelector = GetSelector(3);
        break;
    case 2:
    case 4:
    case 5:
    case 6:
    case 8:
    case 9:
    case 12:
    case 13:
    case 15:
        m_pCurrentSelector = GetSelector(4);
        break;
    default:
        break; // modes without an object picture keep the selector chosen before
    }
}

int ZRDisplayInterface::DoSelection(const ZRPoint2D& screen, const ZRPoint2D& view,
                                    ZRViewInfo* viewInfo, ZRBaseSelFactory* factory,
                                    const char* layer, bool all)
{
    if (viewInfo == nullptr)
        return 0;
    return DoSelection(screen, view, viewInfo, factory, GetLayer(layer), all);
}

int ZRDisplayInterface::DoSelection(const ZRRect& screen, const ZRRect& view, ZRViewInfo* viewInfo,
                                    ZRBaseSelFactory* factory, const char* layer, bool all)
{
    if (viewInfo == nullptr)
        return 0;
    return DoSelection(screen, view, viewInfo, factory, GetLayer(layer), all);
}

int ZRDisplayInterface::DoSelection(const ZRPoint2D& screen, const ZRPoint2D& view,
                                    ZRViewInfo* viewInfo, ZRBaseSelFactory* factory,
                                    ZRGroupNode* group, bool all)
{
    return DoSelection(screen, view, viewInfo, factory, group ? &group->GetList() : nullptr, all);
}

int ZRDisplayInterface::DoSelection(const ZRRect& screen, const ZRRect& view, ZRViewInfo* viewInfo,
                                    ZRBaseSelFactory* factory, ZRGroupNode* group, bool all)
{
    return DoSelection(screen, view, viewInfo, factory, group ? &group->GetList() : nullptr, all);
}

namespace
{

// The current selector when it is still one of the interface's: a selector left from an
// earlier pick may have been removed from the map since.
ZRSelectionEnumerator* LiveSelector(const ZRSelectorMap& map, ZREnumerator* current)
{
    if (current == nullptr)
        return nullptr;
    for (const auto& entry : map)
        if (entry.second == current)
            return dynamic_cast<ZRSelectionEnumerator*>(current);
    return nullptr;
}

} // namespace

int ZRDisplayInterface::DoSelection(const ZRPoint2D& screen, const ZRPoint2D& view,
                                    ZRViewInfo* viewInfo, ZRBaseSelFactory* factory,
                                    ZRNodeList* list, bool all)
{
    if (viewInfo == nullptr || !viewInfo->MakeCurrent())
        return 0;
    SetSelectionEnumerator(m_eSelectionMode, viewInfo->GetRenderMode());
    ZRSelectionEnumerator* selector = LiveSelector(m_cSelectorMap, m_pCurrentSelector);
    const int hits =
        selector != nullptr ? selector->PickPoint(list, viewInfo, screen, view, factory, all) : 0;
    viewInfo->MakeNotCurrent();
    return hits;
}

int ZRDisplayInterface::DoSelection(const ZRRect& screen, const ZRRect& view, ZRViewInfo* viewInfo,
                                    ZRBaseSelFactory* factory, ZRNodeList* list, bool all)
{
    if (viewInfo == nullptr || !viewInfo->MakeCurrent())
        return 0;
    SetSelectionEnumerator(m_eSelectionMode, viewInfo->GetRenderMode());
    ZRSelectionEnumerator* selector = LiveSelector(m_cSelectorMap, m_pCurrentSelector);
    const int hits =
        selector != nullptr ? selector->PickRect(list, viewInfo, screen, view, factory, all) : 0;
    viewInfo->MakeNotCurrent();
    return hits;
}

void ZRDisplayInterface::SetApertureSize(int size)
{
    m_nDefAperture = size;
    RegistryInfo reg;
    reg.SetValue(kSnapSettingsKey, "Aperture", size);
}

int ZRDisplayInterface::GetApertureSize()
{
    int size = 5;
    RegistryInfo reg;
    reg.GetValue(kSnapSettingsKey, "Aperture", size, 5, true);
    m_nDefAperture = size;
    return size;
}
