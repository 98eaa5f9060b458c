// ZRProc2EdgeIntersection and ZRProc2EdgeCenter: the constructions of the intersection of two
// edges and of the centre between two edges as input points, on their common base.
#pragma once

#include "ZRActionExport.h"
#include "ZRDrawBase.h"
#include "ZRProcEdgeSelectEx.h"

class ZRDrawSelectEdge;
class ZRLine2D;

// Two edges are chosen by clicks (the edge under the cursor is shown while the mouse moves);
// the lines through them, taken in the view plane, give the constructed point, which goes to
// the tool below as an entered and snapped point. Parallel lines give message 3156.
class ZRACTION_API ZRProc2EdgeConstruction : public ZRProcEdgeSelectEx, public ZRDrawBase
{
public:
    static constexpr UINT ParallelMessageId = 3156;

    ~ZRProc2EdgeConstruction() override;

    // True when both edges were chosen and their lines meet; false (no snap result) otherwise.
    bool Execute() override;
    // Index 0 only: the first prompt while no edge is chosen, the second afterwards.
    bool GetMessageString(CString& text, int index) override;
    bool OnEventLBDown(const ZREventLBDown& e) override;
    bool OnEventLBUp(const ZREventLBUp& e) override;
    bool OnEventMouseMove(const ZREventMouseMove& e) override;
    // The wash, the line of each chosen edge and the cross where they meet.
    void Draw(ZRViewInfo* vi) override;

    ZRBaseEdge* FirstEdge() const { return m_pFirstEdge; }
    ZRBaseEdge* SecondEdge() const { return m_pSecondEdge; }

    using ZRProcEdgeSelectEx::Update;

protected:
    // centre: each edge stands for its perpendicular through its midpoint.
    ZRProc2EdgeConstruction(bool centre, const UINT prompts[2], UINT caption);
    // The construction line of an edge in the view's coordinates.
    ZRLine2D ConstructionLine(ZRViewInfo* vi, ZRBaseNode* node, ZRBaseEdge* edge) const;

    ZRDrawSelectEdge* m_pHoverDraw;
    ZRDrawSelectEdge* m_pFirstDraw;
    ZRDrawSelectEdge* m_pSecondDraw;
    ZRBaseEdge* m_pFirstEdge = nullptr;
    ZRBaseNode* m_pFirstNode = nullptr;
    ZRBaseEdge* m_pSecondEdge = nullptr;
    ZRBaseNode* m_pSecondNode = nullptr;

private:
    bool m_bCentre;
    UINT m_nPrompts[2];
};

// The intersection of the two edges' lines (snap flag 0x80).
class ZRACTION_API ZRProc2EdgeIntersection : public ZRProc2EdgeConstruction
{
public:
    static constexpr UINT PromptIds[2] = {3449, 3450};
    static constexpr UINT CaptionId = 32869;
    ZRProc2EdgeIntersection();
};

// The intersection of the perpendiculars through the edges' midpoints (snap flag 0x100).
class ZRACTION_API ZRProc2EdgeCenter : public ZRProc2EdgeConstruction
{
public:
    static constexpr UINT PromptIds[2] = {3423, 3424};
    static constexpr UINT CaptionId = 32870;
    ZRProc2EdgeCenter();
};
