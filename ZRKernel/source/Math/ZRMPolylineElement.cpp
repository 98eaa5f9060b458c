// The element of the multi-element polyline: fields, copies, record ownership and predicates.
#include "ZRMPolylineElement.h"

#include "GMath.h"
#include "ZRMPolyline.h"

#include <cmath>

ZRMPolylineElementData::~ZRMPolylineElementData() = default;

ZRMPolylineElement::ZRMPolylineElement(ZRMPolyline* owner)
    : m_eType(POLYLINE_ELEMENTTYPE_LINE), m_iNSeg(1), m_Knot(), m_dBulge(0.0), m_pPolyline(owner),
      m_iExtraPar(0), m_pElementData(nullptr)
{
}

ZRMPolylineElement::ZRMPolylineElement(const ZRMPolylineElement& source)
    : m_eType(source.m_eType), m_iNSeg(source.m_iNSeg), m_Knot(source.m_Knot),
      m_dBulge(source.m_dBulge), m_pPolyline(source.m_pPolyline), m_iExtraPar(source.m_iExtraPar),
      m_pElementData(source.m_pElementData ? source.m_pElementData->Clone(source) : nullptr)
{
}

ZRMPolylineElement::ZRMPolylineElement(ZRMPolylineElement&& source) noexcept
    : m_eType(source.m_eType), m_iNSeg(source.m_iNSeg), m_Knot(source.m_Knot),
      m_dBulge(source.m_dBulge), m_pPolyline(source.m_pPolyline), m_iExtraPar(source.m_iExtraPar),
      m_pElementData(source.m_pElementData)
{
    source.m_pElementData = nullptr;
}

ZRMPolylineElement::~ZRMPolylineElement()
{
    delete m_pElementData;
}

ZRMPolylineElement& ZRMPolylineElement::operator=(const ZRMPolylineElement& source)
{
    if (this == &source)
        return *this;
    // Clone first: a record may refer to the element it is copied from.
    ZRMPolylineElementData* data =
        source.m_pElementData ? source.m_pElementData->Clone(source) : nullptr;
    delete m_pElementData;
    m_eType = source.m_eType;
    m_iNSeg = source.m_iNSeg;
    m_Knot = source.m_Knot;
    m_dBulge = source.m_dBulge;
    m_pPolyline = source.m_pPolyline;
    m_iExtraPar = source.m_iExtraPar;
    m_pElementData = data;
    return *this;
}

ZRMPolylineElement& ZRMPolylineElement::operator=(ZRMPolylineElement&& source) noexcept
{
    if (this == &source)
        return *this;
    delete m_pElementData;
    m_eType = source.m_eType;
    m_iNSeg = source.m_iNSeg;
    m_Knot = source.m_Knot;
    m_dBulge = source.m_dBulge;
    m_pPolyline = source.m_pPolyline;
    m_iExtraPar = source.m_iExtraPar;
    m_pElementData = source.m_pElementData;
    source.m_pElementData = nullptr;
    return *this;
}

void ZRMPolylineElement::Init()
{
    m_eType = POLYLINE_ELEMENTTYPE_LINE;
    m_iNSeg = 1;
    m_Knot.Set();
    m_dBulge = 0.0;
    m_pPolyline = nullptr;
    m_iExtraPar = 0;
    // The element owns its data record: dropping it without deleting would leak it.
    delete m_pElementData;
    m_pElementData = nullptr;
}

void ZRMPolylineElement::Init(const ZRMPolylineElement& source)
{
    m_eType = source.m_eType;
    m_iNSeg = source.m_iNSeg;
    m_Knot = source.m_Knot;
    m_dBulge = source.m_dBulge;
    m_pPolyline = source.m_pPolyline;
    m_iExtraPar = source.m_iExtraPar;
    // Clone before letting the old record go, so that Init(*this) keeps its data.
    ZRMPolylineElementData* data =
        source.m_pElementData ? source.m_pElementData->Clone(source) : nullptr;
    delete m_pElementData;
    m_pElementData = data;
}

void ZRMPolylineElement::SetElementData(ZRMPolylineElementData* data)
{
    if (data == m_pElementData)
        return;
    delete m_pElementData;
    m_pElementData = data;
}

int ZRMPolylineElement::GetIndex() const
{
    if (!m_pPolyline)
        return -1;
    const ZRMPolyline::ElementList& elements = m_pPolyline->m_vElements;
    for (size_t i = 0; i < elements.size(); ++i)
        if (&elements[i] == this)
            return int(i);
    return -1;
}

bool ZRMPolylineElement::IsArc() const
{
    return m_eType == POLYLINE_ELEMENTTYPE_ARC;
}

bool ZRMPolylineElement::IsLine() const
{
    return m_eType >= 0 && (m_iNSeg == 1 || m_dBulge == 0.0);
}

bool ZRMPolylineElement::IsSpline() const
{
    return (m_eType == POLYLINE_ELEMENTTYPE_LINE || m_eType == POLYLINE_ELEMENTTYPE_SPLINE) &&
           m_iNSeg >= 2 && std::fabs(m_dBulge) >= GMath::Tight;
}

bool ZRMPolylineElement::IsFlatArc() const
{
    return m_eType == POLYLINE_ELEMENTTYPE_ARC && std::fabs(m_dBulge) < GMath::Tight;
}
