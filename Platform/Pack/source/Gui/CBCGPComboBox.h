// CBCGPComboBox: the UI pack's form of CComboBox.
#pragma once

#include "CComboBox.h"
#include "PlatformPackExport.h"

// A combo box in the pack's visual style;
// on wx the toolkit's theme draws it, so it adds nothing to CComboBox.
class CBCGPComboBox : public CComboBox
{
};
