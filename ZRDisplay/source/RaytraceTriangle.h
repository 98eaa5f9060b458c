// One scene triangle of the processor-side sample store, as the ray queries and the hit
// shading read it.
#pragma once

#include "ZRDisplayExport.h"
#include "ZRPoint3D.h"

#include <cstdint>

class ZRTransformNode;

// A plain record: the collector fills it, the spatial grid keeps pointers to it and the ray
// queries read it. Positions are world coordinates.
struct ZRDISPLAY_API RaytraceTriangle
{
    // Bits of flags.
    enum : std::uint8_t
    {
        CastsShadow = 1,  // the owner's node flag 8 is clear
        FlagNine = 2,     // the owner's node flag 9 is clear
        Visible = 4,      // the owner was visible in the view
        OwnTexCoords = 8, // the owner's node flag 13 is set
    };

    // The placement the triangle comes from (material, transparency, polygon offset); may be
    // null for triangles that belong to no node.
    ZRTransformNode* owner = nullptr;
    ZRPoint3D a;
    ZRPoint3D b;
    ZRPoint3D c;
    // Vertex normals, transformed as vectors but not renormalised.
    float normalA[3] = {0.0f, 0.0f, 0.0f};
    float normalB[3] = {0.0f, 0.0f, 0.0f};
    float normalC[3] = {0.0f, 0.0f, 0.0f};
    float texA[2] = {0.0f, 0.0f};
    float texB[2] = {0.0f, 0.0f};
    float texC[2] = {0.0f, 0.0f};
    // Unit normal of the plane; its side is the front.
    ZRPoint3D faceNormal;
    float area = 0.0f;
    std::uint8_t flags = Visible;
    // GL name of the material's texture, 0 for none; the key of the texel cache.
    std::uint32_t textureId = 0;
    // Texture axes against which a hit point is projected when the texture is placed in space
    // rather than by the vertices' coordinates.
    float textureAxisU[3] = {0.0f, 0.0f, 0.0f};
    float textureAxisV[3] = {0.0f, 0.0f, 0.0f};

    // faceNormal = normalise((a - b) x (b - c)), left unnormalised when its length is 0;
    // area = half the length of that cross product.
    void UpdateFaceNormal();
};
