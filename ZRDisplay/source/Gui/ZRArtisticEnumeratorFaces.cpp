// The artistic face hook: what each face pass writes of a solid's faces, with the node
// selection, culling and textures, and the same for placements drawn in batches.
#include "ZRArtisticEnumerator.h"

#include "DisplayHandles.h"
#include "PlacementBatches.h"
#include "ZRDisplayInterface.h"
#include "ZRMaterial.h"
#include "ZRSolidNode.h"
#include "ZRTransformNode.h"

#include <epoxy/gl.h>

namespace
{

// The texture a placement's faces show: its material's, while textures are drawn and the
// material names a texture the GL has; else 0.
unsigned MaterialTexture(const ZRTransformNode* placement)
{
    ZRMaterial* material = placement != nullptr ? placement->GetMaterial() : nullptr;
    if (!ZRDisplayInterface::m_bTextureOn || material == nullptr || !material->IsTextureMaterial())
        return 0;
    return material->GetGLTexture();
}

// The colour DrawFaceListID gives a placement's faces.
ZRColor IdColor(const ZRTransformNode* placement)
{
    const unsigned id = zrdisplay::DisplayHandles::AcquireIdBlock(placement, 1) & 0xFFFFFFu;
    return ZRColor(static_cast<float>((id >> 16) & 0xFF) / 255.0f,
                   static_cast<float>((id >> 8) & 0xFF) / 255.0f,
                   static_cast<float>(id & 0xFF) / 255.0f, 1.0f);
}

} // namespace

bool ZRArtisticEnumerator::DrawSolidNodeFace(ZRSolidNode* solid, ZRViewInfo* view,
                                             ZRTransformNode* placement)
{
    double d = 0.0;
    double c = 0.0;
    if (!FaceTransparency(placement, d, c) || !PassesFaceFilters(d, c))
        return true;
    const bool cull =
        placement == nullptr || !(placement->IsFlag(16) || placement->GetPolygonOffset() > 0.0);
    if (cull)
        glEnable(GL_CULL_FACE);
    else
        glDisable(GL_CULL_FACE);

    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_TEXTURE_2D);
    const unsigned texture = MaterialTexture(placement);
    glBindTexture(GL_TEXTURE_2D, texture != 0 ? texture : m_texWhite);

    switch (m_nFacePass)
    {
    case 1:
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        solid->DrawFaceList(view, placement);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        break;
    case 8:
        glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
        glDisable(GL_TEXTURE_2D);
        solid->DrawFaceListID(view, placement);
        break;
    default:
    {
        ZRMaterial* material = placement != nullptr ? placement->GetMaterial() : nullptr;
        lumo::Shader& normals = m_shaders[ProgramWorldSpaceNormal];
        if (m_nFacePass == 5 && material != nullptr && normals.IsInUse())
        {
            if (material->IsBumpMapOn())
            {
                // One texel of the texture image; a texture of no known size gives no step.
                const int u = material->GetTextureSizeU();
                const int v = material->GetTextureSizeV();
                normals.SetUniform2f("bumpMapTexelSize",
                                     u > 0 ? 1.0f / static_cast<float>(u) : 0.0f,
                                     v > 0 ? 1.0f / static_cast<float>(v) : 0.0f);
            }
            if (material->IsWavinessOn())
            {
                // The phase of the waves is the placement's handle, stable for its lifetime
                // and alike in every run, where its address would differ from run to run.
                const unsigned seed = placement->TextureSeed();
                normals.SetUniform2f("wavinessParameter",
                                     static_cast<float>(seed % 1280u) / 1280.0f, 128.0f);
            }
        }
        const ZRColor color = FaceColor(placement, d, c, texture != 0);
        glColor4f(color.r, color.g, color.b, color.a);
        solid->DrawFaceList(view, placement);
        glColor4f(0.0f, 0.0f, 0.0f, 0.0f);
        break;
    }
    }
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_CULL_FACE);
    return true;
}

bool ZRArtisticEnumerator::GetSceneFaceBatch(int pass, zrdisplay::BatchPass& batch,
                                             std::function<void()>& beforeBatch)
{
    const bool coloured = (pass >= 2 && pass <= 5) || pass == 8;
    batch.geometry = zrdisplay::BatchGeometry::Faces;
    batch.normals = true;
    batch.colors =
        coloured ? zrdisplay::BatchPass::Colors::PerVertex : zrdisplay::BatchPass::Colors::None;
    // Each face pass colours the placements its own way: passes taking turns in a sample keep
    // their colours apart.
    batch.colorSet = coloured ? pass : 0;
    const bool normalProgram = pass == 5 && m_shaders[ProgramWorldSpaceNormal].IsInUse();
    batch.keepOwn = [pass, normalProgram](ZRTransformNode* placement)
    {
        if (placement->IsFlag(16))
            return true;
        const ZRMaterial* material = placement->GetMaterial();
        if (material == nullptr)
            return false;
        if (pass != 8 && MaterialTexture(placement) != 0)
            return true;
        return normalProgram && (material->IsBumpMapOn() || material->IsWavinessOn());
    };
    batch.placementColor = [this, pass](ZRTransformNode* placement, ZRColor& color)
    {
        double d = 0.0;
        double c = 0.0;
        if (!FaceTransparency(placement, d, c) || !PassesFaceFilters(d, c))
            return zrdisplay::BatchChoice::Skip;
        color = pass == 8 ? IdColor(placement) : FaceColor(placement, d, c, false);
        return zrdisplay::BatchChoice::Batch;
    };
    const unsigned white = m_texWhite;
    beforeBatch = [pass, coloured, white]
    {
        glActiveTexture(GL_TEXTURE0);
        if (pass == 8)
            glDisable(GL_TEXTURE_2D);
        else
        {
            glEnable(GL_TEXTURE_2D);
            glBindTexture(GL_TEXTURE_2D, white);
        }
        glEnable(GL_CULL_FACE);
        const GLboolean write = pass == 1 ? GL_FALSE : GL_TRUE;
        glColorMask(write, write, write, write);
        if (!coloured)
            glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    };
    return true;
}

void ZRArtisticEnumerator::DrawSceneFaces(ZRNodeList* list, int pass, const double* projection,
                                          const double* modelView)
{
    ZREnumeratorEx::DrawSceneFaces(list, pass, projection, modelView);
    // A batch leaves the state of its last run.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_CULL_FACE);
}
