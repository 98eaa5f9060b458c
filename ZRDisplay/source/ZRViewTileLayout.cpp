#include "ZRViewTileLayout.h"

#include "ZRViewInfo.h"

#include <algorithm>
#include <cmath>

namespace
{
int TileLayoutCeilDiv(int a, int b)
{
    return (a + b - 1) / b;
}
} // namespace

void ZRPBufferSize(double wantedWidth, double wantedHeight, int& width, int& height,
                   int maxSide)
{
    width = std::clamp(static_cast<int>(std::fabs(wantedWidth)), 0, maxSide);
    height = std::clamp(static_cast<int>(std::fabs(wantedHeight)), 0, maxSide);
    if (const int r = width % 4)
        width += 4 - r;
}

bool ZRViewTileLayout::Compute(int width, int height, int bufferWidth, int bufferHeight,
                               int rendererOverlap)
{
    *this = ZRViewTileLayout();
    if (width <= 0 || height <= 0 || bufferWidth <= 0 || bufferHeight <= 0)
        return false;
    overlap = (bufferWidth >= width && bufferHeight >= height) ? 0 : std::max(rendererOverlap, 0);
    // The inner width is kept to a multiple of 4 so that a tile width rounded up to one
    // still fits in the buffer with its overlap.
    const int innerW = (bufferWidth - 2 * overlap) & ~3;
    const int innerH = bufferHeight - 2 * overlap;
    if (innerW <= 0 || innerH <= 0)
    {
        *this = ZRViewTileLayout();
        return false;
    }
    nx = TileLayoutCeilDiv(width, innerW);
    ny = TileLayoutCeilDiv(height, innerH);
    tileWidth = TileLayoutCeilDiv(width, nx);
    if (const int r = tileWidth % 4)
        tileWidth += 4 - r;
    tileHeight = TileLayoutCeilDiv(height, ny);
    return true;
}

int ZRViewInfo::GetNoBands(int total, int band, int overlap)
{
    if (band >= total)
        return 1;
    if (2 * band - 2 * overlap >= total)
        return 2;
    const int step = band - 2 * overlap;
    if (step <= 0)
        return 0; // no band count covers the total: the caller keeps band > 2 * overlap
    return 2 + TileLayoutCeilDiv(total + 2 * (overlap - band), step);
}
