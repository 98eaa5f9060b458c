// The multi-value data exchange: each function exchanges a dialog field's value together with a
// defined flag. Loading shows the value when the flag is true and the control's undefined
// state when it is false; saving writes the value and sets the flag when the control shows a
// value, and clears the flag (leaving the value as it was) when it shows the undefined state.
#pragma once

#include "CDataExchange.h"
#include "ZRString.h"
#include "ZRUIMSExport.h"

class ZRColor;

// Each function leaves value and flag alone when the dialog has no control of that id of the
// kind it exchanges. The undefined marker is string 3518 (zr::UndefinedMarker).

// A ZRProcEdit's number (centimetres for a length field); undefined: an empty field. Saving a
// text that is no valid number reports it (the field's own message) and clears the flag.
ZRUIMS_API void DDX_UpdateCMProcEditControl(CDataExchange* pDX, int nIDC, double& value,
                                            bool& defined);
ZRUIMS_API void DDX_UpdateCMProcEditControl(CDataExchange* pDX, int nIDC, int& value,
                                            bool& defined);
// Any window's text; undefined: the marker as the text (compared with case).
ZRUIMS_API void DDX_UpdateCMProcEditControl(CDataExchange* pDX, int nIDC, ZRString& value,
                                            bool& defined);

// A combo box's selected entry text. Loading selects the entry equal to the value (without
// regard to case), appending it when there is none; undefined selects the marker entry, added
// when missing (first in an extended combo box, at the end of a plain one).
ZRUIMS_API void DDX_UpdateComboControl(CDataExchange* pDX, int nIDC, ZRString& value,
                                       bool& defined);
// A combo box's index not counting the marker entry at position 0 (a list that holds the
// marker counts as marked). Loading an undefined value puts the marker at position 0 when the
// list has none and selects it.
ZRUIMS_API void DDX_UpdateComboControl(CDataExchange* pDX, int nIDC, int& index, bool& defined);
// Any combo box's entry index; the selected marker (or no selection: index -1) is undefined.
ZRUIMS_API void DDX_UpdateComboIdx(CDataExchange* pDX, int nIDC, int& index, bool& defined);

// A check box; undefined: the indeterminate state of a box that then has three states (a
// defined value makes it a two-state box again).
ZRUIMS_API void DDX_UpdateCheckboxControl(CDataExchange* pDX, int nIDC, bool& value, bool& defined);
// The index of the checked button of the radio group starting at nIDC; undefined: none checked.
ZRUIMS_API void DDX_UpdateRadiobuttonControl(CDataExchange* pDX, int nIDC, int& index,
                                             bool& defined);
// The pack's colour button; undefined: colour -1 (none).
ZRUIMS_API void DDX_UpdateBCGColorButtonControl(CDataExchange* pDX, int nIDC, ZRColor& value,
                                                bool& defined);

// A ZRSliderCtrl's real value; undefined: the thumb hidden. The label is brought up to date in
// both directions.
ZRUIMS_API void DDX_UpdateCMSliderCtrl(CDataExchange* pDX, int nIDC, double& value, bool& defined);
// The same with the slider's position.
ZRUIMS_API void DDX_UpdateCMSliderCtrl(CDataExchange* pDX, int nIDC, int& position, bool& defined);
// A ZRProcEditSliderCtrl's real value; undefined: its slider without thumb and its field empty.
ZRUIMS_API void DDX_UpdateCMProcEditSliderCtrl(CDataExchange* pDX, int nIDC, double& value,
                                               bool& defined);
