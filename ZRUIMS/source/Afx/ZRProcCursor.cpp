// The tool cursor's model: slots, the hair-line ends and the display of the active document.
#include "ZRProcCursor.h"

#include "GMath.h"
#include "ZRBaseApplication.h"
#include "ZRBaseDocument.h"
#include "ZRRect.h"
#include "ZRViewInfo.h"

#include <utility>

ZRProcCursor::ZRProcCursor() : m_pDisplay(ActiveDisplay()) {}

ZRProcCursor::ZRProcCursor(const ZRPoint2D& p)
    : m_pDisplay(ActiveDisplay()), m_ptStart(p), m_ptCursor(p)
{
}

ZRProcCursor::~ZRProcCursor() = default;

ZRDisplayInterface* ZRProcCursor::ActiveDisplay()
{
    ZRBaseApplication* app = ZRApp();
    ZRBaseDocument* doc = app != nullptr ? app->ActiveDoc() : nullptr;
    return doc != nullptr ? doc->DisplayInterface() : nullptr;
}

void ZRProcCursor::Init(const ZRPoint2D& p)
{
    m_ptStart = p;
}

void ZRProcCursor::Draw(ZRViewInfo* view, const ZRPoint2D* point, const ZRPoint2D* mark1,
                        const ZRPoint2D* mark2)
{
    if (point != nullptr)
        m_ptCursor = *point;
    if (m_pDisplay == nullptr || view == nullptr)
        return;
    std::swap(m_nHairSlot, m_nPrevHairSlot);
    std::swap(m_nSquareSlot, m_nPrevSquareSlot);
    m_nDrawn = m_nDrawn2 = 1;

    // The hair lines run across the visible rectangle in the view plane itself.
    const bool cplane = view->IsCPlaneEnabled();
    view->EnableCPlane(false);
    const ZRRect& area = view->GetViewArea();
    const ZRPoint2D& c = m_ptCursor;
    const ZRPoint2D ends[4] = {ZRPoint2D(area.min.x, c.y), ZRPoint2D(area.max.x, c.y),
                               ZRPoint2D(c.x, area.min.y), ZRPoint2D(c.x, area.max.y)};
    for (int i = 0; i < 4; ++i)
        view->XFormPointView2World(ends[i], m_aHair[m_nHairSlot + i], ZRViewInfo::PROJECT_CPLANE);
    ZRPoint3D cursor;
    view->XFormPointView2World(c, cursor, ZRViewInfo::PROJECT_CPLANE);
    view->EnableCPlane(cplane);

    // Marks on the cursor get no square.
    ZRPoint3D marks[2];
    const ZRPoint2D* given[2] = {mark1, mark2};
    for (int k = 0; k < 2; ++k)
    {
        const bool shown = given[k] != nullptr && given[k]->Dist(c) > GMath::Loose;
        if (shown)
            view->XFormPointView2World(*given[k], marks[k], ZRViewInfo::PROJECT_CPLANE);
        m_bMarkDrawn[k][m_nSquareSlot / 4] = shown;
    }
    // When nothing could be drawn, nothing is left to remove either.
    if (!DrawPass(view, cursor, marks))
        Forget();
}

void ZRProcCursor::Erase(ZRViewInfo* view)
{
    if (m_pDisplay == nullptr || view == nullptr)
        return;
    ErasePass(view);
}

void ZRProcCursor::UpdateView()
{
    m_pDisplay = ActiveDisplay();
    Forget();
}

void ZRProcCursor::Forget()
{
    for (ZRPoint3D& p : m_aHair)
        p = ZRPoint3D();
    for (ZRPoint3D& p : m_aSquare)
        p = ZRPoint3D();
    for (auto& mark : m_aMarkSquare)
        for (ZRPoint3D& p : mark)
            p = ZRPoint3D();
    for (auto& drawn : m_bMarkDrawn)
        drawn[0] = drawn[1] = false;
}
