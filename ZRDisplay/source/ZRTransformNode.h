// The placed instance of a shared geometry node: matrix, material or colour, key, per-instance
// flags, a per-face back-facing cache and the two fades of an instance.
#pragma once

#include "ZRAnimationAutoHideWallsFadeInOut.h"
#include "ZRAnimationHideUnhideObject.h"
#include "ZRBaseNode.h"
#include "ZRColor.h"
#include "ZRCube.h"
#include "ZRModmat.h"

class ZRBaseReferencedNode;
class ZRPoint3Df;

// Holds one reference on its geometry node and one on its material: the holder whose release
// brings the node's count to 0 deletes the node; materials are released to their server.
// Flag bits 0 to 15 are the instance's own, bits 16 and above those of the geometry node.
// The base fade is the fade of automatically hidden walls; the hide/unhide fade is a member.
class ZRDISPLAY_API ZRTransformNode : public ZRBaseNode, public ZRAnimationAutoHideWallsFadeInOut
{
public:
    // Takes a reference on node (which may be null) and, when given, on material; without a
    // material the colour is stored and flag 4 set when its transparency is above 0. The world
    // extents are the node's extents placed by matrix.
    ZRTransformNode(unsigned key, const ZRModmat& matrix, double polygonOffset,
                    ZRBaseReferencedNode* node, ZRMaterial* material, const ZRColor& color);
    // Own references on the node and the material, own back-facing cache.
    ZRTransformNode(const ZRTransformNode& other);
    ZRTransformNode& operator=(const ZRTransformNode& other);
    // Stops both fades, gives back the node (deleting it at count 0 or less) and the material.
    ~ZRTransformNode() override;

    // Every face "not yet known" for the next drawing pass.
    void Init() override;
    void DeleteGLCallList() override;
    bool IsFlag(long bit) const override;
    void SetFlag(long bit, bool on) override;
    // The instance's own flag word (bits 0 to 15).
    int GetFlags() const override;

    void FadeInAutoHideWalls(ZRViewInfo* view, double decay) override;
    void FadeOutAutoHideWalls(ZRViewInfo* view, double decay) override;
    // The wall fade's alpha, and 1 minus the material's transparency (1 without material).
    void GetTransparencyAlpha(double& fadeAlpha, double& opacity) const override;
    bool IsFinishedAutoHideWalls() override;
    void FadeInHideUnhide(ZRViewInfo* view, double decay) override;
    void FadeOutHideUnhide(ZRViewInfo* view, double decay) override;
    void GetAlphaHideUnhide(double& fadeAlpha, double& opacity) const override;
    bool IsFinishedHideUnhide() override;
    ZRAnimationHideUnhideObject& AnimatorHideUnhide() { return m_cHideUnhide; }

    unsigned Key() const override { return m_nKey; }
    unsigned SetKey(unsigned key) override;
    ZRCube Extents() const override { return m_cExtents; }

    // Draw the geometry node in the instance's frame with this node as the instance; faces
    // with a material (and without flag 13) get the material's texture placement.
    void DrawFace(unsigned mode, ZRViewInfo* view, ZRTransformNode* instance,
                  ZREnumerator* renderer) override;
    void DrawEdge(unsigned mode, ZRViewInfo* view, ZRTransformNode* instance,
                  ZREnumerator* renderer) override;
    void DrawPoint(unsigned mode, ZRViewInfo* view, ZRTransformNode* instance,
                   ZREnumerator* renderer) override;
    // Push the GL matrix and multiply by the placement / pop it: other code draws extra
    // geometry in the instance's frame between the two.
    void DrawBegin();
    void DrawEnd();

    // Holds a reference on the new material and gives back the previous one; a material sets
    // the colour (its texture colour with its transparency as fourth component) and flags 4
    // and 6. Null leaves colour and flags.
    void SetMaterial(ZRMaterial* material) override;
    // Flag 4 follows the colour's transparency.
    void SetColor(const ZRColor& color) override;
    void SetLineColor(const ZRColor& color) override;
    void SetLineWidth(float width) override;
    // The plane is brought into the geometry node's frame and the node answers.
    int Contain(const ZRPlane& plane) const override;
    // With flag 3: 0 and the largest double; the point is in the geometry node's frame.
    double GetMaxDist(const ZRPlane& plane, ZRPoint3D& point, bool absolute) const override;
    double GetMinDist(const ZRPlane& plane, ZRPoint3D& point, bool absolute) const override;

    // With a material: its transparency above 0.5; without: flag 1.
    virtual bool IsTransparent() const;

    // Whether face (below the geometry node's face count) turns its back to the view's eye;
    // answered once per face between two Init calls. Faces without a normal are front-facing.
    bool IsBackFacing(unsigned face, const ZRViewInfo* view) const;

    // Nothing when node is the current one; otherwise the current node is given back
    // (deleted at count 0 or less) and a reference taken on node (which may be null).
    void SetRefGeoNode(ZRBaseReferencedNode* node);
    ZRBaseReferencedNode* RefGeoNode() const { return m_pRefNode; }
    const ZRModmat& Mat() const { return m_cMatrix; }
    ZRMaterial* GetMaterial() const { return m_pMaterial; }
    const ZRColor& GetColor() const { return m_cColor; }
    double GetPolygonOffset() const { return m_dPolygonOffset; }
    ZRPoint3D XForm(const ZRPoint3D& point) const;
    // Without the translation.
    ZRPoint3Df XFormVector(const ZRPoint3Df& vector) const;
    // The 32-bit number that identifies this instance for the material's random texture
    // placement: the same for the instance's whole life, different between living instances.
    unsigned TextureSeed() const;

private:
    void TakeNode(ZRBaseReferencedNode* node);
    void DropNode();
    void AllocBackFacing();
    // Opacity from the material.
    double Opacity() const;

    ZRBaseReferencedNode* m_pRefNode = nullptr;
    unsigned m_nKey = 0;
    ZRModmat m_cMatrix;
    double m_dPolygonOffset = 0.0;
    ZRCube m_cExtents;
    // 2 not yet computed, 1 back-facing, 0 front-facing; one byte per face.
    mutable unsigned char* m_pBackFacing = nullptr;
    unsigned m_nBackFacing = 0;
    ZRMaterial* m_pMaterial = nullptr;
    ZRColor m_cColor;
    // The hide/unhide fade; copies of a node do not run in the source's view.
    class HideUnhideFade : public ZRAnimationHideUnhideObject
    {
    public:
        void SetRunningView(ZRViewInfo* view) { m_pView = view; }
    };
    HideUnhideFade m_cHideUnhide;
};
