// ZRObject: placement, placement points, extents and containment, distances to planes,
// transforms with array copies, scaling and the preview matrices of display nodes.
#include "ZRObject.h"

#include "GMath.h"
#include "Solid/ZRGeoBody.h"
#include "ZRAngle.h"
#include "ZRGeoEntity.h"
#include "ZRGroupNode.h"
#include "ZRHandleCollection.h"
#include "ZRPlane.h"
#include "ZRPropertyColl.h"
#include "ZRRect.h"
#include "ZRStdAttribs.h"

#include <cfloat>
#include <cmath>
#include <vector>

namespace
{
const ZRModmat kIdentity;

// The translation by p.
ZRModmat TranslationTo(const ZRPoint3D& p)
{
    return ZRModmat(p, MATRIX_TYPE(0));
}

// The scale by the factors about c (the origin for null).
ZRModmat ScaleAbout(const ZRPoint3D* c, double sx, double sy, double sz)
{
    ZRModmat m;
    if (c)
        m.Scale(*c, sx, sy, sz, false);
    else
        m.Scale(sx, sy, sz, false);
    return m;
}

ZRModmat RotationAbout(const ZRAngle& angle, const ZRPoint3D& axis, const ZRPoint3D* centre)
{
    ZRModmat m;
    if (centre)
        m.Rotate(*centre, axis, angle, false);
    else
        m.Rotate(axis, angle, false);
    return m;
}
} // namespace

const ZRModmat& ZRObject::GetTransform() const
{
    return m_pGeo ? m_pGeo->GetTransform() : kIdentity;
}

bool ZRObject::IsTransformed() const
{
    return m_pGeo && m_pGeo->IsTransformed();
}

void ZRObject::SetTransform(const ZRModmat& m, bool update)
{
    DuplicateSuperTree();
    if (m_pGeo)
        m_pGeo->SetTransform(m);
    if (update)
        Update(false);
}

void ZRObject::GetMdlWldMat(ZRModmat& m) const
{
    for (ZRObject* parent = Parent(); parent; parent = parent->Parent())
        if (parent->m_pGeo && parent->m_pGeo->IsTransformed())
            m = ZRModmat(m * parent->m_pGeo->GetTransform());
}

ZRModmat ZRObject::GetAncestorChain() const
{
    ZRModmat chain;
    GetMdlWldMat(chain);
    return chain;
}

ZRModmat ZRObject::GetTotalTransform() const
{
    ZRModmat total = GetTransform();
    GetMdlWldMat(total);
    return total;
}

ZRPoint3D ZRObject::GetLocation() const
{
    return m_pGeo ? m_pGeo->GetLocation() : ZRPoint3D();
}

void ZRObject::SetLocation(const ZRPoint3D& p, bool update)
{
    DuplicateSuperTree();
    if (m_pGeo)
        m_pGeo->SetLocation(p);
    if (update)
        Update(false);
}

ZRPoint3D ZRObject::GetInsertPoint(bool world) const
{
    ZRPoint3D p = m_pGeo ? m_pGeo->GetInsertPoint() : ZRPoint3D();
    if (world)
        GetTotalTransform().XFormPnt(p, p);
    return p;
}

void ZRObject::SetInsertPoint(const ZRPoint3D& p)
{
    if (m_pGeo)
        m_pGeo->SetInsertPoint(p);
}

ZRPoint3D ZRObject::StoredPoint(const char* name, bool world) const
{
    ZRPoint3D p;
    const ZRPropertyColl* attribs = m_pGeo ? m_pGeo->StdAttribs() : nullptr;
    if (!attribs || !attribs->Get(name, p))
        return GetInsertPoint(world);
    if (world)
        GetTotalTransform().XFormPnt(p, p);
    return p;
}

void ZRObject::SetStoredPoint(const char* name, ZRPoint3D p, bool world)
{
    if (!m_pGeo)
        return;
    if (world)
        ZRModmat(!GetTotalTransform()).XFormPnt(p, p);
    if (p == m_pGeo->GetInsertPoint())
        DeleteProperty("Standard", name);
    else
        SetStdPointProperty(name, p);
}

ZRPoint3D ZRObject::GetRotationPoint(bool world) const
{
    return StoredPoint("RotationPnt", world);
}

ZRPoint3D ZRObject::GetScalePoint(bool world) const
{
    return StoredPoint("ScalePnt", world);
}

void ZRObject::SetRotationPoint(ZRPoint3D p, bool world)
{
    SetStoredPoint("RotationPnt", p, world);
}

void ZRObject::SetScalePoint(ZRPoint3D p, bool world)
{
    SetStoredPoint("ScalePnt", p, world);
}

