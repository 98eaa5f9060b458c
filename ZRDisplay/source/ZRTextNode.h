// A text placed in 3D and drawn with a GL font of the display, with the box it covers.
#pragma once

#include "ZRBaseNode.h"
#include "ZRColor.h"
#include "ZRCube.h"
#include "ZRModmat.h"
#include "ZRString.h"

class ZRGLFont;
struct ZRNodeInfo;

// The text lies in the x-y plane of its matrix. Its box comes from the font's measure of the
// text; a text whose font is not in the display's font map takes the fallback box its
// creator gives. Texts are two-sided (flag 16): renderers never cull them.
class ZRDISPLAY_API ZRTextNode : public ZRBaseNode
{
public:
    // The key from the record (0xFFFFFFFF without one); height, an unused second value, the
    // extra gap between lines and the tab width go unchanged to the font.
    ZRTextNode(const ZRNodeInfo* info, const char* text, const char* fontName,
               const ZRModmat& matrix, double height, double second, double lineGap,
               double tabWidth, const ZRColor& color, const ZRCube& fallback);
    ZRTextNode(const ZRTextNode& other) = default;
    ZRTextNode& operator=(const ZRTextNode& other) = default;
    ~ZRTextNode() override;

    unsigned Key() const override { return m_nKey; }
    // Answers the previous key.
    unsigned SetKey(unsigned key) override;
    // The box in world coordinates.
    ZRCube Extents() const override { return m_cExtents; }
    // Both draw the text with its font (nothing while the font is missing); the edge pass
    // uses the selection colour while highlighting.
    void DrawFace(unsigned mode, ZRViewInfo* view, ZRTransformNode* instance,
                  ZREnumerator* renderer) override;
    void DrawEdge(unsigned mode, ZRViewInfo* view, ZRTransformNode* instance,
                  ZREnumerator* renderer) override;
    void DrawPoint(unsigned mode, ZRViewInfo* view, ZRTransformNode* instance,
                   ZREnumerator* renderer) override;
    void SetMaterial(ZRMaterial* material) override;
    void SetColor(const ZRColor& color) override { m_cColor = color; }
    void SetLineColor(const ZRColor& color) override;
    void SetLineWidth(float width) override;
    // 0 for every plane.
    int Contain(const ZRPlane& plane) const override;
    // Over the eight corners of the world box, the first corner winning ties. With flag 3 or
    // an empty box: 0 (max) and the largest double (min), point unchanged.
    double GetMaxDist(const ZRPlane& plane, ZRPoint3D& point, bool absolute) const override;
    double GetMinDist(const ZRPlane& plane, ZRPoint3D& point, bool absolute) const override;
    virtual void Update(const ZRModmat* matrix);

    // The box in the text's own plane (z 0).
    ZRCube TextExtents() const { return m_cTextExtents; }
    const ZRString& GetText() const { return m_strText; }
    const ZRString& GetFontName() const { return m_strFont; }
    const ZRModmat& GetMatrix() const { return m_cMatrix; }
    const ZRColor& GetColor() const { return m_cColor; }

private:
    // The text box from the font, or the fallback box without a font.
    void Measure(const ZRCube& fallback);
    // Both boxes from the font's rectangle; false (boxes unchanged) when it cannot measure.
    bool MeasureWith(const ZRGLFont& font);
    // The local box as given and the world box placed by the matrix.
    void SetBoxes(const ZRCube& local);
    // The text in the colour; measures it first drawing when its box is still empty.
    void DrawWithFont(const ZRColor& color);
    double Distance(const ZRPlane& plane, ZRPoint3D& point, bool absolute, bool largest) const;

    unsigned m_nKey;
    ZRString m_strFont;
    ZRString m_strText;
    ZRModmat m_cMatrix;
    double m_dHeight;
    double m_dSecond;
    double m_dLineGap;
    double m_dTabWidth;
    ZRColor m_cColor;
    ZRCube m_cExtents;
    ZRCube m_cTextExtents;
};
