// The material drag overlay: position, drop and its coarse end of the fade.
#include "ZRDrawMaterialDrag.h"

#include <cmath>

ZRDrawMaterialDrag::ZRDrawMaterialDrag()
{
    m_nViewFlags = 0x20000;
}

ZRDrawMaterialDrag::~ZRDrawMaterialDrag()
{
    StopAnimation();
}

void ZRDrawMaterialDrag::Init(const ZRPoint2D& viewPoint, const ZRPoint3D&)
{
    m_ptPosition = viewPoint;
}

void ZRDrawMaterialDrag::Update(const ZRPoint2D& viewPoint, const ZRPoint3D&)
{
    m_ptPosition = viewPoint;
}

bool ZRDrawMaterialDrag::IsFinished()
{
    return std::fabs(m_dAlpha - m_dTarget) < 0.1;
}

void ZRDrawMaterialDrag::Drop(ZRViewInfo* view)
{
    m_dAlpha = 0.0;
    FadeIn(view);
}
