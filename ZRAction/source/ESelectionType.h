// ESelectionType: how a pick reduces the object it hits before selecting it.
#pragma once

// 1 selects top-level objects; 2 selects sub-objects reached through user groups and may open
// the subgroup dialog. Any other value reduces like 2 but never opens the dialog.
enum ESelectionType : int
{
    eSelectTopLevel = 1,
    eSelectSubObjects = 2
};
