// CBCGPSpinButtonCtrl: the UI pack's form of CSpinButtonCtrl.
#pragma once

#include "CSpinButtonCtrl.h"
#include "PlatformPackExport.h"

// A spin button in the pack's visual style;
// on wx the toolkit's theme draws it, so it adds nothing to CSpinButtonCtrl.
class CBCGPSpinButtonCtrl : public CSpinButtonCtrl
{
};
