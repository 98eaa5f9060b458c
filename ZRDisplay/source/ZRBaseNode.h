// The root of the display nodes: flags, view filter and the virtual operations that the
// renderers and the pickers call on every node.
#pragma once

#include "ZRDisplayExport.h"

#include <cstdint>

class ZRColor;
class ZRCube;
class ZREnumerator;
class ZRMaterial;
class ZRPlane;
class ZRPoint3D;
class ZRTransformNode;
class ZRViewInfo;

// Flag bits are given by number, taken modulo 32. Bits 0 to 15 describe a placed instance and
// bits 16 to 31 the shared geometry: 0 hidden, 1 transparent, 3 left out of distance queries,
// 4 has transparency, 5 not clipped, 6 reflecting, 12 highlight bookkeeping, 13 own texture
// coordinates, 14 auto-hidden wall, 16 two-sided, 17 has edge-on-edge edges, 18 line colour
// and 19 line width from the geometry node.
class ZRDISPLAY_API ZRBaseNode
{
public:
    // Key of a node that has none.
    static constexpr unsigned NoKey = 0xFFFFFFFFu;

    // View filter and flags 0.
    ZRBaseNode() = default;
    // Flags and view filter are copied; the copy, and a node assigned to, get a new change
    // stamp.
    ZRBaseNode(const ZRBaseNode& other);
    ZRBaseNode& operator=(const ZRBaseNode& other);
    virtual ~ZRBaseNode();

    // Drops the node's display lists so that they are recorded again; the base has none.
    virtual void DeleteGLCallList();
    virtual void Init();
    virtual bool IsFlag(long bit) const;
    virtual void SetFlag(long bit, bool on);
    virtual int GetFlags() const;

    // Fade hooks: the base has no animations, every fade is finished and both alphas are 1.
    virtual void FadeInAutoHideWalls(ZRViewInfo* view, double decay);
    virtual void FadeOutAutoHideWalls(ZRViewInfo* view, double decay);
    virtual void GetTransparencyAlpha(double& fadeAlpha, double& opacity) const;
    virtual bool IsFinishedAutoHideWalls();
    virtual void FadeInHideUnhide(ZRViewInfo* view, double decay);
    virtual void FadeOutHideUnhide(ZRViewInfo* view, double decay);
    virtual void GetAlphaHideUnhide(double& fadeAlpha, double& opacity) const;
    virtual bool IsFinishedHideUnhide();

    virtual unsigned Key() const = 0;
    // Answers the previous key.
    virtual unsigned SetKey(unsigned key) = 0;
    // 0: shown in every view; otherwise the identifier of the one view that shows the node.
    virtual int ViewFilter() const;
    virtual void SetViewFilter(int filter);
    virtual ZRCube Extents() const = 0;

    // mode: 0 selection drawing (each element under its own selection name), 1 plain
    // geometry, 2 styled drawing. instance is the placement being drawn (null for geometry
    // drawn on its own); renderer may be null.
    virtual void DrawFace(unsigned mode, ZRViewInfo* view, ZRTransformNode* instance,
                          ZREnumerator* renderer) = 0;
    virtual void DrawEdge(unsigned mode, ZRViewInfo* view, ZRTransformNode* instance,
                          ZREnumerator* renderer) = 0;
    virtual void DrawPoint(unsigned mode, ZRViewInfo* view, ZRTransformNode* instance,
                           ZREnumerator* renderer) = 0;
    virtual void SetMaterial(ZRMaterial* material) = 0;
    virtual void SetColor(const ZRColor& color) = 0;
    virtual void SetLineColor(const ZRColor& color);
    virtual void SetLineWidth(float width);
    // 1 all on the positive side, -1 all on the negative side, 0 otherwise.
    virtual int Contain(const ZRPlane& plane) const = 0;
    // The largest and smallest (absolute, when asked) distance of the node's points to the
    // plane, with the point that has it.
    virtual double GetMaxDist(const ZRPlane& plane, ZRPoint3D& point, bool absolute) const = 0;
    virtual double GetMinDist(const ZRPlane& plane, ZRPoint3D& point, bool absolute) const = 0;

    // A number that changes whenever what the node draws changes in a way its other members
    // do not show (geometry rebuilt, placement replaced, display lists dropped): caches of
    // drawn geometry compare it with the stamp they were built from. Stamps come from one
    // process-wide counter, so no two nodes, living or gone, ever share one.
    std::uint64_t ChangeStamp() const { return m_nChangeStamp; }
    // Takes a new change stamp.
    void MarkChanged();
    // The next number of the process-wide counter of change stamps (nodes and node lists).
    static std::uint64_t NewChangeStamp();

private:
    int m_nViewFilter = 0;
    unsigned m_nFlags = 0;
    std::uint64_t m_nChangeStamp = NewChangeStamp();
};
