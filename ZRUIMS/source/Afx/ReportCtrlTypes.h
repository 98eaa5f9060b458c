// Records, styles, properties and notification codes of the report grid and its flat header.
#pragma once

#include "CString.h"
#include "GdiObjects.h"
#include "ListViewTypes.h"

// The colour of no colour (an index outside the colour table).
#ifndef CLR_INVALID
#define CLR_INVALID 0xFFFFFFFFu
#endif

// The opaque handle of a tree item (the same handle type as the tree control's).
typedef struct _TREEITEM* HTREEITEM;

// Item record: mask bits say which fields are valid (in) or present (out).
#define RVIM_TEXT 0x0001u
#define RVIM_TEXTCOLOR 0x0002u
#define RVIM_IMAGE 0x0004u
#define RVIM_CHECK 0x0008u
#define RVIM_BKCOLOR 0x0010u
#define RVIM_PREVIEW 0x0020u
#define RVIM_STATE 0x0040u
#define RVIM_LPARAM 0x0080u
#define RVIM_INDENT 0x0100u
#define RVIM_OVERLAY 0x0200u

// Item state bits. Focus, selection and the two tree bits belong to the grid: SetItem keeps
// them as they are.
#define RVIS_FOCUSED 0x0001u
#define RVIS_SELECTED 0x0002u
#define RVIS_BOLD 0x0004u
#define RVIS_READONLY 0x0008u
#define RVIS_OWNERDRAW 0x0010u
#define RVIS_TREECLOSED 0x0020u
#define RVIS_TREEOPEN 0x0040u
#define RVIS_IMAGEBLEND25 0x0080u
#define RVIS_IMAGEBLEND50 0x0100u
#define RVIS_GRIDOWNED (RVIS_FOCUSED | RVIS_SELECTED | RVIS_TREECLOSED | RVIS_TREEOPEN)

// The item index of the edit row, and of no item.
#define RVI_EDIT (-1)
#define RVI_INVALID (-2)

// Check states: boxes, crossed-out boxes, radio buttons and crossed-out radio buttons.
#define RVCHECK_UNCHECKED 0
#define RVCHECK_CHECKED 1
#define RVCHECK_UNCHECKED_X 2
#define RVCHECK_CHECKED_X 3
#define RVCHECK_RADIO 4
#define RVCHECK_RADIO_CHECKED 5
#define RVCHECK_RADIO_X 6
#define RVCHECK_RADIO_CHECKED_X 7

struct _RVITEM
{
    UINT nMask;
    int iItem;
    int iSubItem;
    LPTSTR lpszText;
    // Size of the text buffer in bytes when reading.
    int iTextMax;
    int iTextColor;
    int iImage;
    int iCheck;
    int iBkColor;
    int nPreview;
    int iIndent;
    UINT nState;
    // Pointer-sized: callers keep pointers here.
    LPARAM lParam;
    int iOverlay;
};
typedef _RVITEM* LPRVITEM;

// Sub-item format: the low 16 bits are the header item format (alignment, image, text); the low
// two bits align the cell text (3: no cell text); bits 16 to 23 are the header's extended item
// style; the high bits say what the column draws.
#define RVCF_LEFT 0x0000u
#define RVCF_RIGHT 0x0001u
#define RVCF_CENTER 0x0002u
#define RVCF_NOTEXT 0x0003u
#define RVCF_JUSTIFYMASK 0x0003u
#define RVCF_IMAGE 0x0800u
#define RVCF_TEXT 0x4000u
#define RVCF_EX_MASK 0x00FF0000u
#define RVCF_EX_NOAUTOWIDTH 0x00040000u
#define RVCF_EX_FORMATTITLE 0x00080000u
#define RVCF_SUBITEM_IMAGE 0x01000000u
#define RVCF_SUBITEM_CHECK 0x02000000u
#define RVCF_SUBITEM_NOFOCUS 0x04000000u

struct _RVSUBITEM
{
    UINT nFormat;
    // Width in pixels; negative: the default width.
    int iWidth;
    int iMinWidth;
    int iMaxWidth;
    // The header image (with RVCF_IMAGE).
    int iImage;
    // The column title.
    LPTSTR lpszText;
};
typedef _RVSUBITEM* LPRVSUBITEM;

