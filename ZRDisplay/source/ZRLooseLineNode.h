// Geometry made of lines without faces: the wire geometry of scene objects and tool feedback.
#pragma once

#include "ZRBaseGeoNode.h"

#include "DrawStyle.h"

#include <vector>

namespace lumo
{
struct SegmentBase;
struct HLRSegment;
} // namespace lumo

// The lines are the node's edge array, filled by EndEdgeList; the node owns them. A copy
// gets its own copies of the lines, so either node may be destroyed first.
class ZRDISPLAY_API ZRLooseLineNode : public ZRBaseGeoNode
{
public:
    // Key 0xFFFFFFFF, solid line, black.
    ZRLooseLineNode();
    // Key, stipple, line width and colour from the record.
    explicit ZRLooseLineNode(const ZRNodeInfo* info);
    ZRLooseLineNode(const ZRLooseLineNode& other);
    ZRLooseLineNode& operator=(const ZRLooseLineNode& other);
    // Deletes the lines.
    ~ZRLooseLineNode() override;

    void DeleteGLCallList() override;
    // Loose lines have no faces.
    void DrawFace(unsigned mode, ZRViewInfo* view, ZRTransformNode* instance,
                  ZREnumerator* renderer) override;
    // Mode 0: each line under the selection name of its address, drawn when it passes the
    // visibility rule. Otherwise (unless the renderer's hook draws the node) the lines with
    // the stipple (when factor and pattern are both set) and the line width (when not 1), in
    // the highlight colour, the own colour kept visible on the background (own colours on),
    // the line colour (flag 18) or the foreground, faded with the placement; recorded into
    // the edge display list at the first such drawing with display lists on.
    void DrawEdge(unsigned mode, ZRViewInfo* view, ZRTransformNode* instance,
                  ZREnumerator* renderer) override;
    // The style of the lines in mode 2 and above: stipple, width, the highlight colour, the own
    // colour kept visible on the background (own colours on), the line colour (flag 18) or
    // the foreground, faded with the placement.
    void GetEdgeStyle(ZRViewInfo* view, ZRTransformNode* instance,
                      zrdisplay::EdgeStyle& style) const;
    // The own colour (not the geometry node's line colour).
    void SetColor(const ZRColor& color) override { m_cColor = color; }
    void BeginEdgeList() override;
    // The lines collected since BeginEdgeList become the node's; the edge buffer is freed.
    void EndEdgeList() override;
    void BeginFaceList() override {}
    void EndFaceList() override {}
    bool GetFaceNormal(unsigned face, ZRPoint3D& normal) const override;
    bool GetFaceOrigin(unsigned face, ZRPoint3D& origin) const override;

    // Null with a count of 0, whatever lines the node has.
    virtual ZRBaseFace** GetFaceArray(unsigned& count) const;
    virtual ZRBaseEdge** GetEdgeArray(unsigned& count) const;

    // Colour picking: each line i without the coincidence mark that passes the visibility
    // rule in the colour of identifier IdBase() + i.
    void DrawEdgeListID(ZRViewInfo* view, ZRTransformNode* instance);
    // As for solid nodes, over the lines.
    void ExtractEdgeList(std::vector<lumo::SegmentBase>& segments, ZRViewInfo* view,
                         ZRTransformNode* instance);
    void ExtractEdgeList(std::vector<lumo::HLRSegment>& segments, ZRViewInfo* view,
                         ZRTransformNode* instance);
    // The first of the node's line identifiers (one per line, 24 bits, never 0).
    unsigned IdBase() const;

    // Factor 0 or pattern 0 draws a solid line.
    void SetLineStyleStipple(int factor, unsigned short pattern);
    int GetStippleFactor() const { return m_nStippleFactor; }
    unsigned short GetStipplePattern() const { return m_nStipplePattern; }
    const ZRColor& GetColor() const { return m_cColor; }

private:
    void CopyLinesFrom(const ZRLooseLineNode& other);
    void DeleteLines();

    int m_nStippleFactor = 0;
    unsigned short m_nStipplePattern = 0;
    ZRColor m_cColor;
};
