// The cross-section renderer of render mode 10: caps over the openings that a view's clip
// planes cut into closed solids, and section lines where the planes cut the solids' faces.
#pragma once

#include "ZREnumerator.h"
#include "ZRString.h"

class ZRPolygon;

// Called by other renderers at their frame set-up (ZREnumerator::ShowCrossSection), never as
// a view's mode of its own. Caps are found with the stencil buffer: where a plane's cap lies
// inside a solid, the solid's front faces in front of the cap outnumber its back faces by one.
class ZRDISPLAY_API ZRCrossSectionEnumerator : public ZREnumerator
{
public:
    explicit ZRCrossSectionEnumerator(ZRDisplayInterface* di) : ZREnumerator(di) {}
    ~ZRCrossSectionEnumerator() override = default;

    // "CappingEnable", "CappingMaterial", "CappingColor", "CappingLineColor" and
    // "CappingLineWidth" under "Velmora\Settings\Display", each written back when missing.
    void ReadSettings() override;
    // Caps and section lines of the current list into the current view; nothing without a
    // view or while its clip planes are off. Every GL attribute is restored afterwards.
    void Enumerate() override;
    using ZREnumerator::Enumerate;
    // Pass 0: the solids that a clip plane cuts; pass 1: the section lines.
    void TraverseList(ZRNodeList* list, int pass) override;
    using ZREnumerator::TraverseList;
    // The node draws its faces with this renderer as hook.
    void ForEach(ZRBaseNode* node) override;
    // The solid's face list; true.
    bool DrawSolidNodeFace(ZRSolidNode* solid, ZRViewInfo* view,
                           ZRTransformNode* instance) override;

    // The requests and draw-buffer lists of the next Enumerate (set by ShowCrossSection).
    void SetRequests(bool caps, bool lines, int nCapBuffers, unsigned* capBuffers, int nLineBuffers,
                     unsigned* lineBuffers);
    bool IsCappingEnabled() const { return m_bCappingEnable; }
    bool AreSolidsCut() const { return m_bSolidsCut; }

    // The cut of clip plane k through the region the other clip planes leave open; false when
    // it has fewer than three corners. The corners run clockwise seen along the plane's normal.
    bool GetCapPolygon(unsigned k, ZRPolygon& polygon) const;

    // Caps in plain white with alpha 1 instead of their material or colour.
    static bool s_bPlainCapColor;

    ZRString m_strCappingMaterial;
    ZRColor m_CappingColor{0.5f, 0.5f, 0.5f, 0.0f};
    ZRColor m_CappingLineColor{1.0f, 0.0f, 0.0f, 0.0f};
    // Section line width in tenths of a pixel.
    double m_dCappingLineWidth = 5.0;
    bool m_bCappingEnable = true;

protected:
    void DrawCaps();
    void DrawSectionLines(ZRNodeList* list);

    bool m_bSolidsCut = false;
    bool m_bShowCaps = true;
    bool m_bShowLines = true;
    int m_nCapBuffers = 0;
    unsigned* m_pCapBuffers = nullptr;
    int m_nLineBuffers = 0;
    unsigned* m_pLineBuffers = nullptr;
};
