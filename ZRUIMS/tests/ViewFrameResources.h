// Test resources of the view frames: the tool bars of the plan and side views, a bar with
// every button the layout may hide, a bar without the hidden-line render button, and the
// view names the main program's resource library would bring.
#pragma once

#include "ZRResourceTable.h"

namespace zr::test
{
inline constexpr char kPlanToolBar[] = "TOOLBAR 24, 22 BEGIN\n"
                                       "BUTTON 33049 SEPARATOR\n"
                                       "BUTTON 32845 BUTTON 32803 BUTTON 32898 BUTTON 32839\n"
                                       "BUTTON 32778 SEPARATOR\n"
                                       "BUTTON 32968 BUTTON 32969 BUTTON 32970 BUTTON 33108\n"
                                       "BUTTON 32786 BUTTON 32785\n"
                                       "END\n";
inline constexpr char kSideToolBar[] = "TOOLBAR 24, 22 BEGIN\n"
                                       "BUTTON 33052 SEPARATOR\n"
                                       "BUTTON 32968 BUTTON 32969 BUTTON 32970 BUTTON 33108\n"
                                       "BUTTON 32785\n"
                                       "END\n";
// Every button the layout gives up, in an order other than the one it gives them up in.
inline constexpr char kFullToolBar[] = "TOOLBAR 24, 22 BEGIN\n"
                                       "BUTTON 32968 BUTTON 33049 BUTTON 32969 BUTTON 32803\n"
                                       "BUTTON 32970 BUTTON 33052 BUTTON 32845 BUTTON 33108\n"
                                       "BUTTON 32965 BUTTON 32898 BUTTON 32839 BUTTON 33050\n"
                                       "BUTTON 32778 BUTTON 32785\n"
                                       "END\n";
inline constexpr char kNoHiddenLineToolBar[] = "TOOLBAR 24, 22 BEGIN\n"
                                               "BUTTON 32968 BUTTON 32970 BUTTON 33108\n"
                                               "END\n";

inline constexpr unsigned kPlanToolBarId = 1386;
inline constexpr unsigned kSideToolBarId = 1400;
inline constexpr unsigned kFullToolBarId = 1999;
inline constexpr unsigned kNoHiddenLineToolBarId = 1998;

inline const zr::BinaryResource kViewFrameToolBars[] = {
    {"TOOLBAR", kPlanToolBarId, reinterpret_cast<const unsigned char*>(kPlanToolBar),
     sizeof kPlanToolBar - 1},
    {"TOOLBAR", kSideToolBarId, reinterpret_cast<const unsigned char*>(kSideToolBar),
     sizeof kSideToolBar - 1},
    {"TOOLBAR", kFullToolBarId, reinterpret_cast<const unsigned char*>(kFullToolBar),
     sizeof kFullToolBar - 1},
    {"TOOLBAR", kNoHiddenLineToolBarId,
     reinterpret_cast<const unsigned char*>(kNoHiddenLineToolBar),
     sizeof kNoHiddenLineToolBar - 1}};
inline const zr::BinaryResourceRegistration g_viewFrameToolBars("ViewFrameTests",
                                                                kViewFrameToolBars, 4);

inline const zr::StringResource kViewFrameStrings[] = {{3615, "Grundriss"},
                                                       {3245, "Ansicht"},
                                                       {3747, "Seitenansicht"},
                                                       {3749, "Links"},
                                                       {3750, "Rechts"}};
inline const zr::StringTableRegistration g_viewFrameStrings("ViewFrameTests", kViewFrameStrings, 5);
} // namespace zr::test
