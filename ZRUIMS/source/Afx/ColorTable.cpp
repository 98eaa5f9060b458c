// The colour buttons' table: choosing, the system colour, reset, profile and archive.
#include "ColorTable.h"

#include "CArchive.h"
#include "CException.h"
#include "CWinApp.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace
{
constexpr const char* kSection = "ColorData";
constexpr const char* kColorEntry = "ColorTable";
constexpr const char* kRankEntry = "MRU";
constexpr BYTE kStartRanks[zr::ColorTable::kCells] = {1,  3,  5,  7,  9,  11, 13, 15, 17, 19,
                                                      20, 18, 16, 14, 12, 10, 8,  6,  4,  2};

void ColorBytes(BYTE* out)
{
    for (int i = 0; i < zr::ColorTable::kCells; ++i)
        for (int b = 0; b < 4; ++b)
            out[i * 4 + b] = BYTE(zr::ColorTable::colors[i] >> (8 * b));
}

void ColorsFromBytes(const BYTE* in)
{
    for (int i = 0; i < zr::ColorTable::kCells; ++i)
        zr::ColorTable::colors[i] = COLORREF(in[i * 4]) | COLORREF(in[i * 4 + 1]) << 8 |
                                    COLORREF(in[i * 4 + 2]) << 16 | COLORREF(in[i * 4 + 3]) << 24;
}
} // namespace

// The colours at program start, until Load or Reset.
COLORREF zr::ColorTable::colors[kCells] = {
    RGB(154, 154, 154), RGB(150, 183, 197), RGB(173, 211, 210), RGB(195, 227, 222),
    RGB(197, 185, 197), RGB(197, 221, 229), RGB(205, 205, 205), RGB(217, 237, 229),
    RGB(218, 226, 188), RGB(222, 229, 235), RGB(223, 235, 229), RGB(229, 229, 229),
    RGB(233, 231, 211), RGB(235, 229, 183), RGB(237, 198, 164), RGB(238, 207, 221),
    RGB(238, 223, 225), RGB(244, 241, 230), RGB(245, 225, 193), RGB(250, 250, 250)};

BYTE zr::ColorTable::ranks[kCells] = {1,  3,  5,  7,  9,  11, 13, 15, 17, 19,
                                      20, 18, 16, 14, 12, 10, 8,  6,  4,  2};

void zr::ColorTable::Choose(int cell)
{
    if (cell < 0 || cell >= kCells)
        return;
    const BYTE rank = ranks[cell];
    for (BYTE& other : ranks)
        if (other < rank)
            ++other;
    ranks[cell] = 1;
}

int zr::ColorTable::TakeColor(COLORREF color)
{
    int cell = -1;
    for (int i = 0; i < kCells && cell < 0; ++i)
        if (colors[i] == color)
            cell = i;
    if (cell < 0)
    {
        cell = int(std::find(ranks, ranks + kCells, BYTE(kCells)) - ranks);
        if (cell >= kCells)
            cell = kCells - 1;
        colors[cell] = color;
    }
    Choose(cell);
    return cell;
}

void zr::ColorTable::Reset()
{
    static const COLORREF reserved[kCells] = {
        RGB(0, 0, 0),       RGB(128, 0, 0),     RGB(0, 128, 0),     RGB(128, 128, 0),
        RGB(0, 0, 128),     RGB(128, 0, 128),   RGB(0, 128, 128),   RGB(192, 192, 192),
        RGB(192, 220, 192), RGB(166, 202, 240), RGB(255, 251, 240), RGB(160, 160, 164),
        RGB(128, 128, 128), RGB(255, 0, 0),     RGB(0, 255, 0),     RGB(255, 255, 0),
        RGB(0, 0, 255),     RGB(255, 0, 255),   RGB(0, 255, 255),   RGB(255, 255, 255)};
    std::copy(reserved, reserved + kCells, colors);
    std::copy(kStartRanks, kStartRanks + kCells, ranks);
}

bool zr::ColorTable::IsRankPermutation(const BYTE* candidate)
{
    bool seen[kCells + 1] = {};
    for (int i = 0; i < kCells; ++i)
    {
        const BYTE rank = candidate[i];
        if (rank < 1 || rank > kCells || seen[rank])
            return false;
        seen[rank] = true;
    }
    return true;
}

int zr::ColorTable::Store()
{
    CWinApp* app = AfxGetApp();
    if (app == nullptr)
        return 0;
    BYTE bytes[kCells * 4];
    ColorBytes(bytes);
    const bool colorsWritten =
        app->WriteProfileBinary(kSection, kColorEntry, bytes, UINT(sizeof bytes)) != FALSE;
    const bool ranksWritten =
        app->WriteProfileBinary(kSection, kRankEntry, ranks, UINT(kCells)) != FALSE;
    return colorsWritten && ranksWritten ? 1 : 0;
}

int zr::ColorTable::Load()
{
    CWinApp* app = AfxGetApp();
    BYTE* colorData = nullptr;
    BYTE* rankData = nullptr;
    UINT colorSize = 0;
    UINT rankSize = 0;
    const bool read = app != nullptr &&
                      app->GetProfileBinary(kSection, kColorEntry, &colorData, &colorSize) &&
                      app->GetProfileBinary(kSection, kRankEntry, &rankData, &rankSize);
    std::unique_ptr<BYTE[]> ownColors(colorData);
    std::unique_ptr<BYTE[]> ownRanks(rankData);
    // A damaged entry (another size, ranks that are no permutation) counts as missing, so that
    // the table is never read beyond its bytes nor left with ranks that break the choosing.
    if (!read || colorSize != UINT(kCells * 4) || rankSize != UINT(kCells) ||
        !IsRankPermutation(rankData))
    {
        Reset();
        return 0;
    }
    ColorsFromBytes(colorData);
    std::copy(rankData, rankData + kCells, ranks);
    return 1;
}

void zr::ColorTable::Serialize(CArchive& ar)
{
    BYTE bytes[kCells * 4];
    if (ar.IsStoring())
    {
        ColorBytes(bytes);
        ar.Write(bytes, UINT(sizeof bytes));
        ar.Write(ranks, UINT(kCells));
        return;
    }
    BYTE readRanks[kCells];
    ar.ReadExact(bytes, UINT(sizeof bytes));
    ar.ReadExact(readRanks, UINT(kCells));
    if (!IsRankPermutation(readRanks))
        throw CArchiveException(CArchiveException::badSchema);
    ColorsFromBytes(bytes);
    std::copy(readRanks, readRanks + kCells, ranks);
}

CPoint zr::ColorPopupOrigin(const CRect& button, const CSize& popup, const CSize& screen)
{
    CPoint origin(button.left, button.bottom);
    if (origin.y + popup.cy > screen.cy)
        origin.y = button.top - popup.cy;
    if (origin.x + popup.cx > screen.cx)
        origin.x -= origin.x + popup.cx - screen.cx;
    return origin;
}
