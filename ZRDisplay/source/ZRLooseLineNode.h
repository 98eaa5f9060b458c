// Geometry made of lines without faces: the wire geometry of scene objects and tool feedback.
#pragma once

#include "ZRBaseGeoNode.h"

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
    // Mode 0: each line that passes the visibility rule under the selection name of its
    // address. Otherwise every such line in the own colour, with the stipple and line width.
    void DrawEdge(unsigned mode, ZRViewInfo* view, ZRTransformNode* instance,
                  ZREnumerator* renderer) override;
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
