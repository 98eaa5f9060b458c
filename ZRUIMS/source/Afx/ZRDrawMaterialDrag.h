// ZRDrawMaterialDrag: the picture of a material dragged over a view, and its shrinking drop.
#pragma once

#include "ZRAnimationFadeInOut.h"
#include "ZRColor.h"
#include "ZRDrawBase.h"
#include "ZRPoint2D.h"

class ZRMaterial;

// Belongs to the material browser's drag handler for one drag. Init and Update place it at a
// view point; Drop fades it in from 0, which shrinks the square to nothing.
class ZRUIMS_API ZRDrawMaterialDrag : public ZRDrawBase, public ZRAnimationFadeInOut
{
public:
    ZRDrawMaterialDrag();
    ZRDrawMaterialDrag(const ZRDrawMaterialDrag&) = default;
    ZRDrawMaterialDrag& operator=(const ZRDrawMaterialDrag&) = default;
    ~ZRDrawMaterialDrag() override;

    void Draw(ZRViewInfo* vi) override;
    using ZRDrawBase::Update;
    void Init(const ZRPoint2D& viewPoint, const ZRPoint3D& worldPoint) override;
    void Update(const ZRPoint2D& viewPoint, const ZRPoint3D& worldPoint) override;
    // Finished within 0.1 of the target: a drop takes four frames.
    bool IsFinished() override;

    // The material is not owned.
    void SetMaterial(ZRMaterial* material) { m_pMaterial = material; }
    ZRMaterial* GetMaterial() const { return m_pMaterial; }
    // Stored and copied; the picture is drawn from the material alone.
    void SetColor(const ZRColor& color) { m_cColor = color; }
    const ZRColor& GetColor() const { return m_cColor; }
    void SetSize(double pixels) { m_dSize = pixels; }
    double GetSize() const { return m_dSize; }
    void SetTransparency(double opacity) { m_dOpacity = opacity; }
    double GetTransparency() const { return m_dOpacity; }
    const ZRPoint2D& GetPosition() const { return m_ptPosition; }
    void Drop(ZRViewInfo* view);

private:
    ZRMaterial* m_pMaterial = nullptr;
    ZRColor m_cColor;
    double m_dSize = 10.0;
    ZRPoint2D m_ptPosition;
    double m_dOpacity = 1.0;
};
