// ZRGeoLine: construction, point collection, transforms, split, drawing and the stream form.
#include "ZRGeoLine.h"

#include "ZRArchive.h"
#include "ZRBaseGeoNode.h"
#include "ZRGeoLayer.h"
#include "ZRIOStream.h"
#include "ZRModmat.h"
#include "ZRPlane.h"

IMPLEMENT_SERIAL(ZRGeoLine, ZRGeoBase, VERSIONABLE_SCHEMA | 1)

ZRGeoLine::ZRGeoLine() = default;

ZRGeoLine::ZRGeoLine(ZREntity* parent) : ZRGeoBase(parent) {}

ZRGeoLine::ZRGeoLine(ZREntity* parent, const ZRGeoLine* source)
    : ZRGeoBase(parent, source), m_cLines(source->m_cLines)
{
    m_cExtents = source->m_cExtents;
}

ZRGeoLine::ZRGeoLine(ZRGeoLayer* layer, int n, const ZRPoint3D* points, bool closed)
    : ZRGeoBase(layer)
{
    AddPolyLine(n, points, closed);
    Update();
}

ZRGeoLine::ZRGeoLine(ZRGeoLayer*, int n, const ZRPoint3D* points, const ZRPoint3D* origin,
                     bool closed)
{
    m_cLines.AddTail(new ZRPolyLine3D(n, points, origin, closed));
    Update();
}

ZRGeoLine::~ZRGeoLine() = default;

void ZRGeoLine::Serialize(ZRArchive& archive, ZRIOStream& stream)
{
    ZRGeoBase::Serialize(archive, stream);
    if (!stream.GetStream())
        return;
    if (archive.IsStoring())
    {
        m_cLines.Write(stream);
        return;
    }
    RemoveAll();
    m_cLines.Read(stream);
    Update();
}

int ZRGeoLine::_GetSize() const
{
    return m_cLines.Size();
}

int ZRGeoLine::GetSize() const
{
    return _GetSize() + static_cast<int>(sizeof(ZRGeoLine));
}

ZRGeoBase* ZRGeoLine::Duplicate(ZREntity* parent, bool deep) const
{
    ZREntity* p = parent ? parent : m_pParent;
    return deep ? new ZRGeoLine(p, this) : new ZRGeoLine(p);
}

const ZRCube& ZRGeoLine::CalcExtents()
{
    if (m_cLines.IsEmpty())
        m_cExtents.Reset();
    else
    {
        m_cExtents.Set();
        m_cLines.UpdateExtents(m_cExtents);
    }
    return m_cExtents;
}

bool ZRGeoLine::XForm(const ZRModmat& m, bool)
{
    m_cLines.XForm(m);
    SetGenerated(false);
    return true;
}

bool ZRGeoLine::Scale(const ZRPoint3D& f, ZRPoint3D* centre, bool flag)
{
    return Scale(f.x, f.y, f.z, centre, flag);
}

bool ZRGeoLine::Scale(double sx, double sy, double sz, ZRPoint3D* centre, bool flag)
{
    return ScaleByXForm(sx, sy, sz, centre, flag);
}

bool ZRGeoLine::Split(const ZRPlane& plane, ZRGeoBase*& first, ZRGeoBase*& second, int side,
                      const ZRModmat& m)
{
    return SplitPolylines(m_cLines, m_pParent, plane, first, second, side, m);
}

bool ZRGeoLine::SplitPolylines(const Polyline3DListType& lines, ZREntity* parent,
                               const ZRPlane& plane, ZRGeoBase*& first, ZRGeoBase*& second,
                               int side, const ZRModmat& m)
{
    auto* positive = new ZRGeoLine(parent);
    auto* negative = new ZRGeoLine(parent);
    lines.Split(plane, m, positive->m_cLines, negative->m_cLines);
    if (side > 0)
    {
        delete positive;
        positive = nullptr;
    }
    if (side < 0)
    {
        delete negative;
        negative = nullptr;
    }
    for (ZRGeoLine* part : {positive, negative})
        if (part)
        {
            part->Update();
            part->SetGenerated(false);
        }
    first = positive;
    second = negative;
    return true;
}

bool ZRGeoLine::Mirror(const ZRPlane& plane, ZRModmat& m, int)
{
    m_cLines.Mirror(plane, m);
    Update();
    SetGenerated(false);
    return true;
}

bool ZRGeoLine::Stretch(const ZRPlane& plane, const ZRPoint3D& delta, ZRModmat& m)
{
    m_cLines.Stretch(plane, delta, m);
    Update();
    SetGenerated(false);
    return true;
}

void ZRGeoLine::Generate(ZRDisplayInterface& display, const char* layer, const ZRModmat&, double,
                         ZRObject* object, bool)
{
    SetDisplayNode(m_cLines.Generate(display, layer, object, nullptr));
    SetGenerated(true);
}

void ZRGeoLine::AddLine(const ZRPoint3D& p, const ZRPoint3D& q)
{
    m_cLines.AddTail(new ZRPolyLine3D(p, q));
}

void ZRGeoLine::AddPolyLine(int n, const ZRPoint3D* points, bool closed)
{
    if (n > 0)
        m_cLines.AddTail(new ZRPolyLine3D(n, points, closed));
}

void ZRGeoLine::PolyLineStart()
{
    m_pPending = std::make_unique<ZRPolyLine3D>();
    m_pPending->StartAddPoint();
}

bool ZRGeoLine::AddPoint(const ZRPoint3D& p)
{
    if (!m_pPending)
        PolyLineStart();
    m_pPending->AddPoint(p);
    return true;
}

void ZRGeoLine::PolyLineEnd(bool closed)
{
    if (!m_pPending)
        PolyLineStart();
    m_pPending->EndAddPoint(closed);
    m_cLines.AddTail(m_pPending.release());
}

void ZRGeoLine::RemoveAll()
{
    m_cLines.DeleteAll();
}
