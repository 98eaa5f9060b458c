// CBCGPButton: the UI pack's form of CButton.
#pragma once

#include "CButton.h"
#include "PlatformPackExport.h"

// A push button drawn in the pack's visual style;
// on wx the toolkit's theme draws it, so it adds nothing to CButton.
class CBCGPButton : public CButton
{
};
