// How a picture larger than the off-screen buffer is cut into tiles: each tile is rendered at
// the buffer's size with an overlap border on every side, read back without the border and
// placed side by side, bottom row first.
#pragma once

#include "ZRDisplayExport.h"

// The largest off-screen buffer side, in pixels.
constexpr int kZRPBufferMaxSide = 1080;

// The size the off-screen buffer is made at for a wanted size: each side clamped to
// 0 .. maxSide, the width then rounded up to a multiple of 4 so that every row read back is
// 4-byte aligned.
ZRDISPLAY_API void ZRPBufferSize(double wantedWidth, double wantedHeight, int& width,
                                 int& height, int maxSide = kZRPBufferMaxSide);

struct ZRDISPLAY_API ZRViewTileLayout
{
    int nx = 1;         // columns
    int ny = 1;         // rows
    int tileWidth = 0;  // part of each tile that lands in the picture; a multiple of 4
    int tileHeight = 0;
    int overlap = 0;    // border rendered around each tile and cut off
    // The size each tile is rendered at.
    int RenderWidth() const { return tileWidth + 2 * overlap; }
    int RenderHeight() const { return tileHeight + 2 * overlap; }

    // Lays out a width x height picture on a buffer of bufferWidth x bufferHeight with the
    // overlap the renderer asks for. No overlap when one tile covers the picture. Returns
    // false (layout left as one empty tile) when the picture is empty or the buffer leaves
    // no room inside the overlap.
    bool Compute(int width, int height, int bufferWidth, int bufferHeight, int rendererOverlap);
};
