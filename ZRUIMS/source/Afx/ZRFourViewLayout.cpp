// The four-view window's layout table, places and stored split fractions.
#include "ZRFourViewLayout.h"

#include "RegistryInfo.h"

#include <algorithm>

const char* const ZRFourViewLayout::kSettingsKey = "Velmora\\Settings\\Layout";

namespace
{
struct LayoutRow
{
    int layout;
    int frameAtP0;
    ZRFourViewLayout::Arrangement places;
};

// Searched in order: the first row with the layout and the frame wins.
constexpr int F = ZRFourViewLayout::FRAME_FRONT;
constexpr int P = ZRFourViewLayout::FRAME_PLAN;
constexpr int S = ZRFourViewLayout::FRAME_PERSPECTIVE;
constexpr int A = ZRFourViewLayout::FRAME_AXONOMETRIC;
constexpr int D = ZRFourViewLayout::FRAME_SIDE;
constexpr int N = ZRFourViewLayout::FRAME_NONE;
const LayoutRow kTable[] = {
    {0, N, {F, P, S, A, D}}, {0, F, {F, P, S, A, D}}, {0, P, {P, F, S, A, D}},
    {0, S, {S, P, F, A, D}}, {0, A, {A, P, S, F, D}}, {2, N, {F, P, D, A, S}},
    {2, F, {F, P, D, A, S}}, {2, P, {P, F, D, A, S}}, {2, D, {D, P, F, A, S}},
    {2, A, {A, P, D, F, S}}, {1, N, {P, D, S, A, F}}, {1, P, {P, D, S, A, F}},
    {1, F, {F, D, S, A, P}}, {1, S, {S, D, A, F, P}}, {1, A, {A, D, S, F, P}},
};
} // namespace

ZRFourViewLayout::Arrangement ZRFourViewLayout::Arrange(EViewLayout layout, int frameAtP0)
{
    for (const LayoutRow& row : kTable)
    {
        if (row.layout == int(layout) && row.frameAtP0 == frameAtP0)
            return row.places;
    }
    for (const LayoutRow& row : kTable)
    {
        if (row.layout == int(layout) && row.frameAtP0 == FRAME_NONE)
            return row.places;
    }
    return kTable[0].places;
}

int ZRFourViewLayout::PlaceAt(int column, int row)
{
    if (column == 0 && row >= 0 && row < 2)
        return row;
    if (column == 1 && row >= 0 && row < 3)
        return 2 + row;
    return -1;
}

void ZRFourViewLayout::Fractions::Read()
{
    RegistryInfo registry;
    registry.GetValue(kSettingsKey, "Layout22HorPos", hor22, 0.5, true);
    registry.GetValue(kSettingsKey, "Layout22Vert1Pos", vert22_1, 0.5, true);
    registry.GetValue(kSettingsKey, "Layout22Vert2Pos", vert22_2, 0.5, true);
    registry.GetValue(kSettingsKey, "Layout13HorPos", hor13, 0.7, true);
    registry.GetValue(kSettingsKey, "Layout13Vert1Pos", vert13_1, 0.3, true);
    registry.GetValue(kSettingsKey, "Layout13Vert2Pos", vert13_2, 0.3, true);
    registry.GetValue(kSettingsKey, "Layout13Vert3Pos", vert13_3, 0.3, true);
}

ZRFourViewLayout::Sizes ZRFourViewLayout::ToPixels(EViewLayout layout, const Fractions& fractions,
                                                   int cx, int cy)
{
    Sizes sizes;
    auto height = [cy](double fraction) { return std::max(10, int(cy * fraction)); };
    if (layout == LAYOUT_13)
    {
        sizes.leftWidth = std::max(0, int(cx * fractions.hor13));
        sizes.rightRows = {height(fractions.vert13_1), height(fractions.vert13_2),
                           height(fractions.vert13_3)};
    }
    else
    {
        sizes.leftWidth = std::max(0, int(cx * fractions.hor22));
        sizes.leftRow0 = height(fractions.vert22_1);
        sizes.rightRows[0] = height(fractions.vert22_2);
    }
    return sizes;
}

bool ZRFourViewLayout::Store(EViewLayout layout, const Sizes& sizes, int cx, int cy)
{
    if (cx <= 0 || cy <= 0)
        return false;
    RegistryInfo registry;
    const double width = cx;
    const double height = cy;
    if (layout == LAYOUT_22 || layout == LAYOUT_22_SIDE)
    {
        registry.SetValue(kSettingsKey, "Layout22HorPos", sizes.leftWidth / width);
        registry.SetValue(kSettingsKey, "Layout22Vert1Pos", sizes.leftRow0 / height);
        registry.SetValue(kSettingsKey, "Layout22Vert2Pos", sizes.rightRows[0] / height);
        return true;
    }
    if (layout == LAYOUT_13)
    {
        registry.SetValue(kSettingsKey, "Layout13HorPos", sizes.leftWidth / width);
        registry.SetValue(kSettingsKey, "Layout13Vert1Pos", sizes.rightRows[0] / height);
        registry.SetValue(kSettingsKey, "Layout13Vert2Pos", sizes.rightRows[1] / height);
        registry.SetValue(kSettingsKey, "Layout13Vert3Pos", sizes.rightRows[2] / height);
        return true;
    }
    return false;
}
