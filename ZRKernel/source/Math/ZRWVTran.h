// The world-to-view mapping of a 2D window onto a viewport: a scale and an offset per axis.
#pragma once

#include "ZRKernelExport.h"

class ZRArchive;
class ZRIOStream;
class ZRPoint2D;
class ZRPoint3D;
class ZRRect;
class ZRModmat;

// v = (w.x * sx + tx, w.y * sy + ty).
class ZRKERNEL_API ZRWVTran
{
public:
    // (1, 1, 0, 0).
    constexpr ZRWVTran() : m_sx(1.0), m_sy(1.0), m_tx(0.0), m_ty(0.0) {}
    constexpr ZRWVTran(double sx, double sy, double tx, double ty)
        : m_sx(sx), m_sy(sy), m_tx(tx), m_ty(ty)
    {
    }
    // The mapping taking wa to va and wb to vb; (1, 1, 0, 0) when an extent is zero.
    ZRWVTran(const ZRPoint2D& wa, const ZRPoint2D& wb, const ZRPoint2D& va, const ZRPoint2D& vb);
    // The same with the min corners and the max corners.
    ZRWVTran(const ZRRect& world, const ZRRect& view);

    ZRWVTran& Set();
    ZRWVTran& Set(const ZRPoint2D& wa, const ZRPoint2D& wb, const ZRPoint2D& va,
                  const ZRPoint2D& vb);
    ZRWVTran& Set(const ZRRect& world, const ZRRect& view);

    void SetScale(double sx, double sy);
    void SetTrans(double tx, double ty);
    double Sx() const { return m_sx; }
    double Sy() const { return m_sy; }
    double Tx() const { return m_tx; }
    double Ty() const { return m_ty; }

    // Uniform scale fitting the whole world into the view; the offsets stay.
    void SetScaleFit(const ZRRect& world, const ZRRect& view);
    // Uniform scale (the larger ratio) and offsets taking wa to va; the scales stay.
    void SetTransFit(const ZRPoint2D& wa, const ZRPoint2D& wb, const ZRPoint2D& va,
                     const ZRPoint2D& vb);
    // Offsets taking w to v with the present scales.
    void CalcOffset(const ZRPoint2D& w, const ZRPoint2D& v);
    // Puts the world origin in the middle of a viewport of that size.
    void Center(const ZRPoint2D& size);
    // Offsets taking the centre of world to the centre of view with the present scales.
    void SetCenter(const ZRRect& world, const ZRRect& view);

    void XFormPntWV(const ZRPoint2D& w, ZRPoint2D& v) const;
    // x and y only; z of v is not written.
    void XFormPntWV(const ZRPoint3D& w, ZRPoint3D& v) const;
    void XFormPntVW(const ZRPoint2D& v, ZRPoint2D& w) const;
    // Distances use the x scale.
    double XFormDisWV(double d) const { return d * m_sx; }
    double XFormDisVW(double d) const { return d / m_sx; }
    void CalcViewport(const ZRRect& world, ZRRect& view) const;
    void CalcWindow(const ZRRect& view, ZRRect& world) const;
    // The world rectangle seen in a viewport from the origin to size.
    void CalcWindow(const ZRPoint2D& size, ZRRect& world) const;
    // The identity with the scales and offsets, z flattened (m22 = 0).
    void QueryMat(ZRModmat& m) const;
    // Reads (archive loading) or writes sx, sy, tx, ty as four little-endian doubles, 32
    // bytes; nothing happens when the stream has none attached.
    void Serialize(ZRArchive& archive, ZRIOStream& stream);

private:
    double m_sx;
    double m_sy;
    double m_tx;
    double m_ty;
};