bool ZRObject::HasLocalScales() const
{
    if (m_pGeo && m_pGeo->RefGeo() && m_pGeo->IsTransformed())
    {
        double s[3];
        m_pGeo->GetTransform().GetScaleInfo(s);
        for (double f : s)
            if (std::fabs(f - 1.0) >= GMath::Tight)
                return true;
    }
    for (ZRObject* child = m_pFirst; child; child = child->NextObj())
        if (child->HasLocalScales())
            return true;
    return false;
}

void ZRObject::RemoveLocalScales(bool makeUnique)
{
    if (m_pGeo && m_pGeo->RefGeo() && m_pGeo->IsTransformed() && !m_pGeo->IsPureVirtual())
    {
        double s[3];
        const ZRModmat& t = m_pGeo->GetTransform();
        t.GetScaleInfo(s);
        const bool mirrored = t.Det() < -GMath::Tight;
        bool scaled = false;
        bool degenerate = false;
        for (double f : s)
        {
            scaled = scaled || std::fabs(f - 1.0) >= GMath::Tight;
            degenerate = degenerate || std::fabs(f) < GMath::Tight;
        }
        if ((scaled || mirrored) && !degenerate)
        {
            if (makeUnique)
            {
                DuplicateSuperTree();
                DuplicateSubTree(0);
            }
            if (mirrored)
                for (double& f : s)
                    f = -f;
            // The placement loses its scale and mirroring; the geometry takes them, so that
            // the shape in the world stays where it was.
            m_pGeo->Scale(1.0 / s[0], 1.0 / s[1], 1.0 / s[2], nullptr, true, true);
            m_pGeo->RefGeo()->Scale(s[0], s[1], s[2], nullptr, true);
            if (m_pGeo->GetHandleCollection())
            {
                m_pGeo->DuplicateHandleCollection();
                m_pGeo->GetHandleCollection()->XForm(ScaleAbout(nullptr, s[0], s[1], s[2]));
            }
            // A negative scale turned the solid's faces inside out.
            if (mirrored)
                if (auto* body = dynamic_cast<ZRGeoBody*>(m_pGeo->RefGeo()))
                    body->Evert();
            m_pGeo->RefGeo()->Update();
            m_pGeo->Update();
        }
    }
    for (ZRObject* child = m_pFirst; child; child = child->NextObj())
        child->RemoveLocalScales(makeUnique);
}

const ZRCube& ZRObject::Extents(bool cached) const
{
    static const ZRCube empty;
    if (cached)
        return m_cExtents;
    return m_pGeo ? m_pGeo->Extents() : empty;
}

bool ZRObject::ExtentsGeo(ZRCube& box) const
{
    if (!m_pGeo || !m_pGeo->RefGeo())
        return false;
    box = m_pGeo->RefGeo()->Extents();
    return true;
}

bool ZRObject::ExtentsPCS(ZRCube& box) const
{
    if (!m_pGeo)
        return false;
    m_pGeo->ExtentsPCS(box);
    return true;
}

bool ZRObject::Extents(ZRPoint3D corners[8], bool, bool) const
{
    ZRCube box;
    if (!ExtentsGeo(box))
        return false;
    box.Points(corners);
    return true;
}

bool ZRObject::Extents2D(ZRRect& r, const ZRModmat& m, bool fromGeometry) const
{
    ZRCube box;
    if (fromGeometry && ExtentsGeo(box))
        r.Set(box, ZRModmat(GetTotalTransform() * m));
    else
        r.Set(m_cExtents, m);
    return true;
}

const ZRCube& ZRObject::CalcExtents()
{
    if (m_pGeo && m_pGeo->IsPureVirtual())
        return m_cExtents;
    m_cExtents = ZRCube();
    ZRCube box;
    if (!ExtentsGeo(box) || !box.IsSet())
        return m_cExtents;
    ZRPoint3D corners[8];
    box.Points(corners);
    const ZRModmat g = GetTotalTransform();
    for (ZRPoint3D& p : corners)
    {
        g.XFormPnt(p, p);
        m_cExtents.Update(p);
    }
    return m_cExtents;
}

void ZRObject::Update(bool deep)
{
    if (deep)
        for (ZRObject* child = m_pFirst; child; child = child->NextObj())
            child->Update(true);
    if (m_pGeo && !m_pGeo->IsPureVirtual())
    {
        if (m_pGeo->RefGeo())
            m_pGeo->RefGeo()->Update();
        m_pGeo->Update();
    }
    CalcExtents();
}

