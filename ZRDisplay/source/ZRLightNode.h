// The scene-graph node of one light: its settings and world points, switched into an
// OpenGL light by the renderers.
#pragma once

#include "ZRBaseNode.h"
#include "ZRCube.h"
#include "ZRLightParameter.h"
#include "ZRPoint3D.h"

class ZRDisplayInterface;

// Lights draw no geometry, have no key and no extents. The light object fills the five world
// points after making the node.
class ZRDISPLAY_API ZRLightNode : public ZRBaseNode
{
public:
    // The parameters copied, the points zero.
    ZRLightNode(const ZRLightParameter& parameter, ZRDisplayInterface* di);
    ZRLightNode(const ZRLightNode& other) = default;
    ZRLightNode& operator=(const ZRLightNode& other) = default;
    ~ZRLightNode() override;

    unsigned Key() const override { return NoKey; }
    // Stores nothing.
    unsigned SetKey(unsigned key) override;
    ZRCube Extents() const override { return m_cExtents; }
    void DrawFace(unsigned mode, ZRViewInfo* view, ZRTransformNode* instance,
                  ZREnumerator* renderer) override;
    void DrawEdge(unsigned mode, ZRViewInfo* view, ZRTransformNode* instance,
                  ZREnumerator* renderer) override;
    void DrawPoint(unsigned mode, ZRViewInfo* view, ZRTransformNode* instance,
                   ZREnumerator* renderer) override;
    void SetMaterial(ZRMaterial* material) override;
    void SetColor(const ZRColor& color) override;
    void SetLineColor(const ZRColor& color) override;
    void SetLineWidth(float width) override;
    int Contain(const ZRPlane& plane) const override;
    double GetMaxDist(const ZRPlane& plane, ZRPoint3D& point, bool absolute) const override;
    double GetMinDist(const ZRPlane& plane, ZRPoint3D& point, bool absolute) const override;

    // Sets GL light index (GL_LIGHT0 + index) in the current context: colours scaled by the
    // intensity and factor, the position (a direction for parallel lights), attenuation and
    // the spot cone; an off light is disabled with black colours.
    virtual void DrawLight(int index, double factor);
    // Disables GL light index and clears its spot cone.
    virtual void EraseLight(int index);

    ZRDisplayInterface* GetDisplayInterface() const { return m_pDisplayInterface; }
    // The copied settings "LightOn", "Color" and "Intensity" (percent).
    bool IsLightOn() const { return m_bOn; }
    const ZRColor& GetLightColor() const { return m_cColor; }
    double GetIntensity() const { return m_dIntensity; }
    // The copied "LightType", "Visible" (percent), "Shadow", "SpotAngle" (degrees, the whole
    // cone), "SpotFocus", "SpotAttenuation" (both percent) and "SpotType".
    int GetLightType() const { return m_nType; }
    double GetVisible() const { return m_dVisible; }
    bool IsShadowOn() const { return m_bShadow; }
    double GetSpotAngle() const { return m_dSpotAngle; }
    double GetSpotFocus() const { return m_dSpotFocus; }
    double GetSpotAttenuation() const { return m_dSpotAttenuation; }
    int GetSpotType() const { return m_nSpotType; }

    // World points: the ends of the long axis (line-like types 4 and 6), the object's origin,
    // the light's position and a point one unit along the object's negative z axis.
    ZRPoint3D m_cLineStart;
    ZRPoint3D m_cLineEnd;
    ZRPoint3D m_cOrigin;
    ZRPoint3D m_cPosition;
    ZRPoint3D m_cTarget;

private:
    ZRCube m_cExtents;
    bool m_bOn;
    int m_nType;
    ZRColor m_cColor;
    double m_dIntensity;
    double m_dVisible;
    bool m_bShadow;
    double m_dSpotAngle;
    double m_dSpotFocus;
    double m_dSpotAttenuation;
    int m_nSpotType;
    ZRDisplayInterface* m_pDisplayInterface;
};
