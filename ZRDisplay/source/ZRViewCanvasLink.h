// What a view asks of the window that shows its picture: an immediate repaint and a later one.
#pragma once

#include "ZRDisplayExport.h"

namespace zrdisplay
{

// The window side of a view; the view does not own it.
class ZRDISPLAY_API ViewCanvasLink
{
public:
    virtual ~ViewCanvasLink() = default;
    // Copies the view's picture to the window now and shows it.
    virtual void Present() = 0;
    // Asks for a repaint at the next opportunity.
    virtual void Invalidate() = 0;
    // The view is being destroyed: the window must not reach it any more.
    virtual void ViewGone() = 0;
};

} // namespace zrdisplay
