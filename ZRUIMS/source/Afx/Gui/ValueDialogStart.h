// The start that the value dialogs share: texts from string ids, title, labels and length
// fields (folder-internal).
#pragma once

#include "ZRString.h"

#include <initializer_list>
#include <utility>

class CWnd;

namespace zr
{
// The string of the id; empty for -1 (no text).
ZRString ValueDialogText(unsigned int id);
// Sets the dialog's title when it is not empty, and each label control's text when its label
// is not empty and the control exists.
void StartValueDialog(CWnd* dialog, const ZRString& title,
                      std::initializer_list<std::pair<int, const ZRString*>> labels);
// Makes the dialog's edit a numeric field for lengths (units, no empty entry, the unit's
// precision); it deletes itself with its window. False without such an edit.
bool AttachLengthField(CWnd* dialog, int id);
} // namespace zr
