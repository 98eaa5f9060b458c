// Drag pictures of list rows: one picture of all selected rows, and one list image drawn into another.
#pragma once

#include "GuiTypes.h"
#include "ZRUIMSExport.h"

class CImageList;
class CListCtrl;

namespace zr
{
// A new image list (the caller deletes it) with one picture of the union of the selected
// rows' bounds: pure green (the transparent colour) where no row is, each row's own drag
// picture at its place, shortened at the right by the state image width. hotSpot, when given,
// receives the cursor position in client coordinates minus the union's top-left corner (and x
// minus the state image width). Null when no row is selected or no picture could be made.
ZRUIMS_API CImageList* CreateSelectionDragImage(CListCtrl& list, POINT* hotSpot, UINT flags);

// Replaces image dstIndex of dst by image srcIndex of src, scaled to dst's image size, with
// its transparency; false for a missing list or index.
ZRUIMS_API bool CopyListImage(CImageList* dst, int dstIndex, CImageList* src, int srcIndex);
}
