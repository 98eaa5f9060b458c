// Text nodes: key, colour, the measured box and its distances to planes.
#include "ZRTextNode.h"

#include "ZRDisplayInterface.h"
#include "ZRNodeInfo.h"
#include "ZRGLFont.h"
#include "ZRPlane.h"
#include "ZRRect.h"

#include <cmath>

ZRTextNode::ZRTextNode(const ZRNodeInfo* info, const char* text, const char* fontName,
                       const ZRModmat& matrix, double height, double second, double lineGap,
                       double tabWidth, const ZRColor& color, const ZRCube& fallback)
    : m_nKey(info != nullptr ? info->m_nKey : NoKey), m_strFont(fontName ? fontName : ""),
      m_strText(text ? text : ""), m_cMatrix(matrix), m_dHeight(height), m_dSecond(second),
      m_dLineGap(lineGap), m_dTabWidth(tabWidth), m_cColor(color)
{
    SetFlag(16, true);
    Measure(fallback);
}

ZRTextNode::~ZRTextNode() = default;

void ZRTextNode::Measure(const ZRCube& fallback)
{
    m_cExtents = ZRCube();
    m_cTextExtents = ZRCube();
    const ZRGLFont* font =
        ZRDisplayInterface::m_cFontMap.FindGLFont(static_cast<const char*>(m_strFont));
    if (font == nullptr)
    {
        SetBoxes(fallback);
        return;
    }
    MeasureWith(*font);
}

bool ZRTextNode::MeasureWith(const ZRGLFont& font)
{
    // The font takes the text as UTF-8 and turns it into its glyph codes itself.
    ZRRect rect;
    if (!font.GLGetTextRect(rect, static_cast<const char*>(m_strText), m_dHeight, m_dSecond,
                            m_dLineGap, m_dTabWidth))
        return false;
    SetBoxes(ZRCube(ZRPoint3D(rect.min.x, rect.min.y, 0.0), ZRPoint3D(rect.max.x, rect.max.y, 0.0)));
    return true;
}

void ZRTextNode::SetBoxes(const ZRCube& local)
{
    m_cTextExtents = local;
    m_cExtents = local;
    // An empty box has no corners to place.
    if (m_cExtents.IsSet())
        m_cExtents.XForm(m_cMatrix);
}

unsigned ZRTextNode::SetKey(unsigned key)
{
    const unsigned previous = m_nKey;
    m_nKey = key;
    return previous;
}

void ZRTextNode::DrawPoint(unsigned, ZRViewInfo*, ZRTransformNode*, ZREnumerator*) {}

void ZRTextNode::SetMaterial(ZRMaterial*) {}

void ZRTextNode::SetLineColor(const ZRColor&) {}

void ZRTextNode::SetLineWidth(float) {}

int ZRTextNode::Contain(const ZRPlane&) const
{
    return 0;
}

double ZRTextNode::Distance(const ZRPlane& plane, ZRPoint3D& point, bool absolute,
                            bool largest) const
{
    ZRPoint3D corners[8];
    m_cExtents.Points(corners);
    auto distance = [&](const ZRPoint3D& p)
    {
        const double d = plane.Distance(p);
        return absolute ? std::fabs(d) : d;
    };
    double result = distance(corners[0]);
    point = corners[0];
    for (int i = 1; i < 8; ++i)
    {
        const double d = distance(corners[i]);
        if (largest ? d > result : d < result)
        {
            result = d;
            point = corners[i];
        }
    }
    return result;
}

double ZRTextNode::GetMaxDist(const ZRPlane& plane, ZRPoint3D& point, bool absolute) const
{
    if (IsFlag(3) || !m_cExtents.IsSet())
        return 0.0;
    return Distance(plane, point, absolute, true);
}

double ZRTextNode::GetMinDist(const ZRPlane& plane, ZRPoint3D& point, bool absolute) const
{
    if (IsFlag(3) || !m_cExtents.IsSet())
        return 1.7976931348623157e308;
    return Distance(plane, point, absolute, false);
}

void ZRTextNode::Update(const ZRModmat*) {}
