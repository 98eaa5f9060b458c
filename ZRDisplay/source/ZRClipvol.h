// The clip volume of a view: up to twelve planes that test points and clip segments and
// polygons, stored with the view.
#pragma once

#include "ZRDisplayExport.h"
#include "ZRPlane.h"

class ZRArchive;
class ZRIOStream;
class ZRLine3D;
class ZRPoint3D;

// The kept side of a plane (a, b, c, d) is where a x + b y + c z + d is not below -epsilon.
class ZRDISPLAY_API ZRClipvol
{
public:
    static constexpr int MaxPlanes = 12;

    // Twelve zero planes, then InitializePlanes.
    ZRClipvol();
    virtual ~ZRClipvol();

    // Total 12, every plane (0, 0, 0, 0) and disabled, none active, epsilon 1e-11.
    void InitializePlanes();
    // Stores the plane and its flag at index (0 to 11) and recounts the active planes.
    void SetPlane(const ZRPlane& plane, int index, bool enabled);
    // The first count planes and flags; planes from count to the total become zero planes
    // (which clip nothing) with their flags unchanged.
    void SetPlane(int count, const ZRPlane* planes, const bool* enabled);
    void EnablePlane(int index, bool on);
    // Every plane below the total; active becomes the total or 0.
    void EnableAllPlanes(bool on);
    ZRPlane QueryPlane(int index) const;
    bool QueryPlaneStatus(int index) const;
    short QueryNumActivePlanes() const { return m_nActivePlanes; }
    short QueryNumTotalPlanes() const { return m_nTotalPlanes; }
    void SetEpsilon(double epsilon) { m_dEpsilon = epsilon; }
    double QueryEpsilon() const { return m_dEpsilon; }

    // True when the point is on the kept side of every enabled plane.
    bool Clipvol(const ZRPoint3D& point) const;
    // Clips the segment in place; false (segment unchanged) when nothing of it remains.
    bool Clipvol(ZRLine3D& segment) const;
    // Clips the closed polygon plane by plane; each point carries a flag, true for points
    // made by the clip. The arrays must hold count + QueryNumActivePlanes() entries; a result
    // that would not fit (a non-convex polygon may gain more) answers false and leaves the
    // arrays and the count unchanged, as does a polygon that vanishes.
    bool Clipvol(ZRPoint3D* points, bool* flags, short& count) const;
    // Whether the points lie strictly on opposite sides of the plane (1e-11, not epsilon).
    bool Cross(const ZRPoint3D& p1, const ZRPoint3D& p2, int index) const;
    // Where the line through the points meets the plane.
    ZRPoint3D Intersect(const ZRPoint3D& p1, const ZRPoint3D& p2, int index) const;

    // Total (16-bit), the twelve planes, the twelve flags, the active count (16-bit) and
    // epsilon: 408 bytes. Reads when bit 0 of the archive's mode is set.
    void Serialize(ZRArchive& archive, ZRIOStream& stream);

private:
    void CountActive();

    short m_nTotalPlanes = MaxPlanes;
    ZRPlane m_aPlanes[MaxPlanes];
    bool m_aEnabled[MaxPlanes] = {};
    short m_nActivePlanes = 0;
    double m_dEpsilon = 1e-11;
};
