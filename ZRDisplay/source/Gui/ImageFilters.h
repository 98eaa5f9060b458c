// The full-screen draws and rotatable filter passes that the styled renderers share: a texture
// over the whole target with a weight, the tile's part of a whole-picture texture, one pass of
// a rotated bilateral or Gaussian filter, and framebuffer copies into textures.
#pragma once

#include "ZRDisplayExport.h"

class ZRPoint3D;

namespace lumo
{
class Shader;
}

namespace zrdisplay
{

// One filter pass: the texture filtered (domain), the program, the size in pixels of which one
// filter step is one pixel (1 / width, 1 / height in texture coordinates), for the bilateral
// pass the texture whose colours weigh the taps (range) and the colour distance of half
// weight (range radius), and the direction of the filter in radians.
struct FilterPass
{
    unsigned domain = 0;
    lumo::Shader* shader = nullptr;
    int width = 1;
    int height = 1;
    unsigned range = 0;
    double rangeRadius = 0.0;
    double angle = 0.0;
};

// Every draw goes into the framebuffer and viewport the caller bound, with the matrices as they
// are (the styled frames keep them identity), and leaves texture unit 0 unbound.

// The quad (-1, -1) to (1, 1) with texture coordinates 0 to 1 in the colour (w, w, w, w),
// modulating texture unit 0's texture: w = 1 copies, additive blending with w = 1 / n adds an
// n-th. The colour is (1, 1, 1, 1) again afterwards.
ZRDISPLAY_API void DrawTexturedQuad(unsigned texture, double weight);
// The full-screen quad list with the texture matrix mapping 0..1 of the screen onto the tile
// (offset, then scale, as fractions of the whole picture) of a whole-picture texture.
ZRDISPLAY_API void DrawTextureTile(unsigned texture, unsigned quadList, const ZRPoint3D& offset,
                                   const ZRPoint3D& scale);
// The program current with "domainMap" 0, "rangeMap" 1, "pixelSize", "rangeRadius" and the
// angle's sine and cosine; the range on unit 1, the domain on unit 0; the quad list; then both
// units unbound and no program current. A width or height below 1 counts as 1.
ZRDISPLAY_API void DrawBilateralPass(const FilterPass& pass, unsigned quadList);
// The same without range texture and radius.
ZRDISPLAY_API void DrawGaussianPass(const FilterPass& pass, unsigned quadList);
// The bound framebuffer's region (0, 0, width, height) copied into the texture's level 0 with
// that internal format.
ZRDISPLAY_API void CopyFramebufferToTexture(unsigned texture, int width, int height,
                                            int internalFormat);

} // namespace zrdisplay
