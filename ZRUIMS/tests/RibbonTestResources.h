// Test resources of the ribbon: a small description registered as the main frame's ribbon
// (two categories with panels and buttons, an undo button, a numeric field, the snap context)
// and the same with the high-resolution button images, as the main program's library would
// bring them.
#pragma once

#include "ZRResourceTable.h"

namespace zr::test
{
inline constexpr unsigned kRibbonId = 2932;
inline constexpr unsigned kBrokenRibbonId = 2934;
inline constexpr unsigned kRibbonCommand = 40003;
inline constexpr unsigned kRibbonUndoCommand = 32790;
inline constexpr unsigned kRibbonEditCommand = 40010;
inline constexpr unsigned kRibbonSnapCommand = 40020;

inline constexpr char kRibbonDescription[] = R"(<BCGP_RIBBON><RIBBON_BAR>
  <BUTTON_MAIN text="Datei"><IMAGE id="1323" width="26" height="26"/>
    <IMAGE_SMALL id="1324" width="16" height="16"/></BUTTON_MAIN>
  <CATEGORY_MAIN name="Datei" backstage="1"><ELEMENTS>
    <BUTTON id="57603" text="&amp;Speichern"/></ELEMENTS></CATEGORY_MAIN>
  <QAT><ITEM id="40003"/></QAT>
  <CATEGORIES>
    <CATEGORY name="Start">
      <IMAGE_SMALL id="1324"/><IMAGE_LARGE id="1323"/>
      <PANEL name="Ansicht">
        <BUTTON id="40003" text="Drehen" tooltip="Drehen &amp;&amp; kippen"/>
        <BUTTON_UNDO id="32790" text="R&#252;ckg&#228;ngig"/>
      </PANEL>
      <PANEL name="Raster"><EDIT id="40010" text="Abstand" width="80"/></PANEL>
    </CATEGORY>
    <CATEGORY name="Einf&#252;gen"><PANEL name="Objekte">
      <BUTTON id="40004" text="Wand"/></PANEL></CATEGORY>
  </CATEGORIES>
  <CONTEXTS><CONTEXT id="33312" text="Fang" color="2">
    <CATEGORY name="Fangen"><PANEL name="Fangmodi"><BUTTON id="40020" text="Punkt"/></PANEL>
    </CATEGORY></CONTEXT></CONTEXTS>
</RIBBON_BAR></BCGP_RIBBON>)";

inline constexpr char kBrokenRibbonDescription[] = "<BCGP_RIBBON><RIBBON_BAR><CATEGORIES>";

inline const zr::BinaryResource kRibbonResources[] = {
    {"RIBBON", kRibbonId, reinterpret_cast<const unsigned char*>(kRibbonDescription),
     sizeof kRibbonDescription - 1},
    {"RIBBON", kBrokenRibbonId, reinterpret_cast<const unsigned char*>(kBrokenRibbonDescription),
     sizeof kBrokenRibbonDescription - 1},
};
inline const zr::BinaryResourceRegistration kRibbonRegistration("ZRUIMSRibbonTests",
                                                                 kRibbonResources, 2);
} // namespace zr::test
