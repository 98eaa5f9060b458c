// The decisions of the multi-value data exchange (DDX_Update... functions) that do not depend
// on a window: the undefined marker and how a selection in a list with or without the marker
// becomes a value and a defined flag.
#pragma once

#include "ZRString.h"
#include "ZRUIMSExport.h"

namespace zr
{
// The text that fields, lists and grids show for a value that is not defined (string 3518).
ZRUIMS_API ZRString UndefinedMarker();
// Whether a text is the marker (case counts).
ZRUIMS_API bool IsUndefinedMarker(const char* text);

// Saving a text: the marker clears the flag and leaves the value; any other text (the empty
// one too) becomes the value and sets the flag.
ZRUIMS_API void SaveUndefinableText(const char* text, ZRString& value, bool& defined);

// Saving the index of a combo box whose list may start with the marker (marked). Without a
// selection (negative) nothing changes and the result is false. In a marked list position 0
// clears the flag (the index stays) and any other position p gives the index p - 1; in an
// unmarked list the position is the index; both set the flag.
ZRUIMS_API bool SaveComboIndex(int selection, bool marked, int& index, bool& defined);
// The position that shows a defined index: the index, plus 1 in a marked list.
ZRUIMS_API int ComboPositionOfIndex(int index, bool marked);

// Saving the entry index of a combo box (DDX_UpdateComboIdx): the index becomes the selection
// (-1 without one, the flag then unchanged); a selected marker clears the flag and gives -1;
// any other selection sets the flag.
ZRUIMS_API void SaveComboEntryIndex(int selection, bool selectionIsMarker, int& index,
                                    bool& defined);
} // namespace zr
