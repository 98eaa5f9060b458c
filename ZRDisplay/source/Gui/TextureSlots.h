// Texture names kept in slots of a renderer's arrays, created on first use.
#pragma once

#include "ZRDisplayExport.h"

// The texture in names[index]. When that is not a GL texture name (0 among others), a 1 x 1
// RGBA float texture is made there first: linear filtering, clamped to its edges, no data.
// Unbinds the 2D target. Needs a current GL context.
ZRDISPLAY_API unsigned int GetOrCreateTexture(unsigned int* names, int index);
// Deletes the texture in names[index] when it is not 0 and sets the slot to 0.
ZRDISPLAY_API void DeleteTextureSlot(unsigned int* names, int index);
