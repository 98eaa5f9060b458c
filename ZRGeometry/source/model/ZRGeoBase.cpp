// ZRGeoBase: construction, copying, the shared display node and the refusing defaults of the
// geometry protocol.
#include "ZRGeoBase.h"

#include "ZRAngle.h"
#include "ZRArchive.h"
#include "ZRBaseReferencedNode.h"
#include "ZRIOStream.h"
#include "ZRModmat.h"

IMPLEMENT_SERIAL(ZRGeoBase, ZREntity, VERSIONABLE_SCHEMA | 1)

namespace
{
void ReleaseNode(ZRBaseReferencedNode* node)
{
    if (node && node->Release() <= 0)
        delete node;
}
} // namespace

ZRGeoBase::ZRGeoBase() = default;

// The parent takes the node in only once the node's own members exist: a group reads the
// extents of a new child while it takes it in.
ZRGeoBase::ZRGeoBase(ZREntity* parent)
{
    if (parent && parent->IsKindOf(RUNTIME_CLASS(ZRGeoBase)))
        m_pModel = static_cast<ZRGeoBase*>(parent)->m_pModel;
    JoinParent(parent);
}

ZRGeoBase::ZRGeoBase(ZREntity* parent, const ZRGeoBase* other) : ZREntity(nullptr, other)
{
    if (other)
    {
        // A copy is never stored under the stream of its source, so its stream name stays
        // empty; it shows at once through the shared display node.
        m_pModel = other->m_pModel;
        SetDisplayNode(other->m_pDisplayNode);
        m_flags.set(FlagGenerated, other->m_flags.test(FlagGenerated));
    }
    JoinParent(parent);
    if (parent)
        SetDirty(true);
}

void ZRGeoBase::JoinParent(ZREntity* parent)
{
    m_pParent = parent;
    if (parent)
        parent->Insert(this, nullptr, true);
}

ZRGeoBase::~ZRGeoBase()
{
    ReleaseNode(m_pDisplayNode);
    m_pDisplayNode = nullptr;
}

void ZRGeoBase::SetDisplayNode(ZRBaseReferencedNode* node)
{
    if (node)
        node->AddRef();
    ReleaseNode(m_pDisplayNode);
    m_pDisplayNode = node;
}

ZRGeoBase* ZRGeoBase::NextGeo() const
{
    return static_cast<ZRGeoBase*>(next);
}

ZRGeoBase* ZRGeoBase::PrevGeo() const
{
    return static_cast<ZRGeoBase*>(prev);
}

void ZRGeoBase::Serialize(ZRArchive& archive, ZRIOStream& stream)
{
    ZREntity::Serialize(archive, stream);
    if (!stream.GetStream())
        return;
    if (archive.IsStoring())
    {
        stream << static_cast<unsigned long>(0);
        return;
    }
    unsigned long reserved = 0;
    stream >> reserved;
    // Reading always asks for the display to be rebuilt.
    SetGenerated(false);
}

int ZRGeoBase::_GetSize() const
{
    return 0;
}

int ZRGeoBase::GetSize() const
{
    return _GetSize() + int(sizeof(ZRGeoBase));
}

ZRGeoBase* ZRGeoBase::Duplicate(ZREntity* parent, bool deep) const
{
    if (!parent)
        parent = m_pParent;
    return deep ? new ZRGeoBase(parent, this) : new ZRGeoBase(parent);
}

ZRGeoBase* ZRGeoBase::FindGeo(const ZRString&, bool) const
{
    return nullptr;
}

ZRObject* ZRGeoBase::CreateZRObject(ZRModel*, ZREntity*)
{
    return nullptr;
}

bool ZRGeoBase::IsUserGroup() const
{
    return false;
}

const ZRCube& ZRGeoBase::CalcExtents()
{
    return m_cExtents;
}

void ZRGeoBase::Update()
{
    CalcExtents();
}

bool ZRGeoBase::IsVirtual()
{
    return false;
}

bool ZRGeoBase::IsPureVirtual()
{
    return false;
}

bool ZRGeoBase::IsNotExtending()
{
    return false;
}

void ZRGeoBase::ResetStreamName()
{
    m_strStreamName.Empty();
}

bool ZRGeoBase::XForm(const ZRModmat&, bool)
{
    return false;
}

bool ZRGeoBase::Translate(const ZRPoint3D&, bool, int, ZRGeoBase**, bool)
{
    return false;
}

bool ZRGeoBase::Translate(double, double, double, bool, int, ZRGeoBase**, bool)
{
    return false;
}

bool ZRGeoBase::Rotate(ZRAngle, const ZRPoint3D&, ZRPoint3D*, bool, int, ZRGeoBase**, bool)
{
    return false;
}

bool ZRGeoBase::Rotate(double, double, double, ZRPoint3D*, bool, int, ZRGeoBase**, bool)
{
    return false;
}

bool ZRGeoBase::Scale(const ZRPoint3D&, ZRPoint3D*, bool)
{
    return false;
}

bool ZRGeoBase::Scale(double, double, double, ZRPoint3D*, bool)
{
    return false;
}

bool ZRGeoBase::ScaleByXForm(double sx, double sy, double sz, ZRPoint3D* centre, bool flag)
{
    ZRModmat m;
    if (centre)
        m.Scale(*centre, sx, sy, sz, false);
    else
        m.Scale(sx, sy, sz, false);
    return XForm(m, flag);
}

bool ZRGeoBase::Split(const ZRPlane&, ZRGeoBase*&, ZRGeoBase*&, int, const ZRModmat&)
{
    return false;
}

bool ZRGeoBase::Boolean(ZRGeoBase*, BOOLEANOP, int&, const ZRModmat&, const ZRModmat&)
{
    return false;
}

bool ZRGeoBase::Mirror(const ZRPlane&, ZRModmat&, int)
{
    return false;
}

bool ZRGeoBase::Stretch(const ZRPlane&, const ZRPoint3D&, ZRModmat&)
{
    return false;
}

void ZRGeoBase::SetEdgeFlag(const ZRAngle&, ZREdgeFlags) {}

void ZRGeoBase::SetEdgeFlag(const ZRPlane&, const ZRModmat&, ZREdgeFlags) {}

void ZRGeoBase::SetEdgeFlag(const ZRPoint3D&, const ZRPoint3D&, const ZRModmat&, ZREdgeFlags,
                            double, bool)
{
}

void ZRGeoBase::SetEdgeFlag(unsigned, ZREdgeFlags) {}

bool ZRGeoBase::FilletEdges(double, double, int, unsigned*, int, int)
{
    return false;
}

bool ZRGeoBase::ChamferEdges(double, double, unsigned*, int, bool)
{
    return false;
}

void ZRGeoBase::Generate(ZRDisplayInterface&, const char*, const ZRModmat&, double, ZRObject*, bool)
{
}

void ZRGeoBase::SetKey(ZRBaseNode*) {}
