// The front overlays' set-up: start alpha and the views they are drawn in.
#include "ZRDrawFront.h"

ZRDrawFront::ZRDrawFront(ZRBaseDocument* document) : m_pDocument(document)
{
    SetAlpha(1.0);
    SetDrawAllowedViews(ViewBitPlan | ViewBitFront | ViewBitAxono);
}

ZRDrawFront::~ZRDrawFront() = default;

ZRDrawFrontHighlighted::ZRDrawFrontHighlighted(ZRBaseDocument* document) : ZRDrawFront(document)
{
    SetAlpha(0.0);
}

ZRDrawFrontHighlighted::~ZRDrawFrontHighlighted() = default;
