// CBCGPEdit: the UI pack's form of CEdit.
#pragma once

#include "CEdit.h"
#include "PlatformPackExport.h"

// An edit in the pack's visual style; on wx the toolkit's theme draws it, so it adds
// nothing to CEdit.
class CBCGPEdit : public CEdit
{
};
