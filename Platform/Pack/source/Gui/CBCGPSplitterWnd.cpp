// The pack's splitter window.
#include "CBCGPSplitterWnd.h"

IMPLEMENT_DYNAMIC(CBCGPSplitterWnd, CSplitterWnd)

CBCGPSplitterWnd::CBCGPSplitterWnd() = default;

CBCGPSplitterWnd::~CBCGPSplitterWnd() = default;