// Hit-test results.
#define RVHT_NOWHERE 0x0001u
#define RVHT_ONITEMIMAGE 0x0002u
#define RVHT_ONITEMCHECK 0x0004u
#define RVHT_ONITEMTEXT 0x0008u
#define RVHT_ONITEMPREVIEW 0x0010u
#define RVHT_ONITEMTREEBOX 0x0020u
#define RVHT_ONITEMEDIT 0x0040u
#define RVHT_ONITEM (RVHT_ONITEMIMAGE | RVHT_ONITEMCHECK | RVHT_ONITEMTEXT)
#define RVHT_ABOVE 0x0100u
#define RVHT_BELOW 0x0200u
#define RVHT_TORIGHT 0x0400u
#define RVHT_TOLEFT 0x0800u

struct _RVHITTESTINFO
{
    POINT point;
    UINT nFlags;
    HTREEITEM hItem;
    int iItem;
    int iSubItem;
    int iRow;
    int iColumn;
    RECT rect;
};
typedef _RVHITTESTINFO* LPRVHITTESTINFO;

// Notification codes (WM_NOTIFY); code c is sent only while bit (-2047 - c) of the
// notification mask is set.
#define RVN_FIRST (0u - 2047u)
#define RVN_HEADERCLICKED (RVN_FIRST - 0)
#define RVN_ITEMDRAWPREVIEW (RVN_FIRST - 1)
#define RVN_ITEMCLICK (RVN_FIRST - 2)
#define RVN_ITEMDBCLICK (RVN_FIRST - 3)
#define RVN_SELECTIONCHANGING (RVN_FIRST - 4)
#define RVN_SELECTIONCHANGED (RVN_FIRST - 5)
#define RVN_HEADERCLICK (RVN_FIRST - 6)
#define RVN_LAYOUTCHANGED (RVN_FIRST - 7)
#define RVN_ITEMDELETED (RVN_FIRST - 8)
#define RVN_ITEMCALLBACK (RVN_FIRST - 9)
#define RVN_BEGINITEMEDIT (RVN_FIRST - 10)
#define RVN_ENDITEMEDIT (RVN_FIRST - 11)
#define RVN_KEYDOWN (RVN_FIRST - 12)
#define RVN_DIVIDERDBLCLICK (RVN_FIRST - 13)
#define RVN_ITEMRCLICK (RVN_FIRST - 14)
#define RVN_BUTTONCLICK (RVN_FIRST - 15)
#define RVN_ITEMDRAW (RVN_FIRST - 16)
#define RVN_ITEMEXPANDING (RVN_FIRST - 17)
#define RVN_ITEMEXPANDED (RVN_FIRST - 18)
#define RVN_HEADERRCLICK (RVN_FIRST - 19)
#define RVN_ITEMRCLICKUP (RVN_FIRST - 20)
#define RVN_LAST RVN_ITEMRCLICKUP

// The usual notification record.
struct _NMREPORTVIEW
{
    NMHDR hdr;
    // Key and mouse-button flags (the header codes carry the sub-item here).
    UINT nKeys;
    POINT point;
    UINT nFlags;
    HTREEITEM hItem;
    int iItem;
    int iSubItem;
    UINT nState;
    LPARAM lParam;
};
typedef _NMREPORTVIEW* LPNMREPORTVIEW;

// Right press on a header item.
struct _NMRVHEADER
{
    NMHDR hdr;
    int iSubItem;
};
typedef _NMRVHEADER* LPNMRVHEADER;

// The edit record that every cell editor fills (zero-filled before use).
struct _NMRVITEMEDIT
{
    NMHDR hdr;
    int iItem;
    int iSubItem;
    // Set by the parent's begin-edit answer: the grid's own editor shows a browse button.
    BOOL bButton;
    HWND hWnd;
    RECT rect;
    UINT nKey;
    LPTSTR lpszText;
    LPARAM lParam;
};
typedef _NMRVITEMEDIT* LPNMRVITEMEDIT;

// The preview area of a row to draw (the device context is a CDC* carried as HDC).
struct _NMRVDRAWPREVIEW
{
    NMHDR hdr;
    HDC hDC;
    int iItem;
    UINT nState;
    RECT rect;
    LPARAM lParam;
};
typedef _NMRVDRAWPREVIEW* LPNMRVDRAWPREVIEW;

// A cell of an owner-drawn item (state RVIS_OWNERDRAW) to draw; the answer is the width drawn.
struct _NMRVITEMDRAW
{
    NMHDR hdr;
    LPRVITEM lprvi;
    HDC hDC;
    RECT rect;
};
typedef _NMRVITEMDRAW* LPNMRVITEMDRAW;

// Owner data: the item the grid asks for follows the header.
struct _NMRVITEMCALLBACK
{
    NMHDR hdr;
    _RVITEM item;
};
typedef _NMRVITEMCALLBACK* LPNMRVITEMCALLBACK;