CONTAINMENT ZRObject::Contain(const ZRObject* other) const
{
    return other ? m_cExtents.Qcontain(other->m_cExtents, true, GMath::Tight) : CONTAINMENT(-1);
}

CONTAINMENT ZRObject::Contain(const ZRCube& box, bool deep) const
{
    const CONTAINMENT own = box.Qcontain(m_cExtents, true, GMath::Tight);
    if (own != 0 || !deep || !m_pFirst)
        return own;
    const CONTAINMENT first = m_pFirst->Contain(box, true);
    for (ZRObject* child = m_pFirst->NextObj(); child; child = child->NextObj())
        if (child->Contain(box, true) != first)
            return 0;
    return first;
}

CONTAINMENT ZRObject::Contain(const ZRRect& r, const ZRModmat& m, bool deep) const
{
    ZRRect projected;
    projected.Set(m_cExtents, m);
    const CONTAINMENT own = r.Qcontain(projected, true, GMath::Tight);
    if (own != 0 || !deep || !m_pFirst)
        return own;
    const CONTAINMENT first = m_pFirst->Contain(r, m, true);
    for (ZRObject* child = m_pFirst->NextObj(); child; child = child->NextObj())
        if (child->Contain(r, m, true) != first)
            return 0;
    return first;
}

int ZRObject::Contain(const ZRPlane& plane, bool deep) const
{
    if (m_cExtents.IsSet())
    {
        ZRPoint3D corners[8];
        m_cExtents.Points(corners);
        int first = 0;
        bool agree = true;
        for (int i = 0; i < 8; ++i)
        {
            const double d = plane.Distance(corners[i]);
            const int side = d > GMath::Tight ? 1 : (d < -GMath::Tight ? -1 : 0);
            if (i == 0)
                first = side;
            else if (side != 0 && side != first)
                agree = false;
        }
        if (agree && first != 0)
            return first;
    }
    if (!deep || !m_pFirst)
        return 0;
    const int first = m_pFirst->Contain(plane, true);
    if (first == 0)
        return 0;
    for (ZRObject* child = m_pFirst->NextObj(); child; child = child->NextObj())
        if (child->Contain(plane, true) != first)
            return 0;
    return first;
}

double ZRObject::GetMaxDist(const ZRPlane& plane, ZRPoint3D& point, bool flag)
{
    if (m_pGeo && m_pGeo->IsNotExtending())
        return 0.0;
    if (!m_pFirst)
        return m_pDisplayNode->GetMaxDist(plane, point, flag);
    double best = m_pFirst->GetMaxDist(plane, point, flag);
    for (ZRObject* child = m_pFirst->NextObj(); child; child = child->NextObj())
    {
        ZRPoint3D p;
        const double d = child->GetMaxDist(plane, p, flag);
        if (d > best)
        {
            best = d;
            point = p;
        }
    }
    return best;
}

double ZRObject::GetMinDist(const ZRPlane& plane, ZRPoint3D& point, bool flag)
{
    if (m_pGeo && m_pGeo->IsNotExtending())
        return DBL_MAX;
    if (!m_pFirst)
        return m_pDisplayNode->GetMinDist(plane, point, flag);
    double best = m_pFirst->GetMinDist(plane, point, flag);
    for (ZRObject* child = m_pFirst->NextObj(); child; child = child->NextObj())
    {
        ZRPoint3D p;
        const double d = child->GetMinDist(plane, p, flag);
        if (d < best)
        {
            best = d;
            point = p;
        }
    }
    return best;
}

bool ZRObject::XForm(const ZRModmat& m, bool local, int count, ZRObject** copies, bool update)
{
    if (!m_pGeo || (count > 0 && !copies))
        return false;
    ZRModmat motion = m;
    if (!local)
    {
        // The world motion expressed in the parent's frame: W x M x W^-1.
        const ZRModmat w = GetAncestorChain();
        motion = ZRModmat(ZRModmat(w * m) * ZRModmat(!w));
    }
    std::vector<ZRGeoEntity*> entities(static_cast<size_t>(count > 0 ? count : 0), nullptr);
    for (int i = 0; i < count; ++i)
        if (copies[i])
            entities[size_t(i)] = copies[i]->m_pGeo;
    const bool answer =
        m_pGeo->XForm(motion, local, count, count > 0 ? entities.data() : nullptr, update);
    for (int i = 0; i < count; ++i)
    {
        if (copies[i] || !entities[size_t(i)])
            continue;
        auto* copy = static_cast<ZRObject*>(Duplicate(m_pParent, true));
        copy->SetZRGeo(entities[size_t(i)]);
        copy->VerifyUniqueUUIDs();
        if (update)
            copy->Update(true);
        copies[i] = copy;
    }
    if (count <= 0 && update)
        Update(false);
    return answer;
}

