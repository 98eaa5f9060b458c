// CBCGPSplitterWnd: the UI pack's splitter window.
#pragma once

#include "CSplitterWnd.h"
#include "PlatformPackExport.h"

// The pack's splitter: the framework's, its bars drawn in the pack's look (here: the toolkit's).
class PLATFORM_PACK_API CBCGPSplitterWnd : public CSplitterWnd
{
    DECLARE_DYNAMIC(CBCGPSplitterWnd)

public:
    CBCGPSplitterWnd();
    ~CBCGPSplitterWnd() override;
};
