// CBCGPRibbonInfo: a ribbon description as the UI pack reads it, and CBCGPRibbonInfoLoader,
// which reads one from a resource.
#pragma once

#include "PlatformPackExport.h"
#include "WinTypes.h"

#include <string>
#include <utility>
#include <vector>

// The resource type of ribbon descriptions; its resources are the "RIBBON" typed resources.
#define RT_RIBBON 28u

// The description is XML of this form (every attribute may be left out):
//   <BCGP_RIBBON>
//     <RIBBON_BAR>
//       <BUTTON_MAIN text="Datei" keys="D">
//         <IMAGE id="1380" name="IDB_MAIN" width="26" height="26" dont_scale="0"/>
//         <IMAGE_SMALL id="1381" .../>
//       </BUTTON_MAIN>
//       <CATEGORY_MAIN name="Datei" backstage="1"> images and <ELEMENTS> </CATEGORY_MAIN>
//       <QAT><ITEM id="57603"/></QAT>
//       <CATEGORIES>
//         <CATEGORY name="Start" keys="S">
//           <IMAGE_SMALL id="1324" .../><IMAGE_LARGE id="1323" .../>
//           <PANEL name="Ansicht" keys="A" image="0">
//             <BUTTON id="32890" text="Neu zeichnen" keys="N" tooltip=".." description=".."
//                     image_small="2" image_large="2" always_large="1" default_command="1">
//               sub-items: further elements
//             </BUTTON>
//             <BUTTON_UNDO .../> <EDIT id=".." text=".." width="60"/>
//             <COMBOBOX id=".." text=".." width="100" edit="0"><ITEM text=".." data="1"/></COMBOBOX>
//             <SEPARATOR/>
//           </PANEL>
//         </CATEGORY>
//       </CATEGORIES>
//       <CONTEXTS><CONTEXT id="33312" text="Fang" color="2"> categories </CONTEXT></CONTEXTS>
//     </RIBBON_BAR>
//   </BCGP_RIBBON>
class PLATFORM_PACK_API CBCGPRibbonInfo
{
public:
    // An id given by name and number (either may be missing).
    struct XID
    {
        std::string m_Name;
        UINT m_Value = 0;
        bool IsEmpty() const { return m_Name.empty() && m_Value == 0; }
    };
    // An image strip: its resource, whether the pack may scale it for the display, and the
    // size of one image (0 for the default).
    struct XImage
    {
        XID m_ID;
        BOOL m_bDontScale = FALSE;
        SIZE m_Size{0, 0};
    };
    struct XElement
    {
        std::string m_strType;
        XID m_ID;
        std::string m_strText;
        std::string m_strKeys;
        std::string m_strToolTip;
        std::string m_strDescription;
        int m_nSmallImageIndex = -1;
        int m_nLargeImageIndex = -1;
        BOOL m_bIsAlwaysLarge = FALSE;
        BOOL m_bIsDefaultCommand = TRUE;
        int m_nWidth = -1;
        BOOL m_bHasEditBox = TRUE;
        std::vector<std::pair<std::string, UINT_PTR>> m_Items;
        std::vector<XElement> m_SubItems;
    };
    struct XPanel
    {
        std::string m_strName;
        std::string m_strKeys;
        int m_nImageIndex = -1;
        std::vector<XElement> m_arElements;
    };
    struct XCategory
    {
        std::string m_strName;
        std::string m_strKeys;
        XImage m_SmallImages;
        XImage m_LargeImages;
        std::vector<XPanel> m_arPanels;
        // The main category's commands (its elements without panels).
        std::vector<XElement> m_arElements;
    };
    struct XContext
    {
        XID m_ID;
        std::string m_strText;
        int m_Color = 0;
        std::vector<XCategory> m_arCategories;
    };
    struct XMainButton
    {
        std::string m_strText;
        std::string m_strKeys;
        XImage m_Image;
        XImage m_ImageSmall;
    };
    struct XRibbonBar
    {
        DWORD m_dwOptionWord = 0;
        XMainButton m_MainButton;
        BOOL m_bHasMainCategory = FALSE;
        BOOL m_bBackstageMode = FALSE;
        XCategory m_MainCategory;
        std::vector<UINT> m_arQATItems;
        std::vector<XCategory> m_arCategories;
        std::vector<XContext> m_arContexts;
    };

    CBCGPRibbonInfo();
    virtual ~CBCGPRibbonInfo();

    // Reads the description from its text (at most 4 MB and 100,000 elements); FALSE, with
    // the description left empty, for a text that is not one.
    virtual BOOL FromTag(const std::string& strTag);

    XRibbonBar& GetRibbonBar() { return m_RibbonBar; }
    const XRibbonBar& GetRibbonBar() const { return m_RibbonBar; }
    // Every image strip of the description: the main button's two images first, then the
    // main category's and each category's small and large strips (contexts' last).
    void GetArrayImages(std::vector<XImage*>& images);
    // An option word of the pack, kept as set.
    void SetOptionWord(DWORD dwOptions) { m_RibbonBar.m_dwOptionWord = dwOptions; }
    DWORD GetOptionWord() const { return m_RibbonBar.m_dwOptionWord; }

private:
    XRibbonBar m_RibbonBar;
};

// Reads descriptions from the "RIBBON" resources of the resource modules.
class PLATFORM_PACK_API CBCGPRibbonInfoLoader
{
public:
    // What to read of a description (1: the ribbon bar).
    enum
    {
        e_RibbonBar = 0x0001
    };

    explicit CBCGPRibbonInfoLoader(CBCGPRibbonInfo& info, DWORD dwFlags = e_RibbonBar);

    // The resource of that number or name and type (RT_RIBBON, the only type descriptions come
    // in); FALSE when there is none or the description does not read.
    BOOL Load(UINT uiResID, UINT uiResType = RT_RIBBON);
    BOOL Load(LPCTSTR lpszResName, UINT uiResType = RT_RIBBON);
    BOOL LoadFromBuffer(const std::string& text);
    DWORD GetFlags() const { return m_dwFlags; }

private:
    CBCGPRibbonInfo& m_Info;
    DWORD m_dwFlags;
};
