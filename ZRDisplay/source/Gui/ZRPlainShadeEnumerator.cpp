// The plain-shaded renderer: flat, blended colours without lighting.
#include "ZRPlainShadeEnumerator.h"

#include "GMath.h"
#include "ZRBaseNode.h"
#include "ZRMaterial.h"
#include "ZRSolidNode.h"
#include "ZRTransformNode.h"

#include <epoxy/gl.h>

void ZRPlainShadeEnumerator::InitEnumeration(ZR_GLDRAW_MODE mode)
{
    ZREnumerator::InitEnumeration(mode);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void ZRPlainShadeEnumerator::CloseEnumeration(ZR_GLDRAW_MODE mode)
{
    ZREnumerator::CloseEnumeration(mode);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

void ZRPlainShadeEnumerator::ForEach(ZRBaseNode* node)
{
    node->DrawFace(2, m_pViewInfo, nullptr, this);
}

bool ZRPlainShadeEnumerator::DrawSolidNodeFace(ZRSolidNode* solid, ZRViewInfo* view,
                                               ZRTransformNode* instance)
{
    const double opaqueLimit = 1.0 - GMath::Loose;
    ZRColor color = instance != nullptr ? instance->GetColor() : ZRColorValues::m_Foreground;
    double transparency = color.a;
    if (ZRMaterial* material = instance != nullptr ? instance->GetMaterial() : nullptr)
    {
        transparency = material->GetTransparency();
        color = material->GetTextureColor();
    }
    else if (instance != nullptr && instance->IsFlag(1))
        return true;
    if (transparency > opaqueLimit)
        return true; // fully transparent geometry shows nothing
    // The flat colour of the placement, its transparency as alpha for the blending.
    glColor4d(color.r, color.g, color.b, 1.0 - transparency);
    solid->DrawFaceList(view, instance);
    return true;
}
