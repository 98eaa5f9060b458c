// The view veil overlay: construction and the end of its fade with it.
#include "ZRDrawDisableView.h"

ZRDrawDisableView::ZRDrawDisableView() = default;

ZRDrawDisableView::~ZRDrawDisableView()
{
    StopAnimation();
}
