// ZRDrawGrid: the construction grid inside the active work space, fading in with zoom and
// faded in and out per view by its document and the input tools.
#pragma once

#include "ZRAnimationFadeInOut.h"
#include "ZRDrawBase.h"

#include <cstdint>

class ZRBaseDocument;

// One per document, in the document's overlay list (managed: the document deletes it).
class ZRUIMS_API ZRDrawGrid : public ZRDrawBase, public ZRAnimationFadeInOut
{
public:
    ZRDrawGrid();
    ZRDrawGrid(const ZRDrawGrid&) = default;
    ZRDrawGrid& operator=(const ZRDrawGrid&) = default;
    ~ZRDrawGrid() override;

    bool IsManaged() const override { return true; }
    void Draw(ZRViewInfo* vi) override;

    // The line alpha for a grid spacing of P pixels at fade alpha a: nothing (0) below 5
    // pixels, rising from 0 at 5 to 0.2 a at 20 pixels and staying there.
    static double LineAlpha(double pixels, double fade);
    // distance / spacing rounded half away from zero, as a whole number of grid steps (wide
    // enough for any work space; far beyond it the count saturates).
    static int64_t StepIndex(double distance, double spacing);
    // The document whose grid is drawn: that of the main frame's active child.
    static ZRBaseDocument* ActiveDocument();
};