// Grid styles (the low 16 bits of the window style).
#define RVS_SINGLESELECT 0x0001u
#define RVS_SHOWSELALWAYS 0x0002u
#define RVS_SHOWCOLORALWAYS 0x0004u
#define RVS_SHOWHGRID 0x0010u
#define RVS_SHOWVGRID 0x0020u
#define RVS_NOHEADER 0x0040u
#define RVS_NOSORT 0x0080u
#define RVS_ALLOWCOLUMNREMOVAL 0x0100u
#define RVS_SHOWEDITROW 0x0200u
#define RVS_SHOWHGRIDEX 0x0400u
#define RVS_OWNERDATA 0x0800u
#define RVS_FOCUSSUBITEMS 0x1000u
#define RVS_EXPANDSUBITEMS 0x2000u
#define RVS_TREEEX 0x4000u
#define RVS_TREEVIEW 0x8000u
#define RVS_TREEMASK 0xC000u
#define RVS_MASK 0xFFFFu

// Extended style word.
#define RVSEX_TREELINES 0x0001u

// Properties of ModifyProperty.
#define RVP_SPACING 1
#define RVP_CHECK 2
#define RVP_NOITEMTEXT 3
#define RVP_GRIDSTYLE 4
#define RVP_TITLEFORMAT 5
#define RVP_NOTIFYMASK 6
#define RVP_ENABLEITEMCACHE 7
#define RVP_SEPARATOR 8
#define RVP_ENABLEPREVIEW 9
#define RVP_ENABLEHSCROLL 10
#define RVP_CHECKSTYLE 11
#define RVP_IMAGEMODE 12
#define RVP_BLENDCOLOR 13
#define RVP_COPYSEPARATOR 14
#define RVP_COPYINDENT 15
#define RVP_CLICKEDIT 16
#define RVP_LAST 16

// Grid line pens (RVP_GRIDSTYLE) and check-box looks (RVP_CHECKSTYLE).
#define RVGS_DOT 0
#define RVGS_DASH 1
#define RVGS_SOLID 2
#define RVCS_FLAT 0
#define RVCS_MONO 1
#define RVCS_3D 2

// Tree handles with a meaning: the invisible root, and the insertion places first, last and
// sorted.
#define RVTI_ROOT ((HTREEITEM)(UINT_PTR)0xFFFF0000u)
#define RVTI_FIRST ((HTREEITEM)(UINT_PTR)0xFFFF0001u)
#define RVTI_LAST ((HTREEITEM)(UINT_PTR)0xFFFF0002u)
#define RVTI_SORT ((HTREEITEM)(UINT_PTR)0xFFFF0003u)

// GetNextItem codes.
#define RVGN_ROOT 0
#define RVGN_NEXT 1
#define RVGN_PREVIOUS 2
#define RVGN_PARENT 3
#define RVGN_CHILD 4
#define RVGN_FOCUSED 5

// Expand codes.
#define RVE_COLLAPSE 0
#define RVE_EXPAND 1
#define RVE_TOGGLE 2

// GetItemRect parts.
#define RVIR_BOUNDS 0
#define RVIR_IMAGE 1
#define RVIR_CHECK 2
#define RVIR_TEXT 3

// The sort callback: item1, subItem1, item2, subItem2, data; a result like strcmp's.
typedef int (*PFNRVCOMPARE)(int, int, int, int, LPARAM);

// Extended header item record, one per header item.
#define HDF_EX_AUTOWIDTH 0x0001u
#define HDF_EX_INCLUDESORT 0x0002u
#define HDF_EX_FIXEDWIDTH 0x0004u
#define HDF_EX_TOOLTIP 0x0008u

struct HDITEMEX
{
    UINT nStyle = 0;
    int iMinWidth = 0;
    // 0: no maximum.
    int iMaxWidth = 0;
    CString strToolTip;
};

// Flat header properties of ModifyProperty.
#define FH_PROPERTY_SPACING 1
#define FH_PROPERTY_ARROW 2
#define FH_PROPERTY_ENABLETOOLTIPS 6

// The header's drop position query: lParam is a screen point; the answer is the index of the
// item before which a dragged column would go (the item count for the end), -1 for none.
#define HDM_SETHOTDIVIDER (HDM_FIRST + 19)
// Column drags of the header (WM_NOTIFY with NMHEADER; a non-zero answer vetoes).
#ifndef HDN_BEGINDRAG
#define HDN_BEGINDRAG (HDN_FIRST - 10)
#endif
