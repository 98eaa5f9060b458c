// ZRGeoPlanarSurface: construction, copies, extents, drawing and the stream form.
#include "ZRGeoPlanarSurface.h"

#include "DisplayHandles.h"
#include "GeoSceneLink.h"
#include "GeoStreamCheck.h"
#include "ZRArchive.h"
#include "ZRColor.h"
#include "ZRIOStream.h"
#include "ZRModmat.h"
#include "ZRPlanarSurfaceNode.h"
#include "ZRSpline.h"

#include <vector>

IMPLEMENT_SERIAL(ZRGeoPlanarSurface, ZRGeoBase, VERSIONABLE_SCHEMA | 1)

namespace
{
constexpr double kPlanarKnots[ZRGeoPlanarSurface::kKnotCount] = {0, 0, 0, 0, 1, 1, 1, 1};

int PlanarGridPoints(const ZRPlanarSurface* g)
{
    return g && g->QueryPoints() ? int(g->QueryNu()) * int(g->QueryNv()) : 0;
}
} // namespace

ZRGeoPlanarSurface::ZRGeoPlanarSurface() = default;

ZRGeoPlanarSurface::ZRGeoPlanarSurface(ZREntity* parent) : ZRGeoBase(parent) {}

ZRGeoPlanarSurface::ZRGeoPlanarSurface(ZREntity* parent, const ZRGeoPlanarSurface* source)
    : ZRGeoBase(parent, source), m_nKind(source->m_nKind)
{
    if (source->m_pBlock)
        m_pBlock = std::make_unique<Block>(*source->m_pBlock);
    if (const ZRPlanarSurface* g = source->m_pGrid.get())
        m_pGrid = std::make_unique<ZRPlanarSurface>(g->QueryNu(), g->QueryNv(), g->QueryPoints());
    m_cExtents = source->m_cExtents;
}

ZRGeoPlanarSurface::ZRGeoPlanarSurface(ZRGeoLayer*, short rows, short columns, int* four,
                                       ZRPoint3D* points, short kind)
    : m_nKind(kind), m_pGrid(std::make_unique<ZRPlanarSurface>(rows, columns, points))
{
    if (four)
        m_pBlock = std::make_unique<Block>(Block{four[0], four[1], four[2], four[3]});
    Update();
}

ZRGeoPlanarSurface::~ZRGeoPlanarSurface() = default;

void ZRGeoPlanarSurface::Serialize(ZRArchive& archive, ZRIOStream& stream)
{
    ZRGeoBase::Serialize(archive, stream);
    if (!stream.GetStream())
        return;
    if (archive.IsStoring())
    {
        const ZRPlanarSurface* g = m_pGrid.get();
        stream << m_nKind << short(g ? g->QueryNu() : 0) << short(g ? g->QueryNv() : 0);
        const Block block = m_pBlock ? *m_pBlock : Block{0, 0, 0, 0};
        for (int v : block)
            stream << v;
        const int n = PlanarGridPoints(g);
        for (int i = 0; i < n; ++i)
            stream << g->QueryPoints()[i];
        return;
    }
    m_pGrid.reset();
    m_pBlock.reset();
    short rows = 0, columns = 0;
    stream >> m_nKind >> rows >> columns;
    zr::CheckStreamCount(stream, rows, 0);
    zr::CheckStreamCount(stream, columns, 0);
    const int64_t n = int64_t(rows) * columns;
    zr::CheckStreamCount(stream, n * 24 + 16, 1);
    Block block{};
    for (int& v : block)
        stream >> v;
    std::vector<ZRPoint3D> points(static_cast<size_t>(n));
    for (ZRPoint3D& p : points)
        stream >> p;
    m_pBlock = std::make_unique<Block>(block);
    m_pGrid = std::make_unique<ZRPlanarSurface>(rows, columns, points.data());
    Update();
}

int ZRGeoPlanarSurface::GetSize() const
{
    return _GetSize() + static_cast<int>(sizeof(ZRGeoPlanarSurface));
}

ZRGeoBase* ZRGeoPlanarSurface::Duplicate(ZREntity* parent, bool deep) const
{
    ZREntity* p = parent ? parent : m_pParent;
    return deep ? new ZRGeoPlanarSurface(p, this) : new ZRGeoPlanarSurface(p);
}

const ZRCube& ZRGeoPlanarSurface::CalcExtents()
{
    m_cExtents.Set();
    const int n = PlanarGridPoints(m_pGrid.get());
    for (int i = 0; i < n; ++i)
        m_cExtents.Update(m_pGrid->QueryPoints()[i]);
    return m_cExtents;
}

void ZRGeoPlanarSurface::Generate(ZRDisplayInterface&, const char*, const ZRModmat&, double,
                                  ZRObject* object, bool)
{
    const ZRPlanarSurface* g = m_pGrid.get();
    if (!g)
        return;
    const short order = (g->QueryNu() < 3 || g->QueryNv() < 3) ? 2 : 3;
    const ZRColor colour = object ? zr::GeoSceneLink::Get().ObjectColor(object) : ZRCOLOR_BLACK;
    SetDisplayNode(new ZRPlanarSurfaceNode(
        zrdisplay::DisplayHandles::Acquire(object), colour, ZRModmat(), order, m_nKind,
        m_pBlock ? m_pBlock->data() : nullptr, g->QueryNu(), g->QueryNv(), kKnotCount,
        static_cast<unsigned short>(PlanarGridPoints(g)), kPlanarKnots, g->QueryPoints()));
}