bool ZRObject::Translate(const ZRPoint3D& d, bool local, int count, ZRObject** copies, bool update)
{
    return XForm(TranslationTo(d), local, count, copies, update);
}

bool ZRObject::Translate(double dx, double dy, double dz, bool local, int count, ZRObject** copies,
                         bool update)
{
    return XForm(ZRModmat(dx, dy, dz, MATRIX_TYPE(0)), local, count, copies, update);
}

bool ZRObject::Rotate(const ZRAngle& angle, const ZRPoint3D& axis, const ZRPoint3D* centre,
                      bool local, int count, ZRObject** copies, bool update)
{
    return XForm(RotationAbout(angle, axis, centre), local, count, copies, update);
}

bool ZRObject::Rotate(double ax, double ay, double az, const ZRPoint3D*, bool local, int count,
                      ZRObject** copies, bool update)
{
    return XForm(ZRModmat(ax, ay, az, MATRIX_TYPE(1)), local, count, copies, update);
}

bool ZRObject::Scale(const ZRPoint3D& factors, const ZRPoint3D* centre, bool ownAxes, bool update)
{
    return Scale(factors.x, factors.y, factors.z, centre, ownAxes, update);
}

bool ZRObject::Scale(double sx, double sy, double sz, const ZRPoint3D* centre, bool ownAxes,
                     bool update)
{
    DuplicateSubTree(0);
    const ZRModmat g = GetTotalTransform();
    ZRPoint3D c = centre ? *centre : ZRPoint3D();
    ZRModmat matrix;
    if (ownAxes)
    {
        const ZRModmat inverse(!g);
        inverse.XFormPnt(c, c);
        // Applied as a world motion this becomes S(c) x T: the factors act along the
        // object's own axes about the object-frame point c.
        matrix = ZRModmat(ZRModmat(inverse * ScaleAbout(&c, sx, sy, sz)) * g);
    }
    else
        matrix = ScaleAbout(&c, sx, sy, sz);
    const bool answer = XForm(matrix, false, 0, nullptr, update);
    if (answer)
        RemoveLocalScales(false);
    return answer;
}

void ZRObject::XForm(const ZRModmat& m, ZRModmat& out, bool local) const
{
    ZRModmat rest;
    const bool split = local && m_pGeo && m_pGeo->IsTransformed();
    if (split)
    {
        ZRModmat scale;
        ZRPoint3D location;
        m_pGeo->GetXFormComponent(scale, rest, location);
        out = ZRModmat(out * scale);
    }
    else
    {
        const ZRPoint3D location = GetLocation();
        double* row = out.RowPtr(3);
        row[0] = location.x;
        row[1] = location.y;
        row[2] = location.z;
    }
    out = ZRModmat(out * m);
    if (split)
        out = ZRModmat(out * rest);
}

bool ZRObject::TranslateNode(const ZRPoint3D& d, ZRBaseNode*, bool local, int, ZRModmat* out) const
{
    if (!out)
        return true;
    XForm(TranslationTo(d), *out, local);
    *out = ZRModmat(*out * TranslationTo(-GetLocation()));
    return true;
}

bool ZRObject::TranslateNode(double dx, double dy, double dz, ZRBaseNode* node, bool local, int n,
                             ZRModmat* out) const
{
    return TranslateNode(ZRPoint3D(dx, dy, dz), node, local, n, out);
}

bool ZRObject::RotateNode(ZRAngle angle, const ZRPoint3D& axis, ZRBaseNode*,
                          const ZRPoint3D* centre, bool local, int, ZRModmat* out) const
{
    if (out)
        XForm(RotationAbout(angle, axis, centre), *out, local);
    return true;
}

bool ZRObject::RotateNode(double ax, double ay, double az, ZRBaseNode*, const ZRPoint3D*,
                          bool local, int, ZRModmat* out) const
{
    if (out)
        XForm(ZRModmat(ax, ay, az, MATRIX_TYPE(1)), *out, local);
    return true;
}

bool ZRObject::ScaleNode(const ZRPoint3D& factors, ZRBaseNode* node, const ZRPoint3D* centre,
                         bool local, ZRModmat* out) const
{
    return ScaleNode(factors.x, factors.y, factors.z, node, centre, local, out);
}

bool ZRObject::ScaleNode(double sx, double sy, double sz, ZRBaseNode*, const ZRPoint3D* centre,
                         bool local, ZRModmat* out) const
{
    if (out)
        XForm(ScaleAbout(centre, sx, sy, sz), *out, local);
    return true;
}
