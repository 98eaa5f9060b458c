// CBCGPSliderCtrl: the UI pack's form of CSliderCtrl.
#pragma once

#include "CSliderCtrl.h"
#include "PlatformPackExport.h"

// A slider in the pack's visual style;
// on wx the toolkit's theme draws it, so it adds nothing to CSliderCtrl.
class CBCGPSliderCtrl : public CSliderCtrl
{
};
