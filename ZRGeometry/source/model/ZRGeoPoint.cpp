// ZRGeoPoint: construction, extents, drawing and the stream form.
#include "ZRGeoPoint.h"

#include "DisplayHandles.h"
#include "ZRArchive.h"
#include "ZRIOStream.h"
#include "ZRModmat.h"
#include "ZRPointNode.h"

IMPLEMENT_SERIAL(ZRGeoPoint, ZRGeoBase, VERSIONABLE_SCHEMA | 1)

ZRGeoPoint::ZRGeoPoint() = default;

ZRGeoPoint::ZRGeoPoint(ZREntity* parent) : ZRGeoBase(parent) {}

ZRGeoPoint::ZRGeoPoint(ZREntity* parent, const ZRGeoPoint* source)
    : ZRGeoBase(parent, source), m_cPoint(source->m_cPoint)
{
    m_cExtents = source->m_cExtents;
}

ZRGeoPoint::ZRGeoPoint(ZRGeoLayer*, const ZRPoint3D* point, bool*) : m_cPoint(*point)
{
    Update();
}

ZRGeoPoint::~ZRGeoPoint() = default;

void ZRGeoPoint::Serialize(ZRArchive& archive, ZRIOStream& stream)
{
    ZRGeoBase::Serialize(archive, stream);
    if (!stream.GetStream())
        return;
    if (archive.IsStoring())
        stream << m_cPoint;
    else
    {
        stream >> m_cPoint;
        Update();
    }
}

int ZRGeoPoint::GetSize() const
{
    return _GetSize() + static_cast<int>(sizeof(ZRGeoPoint));
}

ZRGeoBase* ZRGeoPoint::Duplicate(ZREntity* parent, bool deep) const
{
    ZREntity* p = parent ? parent : m_pParent;
    return deep ? new ZRGeoPoint(p, this) : new ZRGeoPoint(p);
}

const ZRCube& ZRGeoPoint::CalcExtents()
{
    m_cExtents.Set();
    m_cExtents.Update(m_cPoint);
    return m_cExtents;
}

void ZRGeoPoint::Generate(ZRDisplayInterface&, const char*, const ZRModmat&, double,
                          ZRObject* object, bool)
{
    SetDisplayNode(
        new ZRPointNode(zrdisplay::DisplayHandles::Acquire(object), ZRModmat(), m_cPoint));
}
