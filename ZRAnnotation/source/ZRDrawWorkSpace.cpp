// The work-space overlays' set-up: start alpha and the views they are drawn in.
#include "ZRDrawWorkSpace.h"

ZRDrawWorkSpace::ZRDrawWorkSpace(ZRBaseDocument* document) : m_pDocument(document)
{
    SetAlpha(1.0);
    SetDrawAllowedViews(ViewBitPlan | ViewBitAxono);
}

ZRDrawWorkSpace::~ZRDrawWorkSpace() = default;

ZRDrawWorkSpaceHighlighted::ZRDrawWorkSpaceHighlighted(ZRBaseDocument* document)
    : m_pDocument(document)
{
    SetAlpha(0.0);
    SetDrawAllowedViews(ViewBitPlan | ViewBitFront | ViewBitAxono);
}

ZRDrawWorkSpaceHighlighted::~ZRDrawWorkSpaceHighlighted() = default;
