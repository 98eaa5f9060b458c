// CPaintDC: the device context of the paint being handled for a window.
#pragma once

#include "CDC.h"
#include "WxWindowLink.h"

// Draws on the window's paint context; outside a paint it draws nothing.
class CPaintDC : public CDC
{
public:
    explicit CPaintDC(CWnd* pWnd) : CDC(zr::CurrentPaintDC(pWnd)) {}
};
