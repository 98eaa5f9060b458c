// Describing the surface of a ray hit from its placement's material, texture or colour.
#include "SampleColor.h"

#include "RayHit.h"
#include "RaytraceTriangle.h"
#include "SampleStore.h"
#include "ZRColor.h"
#include "ZRMaterial.h"
#include "ZRTransformNode.h"

#include <algorithm>
#include <limits>

namespace
{

// The triangle's texture coordinates of a point: its projection on the two texture axes.
float ProjectOnTextureAxis(const ZRPoint3D& point, const float axis[3])
{
    return static_cast<float>(point.x * axis[0] + point.y * axis[1] + point.z * axis[2]);
}

} // namespace

void SampleColor::Init()
{
    *this = SampleColor();
}

void SampleHitColor(SampleColor& sample, const RayHit& hit, bool lookUpTexture)
{
    const RaytraceTriangle* triangle = hit.triangle;
    const ZRTransformNode* node = triangle ? triangle->owner : nullptr;
    const ZRMaterial* material = node ? node->GetMaterial() : nullptr;
    double red = 1.0;
    double green = 1.0;
    double blue = 1.0;
    double transmission = 0.0;
    if (material)
    {
        if (lookUpTexture && triangle->textureId != 0)
        {
            // The copies already hold linear texels.
            ZRColor texel(1.0f, 1.0f, 1.0f, 1.0f);
            const auto found = g_textureTexelCache.find(triangle->textureId);
            if (found != g_textureTexelCache.end())
                texel =
                    found->second.Sample(ProjectOnTextureAxis(hit.point, triangle->textureAxisU),
                                         ProjectOnTextureAxis(hit.point, triangle->textureAxisV));
            red = texel.r;
            green = texel.g;
            blue = texel.b;
            transmission = 1.0 - texel.a;
        }
        else
        {
            const ZRColor& color = material->GetTextureColor();
            red = static_cast<double>(color.r) * color.r;
            green = static_cast<double>(color.g) * color.g;
            blue = static_cast<double>(color.b) * color.b;
        }
        transmission = 1.0 - (1.0 - transmission) * (1.0 - material->GetTransparency());
        sample.reflection = material->GetReflect();
        sample.nonDiffuse = 1.0 - material->GetDiffuse();
        sample.emission = material->GetEmission();
        sample.specular = material->GetSpecular();
        sample.flag9 = (triangle->flags & RaytraceTriangle::FlagNine) == 0;
        sample.metallic = material->IsMetallicReflectionOn();
        sample.fresnel = material->IsFresnelReflectionOn();
        sample.radiation =
            std::clamp(material->GetRadiation(), 0.0, std::numeric_limits<double>::max());
        sample.radiationVisible = material->GetRadiationVisible();
    }
    else
    {
        if (node)
        {
            const ZRColor& color = node->GetColor();
            red = static_cast<double>(color.r) * color.r;
            green = static_cast<double>(color.g) * color.g;
            blue = static_cast<double>(color.b) * color.b;
            if (node->IsFlag(1))
                transmission = 1.0;
            if (color.a > 0.0f)
                transmission = color.a;
        }
        sample.nonDiffuse = 1.0;
        sample.reflection = 0.0;
        sample.emission = 0.0;
        sample.specular = 0.0;
        sample.flag9 = false;
        sample.metallic = false;
        sample.fresnel = false;
        sample.radiation = 0.0;
        sample.radiationVisible = 0.0;
    }
    sample.diffuse = (1.0 - transmission) * (1.0 - sample.reflection);
    sample.transmission = (1.0 - sample.reflection) * transmission;
    sample.red = red;
    sample.green = green;
    sample.blue = blue;
}
