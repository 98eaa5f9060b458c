// CStringArray: the framework's growable array of texts.
#pragma once

#include "CArray.h"
#include "CString.h"

class CStringArray : public CArray<CString, const char*>
{
};
