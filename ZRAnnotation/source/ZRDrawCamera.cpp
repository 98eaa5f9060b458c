// The camera overlays' set-up: start alpha and the views they are drawn in.
#include "ZRDrawCamera.h"

ZRDrawCamera::ZRDrawCamera(ZRBaseDocument* document) : m_pDocument(document)
{
    SetAlpha(1.0);
    SetDrawAllowedViews(ViewBitPlan | ViewBitFront | ViewBitAxono);
}

ZRDrawCamera::~ZRDrawCamera() = default;

ZRDrawCameraHighlighted::ZRDrawCameraHighlighted(ZRBaseDocument* document) : m_pDocument(document)
{
    SetAlpha(0.0);
    SetDrawAllowedViews(ViewBitPlan | ViewBitFront | ViewBitAxono);
}

ZRDrawCameraHighlighted::~ZRDrawCameraHighlighted() = default;
