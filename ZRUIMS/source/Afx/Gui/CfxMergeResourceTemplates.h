// CfxMergeResourceTemplates: one dialog layout made of two.
#pragma once

#include "ZRUIMSExport.h"

#include "WinTypes.h"

class wxXmlDocument;

// A new layout (owned by the caller) that holds the controls of both dialog templates: the first
// template's dialog object with its properties (title, style, size ...), and below them a
// vertical sizer with the first template's contents, then the second's. The merged dialog
// object keeps the first template's number. Null when either template is missing or does not
// read.
ZRUIMS_API wxXmlDocument* CfxMergeResourceTemplates(UINT firstDialogId, UINT secondDialogId);
