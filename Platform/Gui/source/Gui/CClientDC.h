// CClientDC: a device context over a window's client area outside painting.
#pragma once

#include "CDC.h"
#include "PlatformGuiExport.h"

#include <memory>

class CWnd;

// Draws on the window's client area at once (rubber bands and the like). A window that has no
// toolkit window or is not shown on screen gets a context that draws nothing.
class PLATFORM_GUI_API CClientDC : public CDC
{
public:
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC() override;

private:
    std::unique_ptr<wxDC> m_owned;
};
