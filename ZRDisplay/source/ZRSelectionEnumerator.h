// Picking: the selectors that draw candidate nodes in GL selection mode around the cursor or
// inside a rectangle, and the factory interface that turns their hits into selections.
//
// A selector pushes one GL name per top-level node and the node pushes one per face, edge or
// vertex it draws; the names are ids of the display library's handle table (never addresses),
// turned back into the node and its part before the factory is called.
#pragma once

#include "ZREnumerator.h"
#include "ZRPoint2D.h"
#include "ZRRect.h"

class ZRBaseEdge;
class ZRBaseFace;
class ZRBaseNode;

// Implemented by the tools and view controls: each call gets the top-level node of a hit
// (normally a transform node) and answers the selection made from it, or null to refuse it.
class ZRDISPLAY_API ZRBaseSelFactory
{
public:
    virtual ~ZRBaseSelFactory() = default;
    virtual ZRBaseNode* CreateObjectNode(ZRBaseNode* node, bool all) = 0;
    virtual ZRBaseNode* CreatePointNode(ZRBaseNode* node, ZRPoint3D* point, bool all) = 0;
    virtual ZRBaseNode* CreateEdgeNode(ZRBaseNode* node, ZRBaseEdge* edge, bool all) = 0;
    virtual ZRBaseNode* CreateFaceNode(ZRBaseNode* node, ZRBaseFace* face, bool all) = 0;
};

// The selector base. One pick at a time: a pick started while the selector picks does
// nothing and answers 0. In nearest mode the records with the smallest depth key are all
// reported (in buffer order); with all hits every record is reported, nearest first.
class ZRDISPLAY_API ZRSelectionEnumerator : public ZREnumerator
{
public:
    // Pick area 2 * ZRDisplayInterface::m_nDefAperture pixels square.
    explicit ZRSelectionEnumerator(ZRDisplayInterface* di);

    // Selection set-up: GL selection mode into the display interface's buffer, the view's
    // viewport and projection narrowed to the pick area, the view matrix, and the pick
    // rectangle widened by the aperture in view units.
    void InitEnumeration(ZR_GLDRAW_MODE mode) override;
    // Reads the hit records back and reports them to the factory.
    void CloseEnumeration(ZR_GLDRAW_MODE mode) override;
    // Draws the candidate nodes of the list, each under its handle name: nodes with flag 3,
    // nodes whose extents meet the pick rectangle, every node in perspective views. Nodes
    // with flag 5 come last, without clip planes.
    void TraverseList(ZRNodeList* list, int pass) override;
    using ZREnumerator::TraverseList;

    // Hands the record whose first name is at position first of the selection buffer to the
    // factory; true when the factory accepted it.
    virtual bool ReportHit(int names, unsigned first) = 0;
    // screen: window pixels (y downwards); view: view units. Answers the accepted hits.
    virtual int PickRect(ZRNodeList* list, ZRViewInfo* view, const ZRRect& screen,
                         const ZRRect& viewRect, ZRBaseSelFactory* factory, bool all);
    virtual int PickPoint(ZRNodeList* list, ZRViewInfo* view, const ZRPoint2D& screen,
                          const ZRPoint2D& viewPoint, ZRBaseSelFactory* factory, bool all);
    // The depth key of the record whose first depth word is at position; the smaller key is
    // the nearer hit. The base answers the minimum depth word.
    virtual unsigned HitDepth(unsigned position);

    int GetPickWidth() const { return m_nPickWidth; }
    int GetPickHeight() const { return m_nPickHeight; }
    const ZRPoint2D& GetPickCenter() const { return m_cPickCenter; }
    const ZRRect& GetPickRect() const { return m_cPickRect; }
    int GetHitCount() const { return m_nHitCount; }
    bool IsAllHits() const { return m_bAllHits; }

    // The depth key of a point in world coordinates: the larger its z after the view's
    // world-to-view transform (the nearer to the eye), the smaller the key.
    unsigned PointDepthKey(const ZRPoint3D& world);
    // The word of the selection buffer at position (0 beyond it).
    unsigned BufferWord(unsigned position) const;

protected:
    int Pick(ZRNodeList* list);

    int m_nPickWidth;
    int m_nPickHeight;
    ZRPoint2D m_cPickCenter{0.0, 0.0};
    ZRRect m_cPickRect;
    ZRBaseSelFactory* m_pFactory = nullptr;
    int m_nHitCount = 0;
    bool m_bAllHits = false;
};

// Objects: kind 0 drawn by their edges, 1 by their faces, 2 by faces and edges. With all
// hits the parts are drawn without names of their own.
class ZRDISPLAY_API ZRObjectSelectionEnumerator : public ZRSelectionEnumerator
{
public:
    ZRObjectSelectionEnumerator(ZRDisplayInterface* di, int kind)
        : ZRSelectionEnumerator(di), m_nObjectKind(kind)
    {
    }
    void ForEach(ZRBaseNode* node) override;
    bool ReportHit(int names, unsigned first) override;
    // Kind 0 as the edge selector; kinds 1 and 2 the minimum depth word.
    unsigned HitDepth(unsigned position) override;
    int GetObjectKind() const { return m_nObjectKind; }

protected:
    int m_nObjectKind;
};

class ZRDISPLAY_API ZRFaceSelectionEnumerator : public ZRSelectionEnumerator
{
public:
    explicit ZRFaceSelectionEnumerator(ZRDisplayInterface* di) : ZRSelectionEnumerator(di) {}
    void ForEach(ZRBaseNode* node) override;
    bool ReportHit(int names, unsigned first) override;
};

// Edges rank by the depth of their midpoint as the top-level transform node places it.
class ZRDISPLAY_API ZREdgeSelectionEnumerator : public ZRSelectionEnumerator
{
public:
    explicit ZREdgeSelectionEnumerator(ZRDisplayInterface* di) : ZRSelectionEnumerator(di) {}
    void ForEach(ZRBaseNode* node) override;
    bool ReportHit(int names, unsigned first) override;
    unsigned HitDepth(unsigned position) override;
};

// Points rank by their depth as the top-level transform node places them.
class ZRDISPLAY_API ZRPointSelectionEnumerator : public ZRSelectionEnumerator
{
public:
    explicit ZRPointSelectionEnumerator(ZRDisplayInterface* di) : ZRSelectionEnumerator(di) {}
    void ForEach(ZRBaseNode* node) override;
    bool ReportHit(int names, unsigned first) override;
    unsigned HitDepth(unsigned position) override;
};
