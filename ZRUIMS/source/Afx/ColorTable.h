// The colour buttons' shared table: 20 colours and how recently each was chosen, kept in the
// application's profile or an archive, and where a colour popup opens.
#pragma once

#include "CPoint.h"
#include "CRect.h"
#include "CSize.h"
#include "GdiObjects.h"
#include "ZRUIMSExport.h"

class CArchive;

namespace zr
{
// The table is process-wide: every colour button sees the same colours and ranks. Rank 1 is the
// colour chosen last, 20 the one chosen longest ago; the ranks are always a permutation of 1
// to 20.
class ZRUIMS_API ColorTable
{
public:
    static constexpr int kCells = 20;

    // Colours as colour words 0x00BBGGRR, in cell order.
    static COLORREF colors[kCells];
    static BYTE ranks[kCells];

    // The cell becomes rank 1; every cell ranked before it moves back by one. Nothing for a
    // cell outside the table.
    static void Choose(int cell);
    // The cell of a colour from elsewhere (the system's colour dialog): the cell that holds
    // it, else the least recently chosen cell (rank 20), which takes it; chosen as by Choose.
    static int TakeColor(COLORREF color);
    // The reserved colours of the desktop's default colour set, and the ranks 1, 3, 5 ... 19,
    // 20, 18 ... 2.
    static void Reset();
    // Writes the colours (80 bytes, "ColorTable") and ranks (20 bytes, "MRU") into the profile
    // section "ColorData"; 1 when both were written, 0 otherwise (also without an
    // application).
    static int Store();
    // Reads both entries back; 1 when both are there and sound. Otherwise (an entry missing,
    // of another size, or ranks that are not a permutation) Reset and 0.
    static int Load();
    // Reads or writes the 80 bytes of colours (each a little-endian 32-bit word), then the 20
    // bytes of ranks. Ranks read from an archive that are not a permutation leave the table
    // as it was and raise the archive's bad-format exception.
    static void Serialize(CArchive& ar);
    // Whether the bytes are a permutation of 1 to 20.
    static bool IsRankPermutation(const BYTE* ranks);
};

// Where a popup of the size opens under a button (its rectangle in desktop coordinates): its
// top-left corner at the button's bottom-left corner; above the button (its bottom at the
// button's top) when it would pass the bottom of the screen; moved left by the overhang when it
// would pass the screen's right edge.
ZRUIMS_API CPoint ColorPopupOrigin(const CRect& button, const CSize& popup, const CSize& screen);
} // namespace zr
