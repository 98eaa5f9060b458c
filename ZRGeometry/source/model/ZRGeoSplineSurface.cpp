// ZRGeoSplineSurface: construction, copies, extents, drawing and the stream form.
#include "ZRGeoSplineSurface.h"

#include "DisplayHandles.h"
#include "GeoSceneLink.h"
#include "GeoStreamCheck.h"
#include "ZRArchive.h"
#include "ZRColor.h"
#include "ZRIOStream.h"
#include "ZRModmat.h"
#include "ZRSpline.h"
#include "ZRSplineSurfaceNode.h"

#include <vector>

IMPLEMENT_SERIAL(ZRGeoSplineSurface, ZRGeoBase, VERSIONABLE_SCHEMA | 1)

namespace
{
constexpr double kSurfaceKnots[ZRGeoSplineSurface::kKnotCount] = {0, 0, 0, 0, 0, 0,
                                                                  1, 1, 1, 1, 1, 1};

int GridPoints(const ZRSplineSurface* g)
{
    return g && g->QueryPoints() ? int(g->QueryNu()) * int(g->QueryNv()) : 0;
}
} // namespace

ZRGeoSplineSurface::ZRGeoSplineSurface() = default;

ZRGeoSplineSurface::ZRGeoSplineSurface(ZREntity* parent) : ZRGeoBase(parent) {}

ZRGeoSplineSurface::ZRGeoSplineSurface(ZREntity* parent, const ZRGeoSplineSurface* source)
    : ZRGeoBase(parent, source)
{
    if (const ZRSplineSurface* g = source->m_pGrid.get())
        m_pGrid = std::make_unique<ZRSplineSurface>(g->QueryNu(), g->QueryNv(), g->QueryPoints());
    m_cExtents = source->m_cExtents;
}

ZRGeoSplineSurface::ZRGeoSplineSurface(ZRGeoLayer*, short rows, short columns, ZRPoint3D* points)
    : m_pGrid(std::make_unique<ZRSplineSurface>(rows, columns, points))
{
    Update();
}

ZRGeoSplineSurface::~ZRGeoSplineSurface() = default;

void ZRGeoSplineSurface::Serialize(ZRArchive& archive, ZRIOStream& stream)
{
    ZRGeoBase::Serialize(archive, stream);
    if (!stream.GetStream())
        return;
    if (archive.IsStoring())
    {
        const ZRSplineSurface* g = m_pGrid.get();
        stream << short(g ? g->QueryNu() : 0) << short(g ? g->QueryNv() : 0);
        const int n = GridPoints(g);
        for (int i = 0; i < n; ++i)
            stream << g->QueryPoints()[i];
        return;
    }
    m_pGrid.reset();
    short rows = 0, columns = 0;
    stream >> rows >> columns;
    zr::CheckStreamCount(stream, rows, 0);
    zr::CheckStreamCount(stream, columns, 0);
    const int64_t n = int64_t(rows) * columns;
    zr::CheckStreamCount(stream, n, 24);
    std::vector<ZRPoint3D> points(static_cast<size_t>(n));
    for (ZRPoint3D& p : points)
        stream >> p;
    m_pGrid = std::make_unique<ZRSplineSurface>(rows, columns, points.data());
    Update();
}

int ZRGeoSplineSurface::GetSize() const
{
    return _GetSize() + static_cast<int>(sizeof(ZRGeoSplineSurface));
}

ZRGeoBase* ZRGeoSplineSurface::Duplicate(ZREntity* parent, bool deep) const
{
    ZREntity* p = parent ? parent : m_pParent;
    return deep ? new ZRGeoSplineSurface(p, this) : new ZRGeoSplineSurface(p);
}

const ZRCube& ZRGeoSplineSurface::CalcExtents()
{
    m_cExtents.Set();
    const int n = GridPoints(m_pGrid.get());
    for (int i = 0; i < n; ++i)
        m_cExtents.Update(m_pGrid->QueryPoints()[i]);
    return m_cExtents;
}

void ZRGeoSplineSurface::Generate(ZRDisplayInterface&, const char*, const ZRModmat&, double,
                                  ZRObject* object, bool)
{
    const ZRSplineSurface* g = m_pGrid.get();
    if (!g)
        return;
    const short order = (g->QueryNu() < 3 || g->QueryNv() < 3) ? 2 : 3;
    const ZRColor colour = object ? zr::GeoSceneLink::Get().ObjectColor(object) : ZRCOLOR_BLACK;
    SetDisplayNode(new ZRSplineSurfaceNode(zrdisplay::DisplayHandles::Acquire(object), colour,
                                           ZRModmat(), order, g->QueryNu(), g->QueryNv(),
                                           kKnotCount, static_cast<unsigned short>(GridPoints(g)),
                                           kSurfaceKnots, g->QueryPoints()));
}
