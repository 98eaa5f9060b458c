// Records, message numbers and flags of the list view, its header and their notifications.
#pragma once

#include "GdiObjects.h"
#include "GdiTypes.h"
#include "WinTypes.h"

// The numbering follows the platform's list view so that code written for it reads the same;
// only the 8-bit character forms exist (texts are UTF-8).

#ifndef WM_NOTIFY
#define WM_NOTIFY 0x004E
#endif
#define WM_KILLFOCUS 0x0008
#define WM_SYSCOLORCHANGE 0x0015
#define WM_DRAWITEM 0x002B
#define WM_CONTEXTMENU 0x007B
#define WM_HSCROLL 0x0114
#define WM_LBUTTONDBLCLK 0x0203
#define WM_MBUTTONDOWN 0x0207

// Keys of WM_KEYDOWN.
#define VK_SPACE 0x20
#define VK_CONTROL 0x11
#define VK_ADD 0x6B

// List-view messages.
// Turns the drawing of a window off (wParam FALSE) and on again.
#define WM_SETREDRAW 0x000B

#define LVM_FIRST 0x1000
#define LVM_GETBKCOLOR (LVM_FIRST + 0)
#define LVM_SETBKCOLOR (LVM_FIRST + 1)
#define LVM_GETIMAGELIST (LVM_FIRST + 2)
#define LVM_SETIMAGELIST (LVM_FIRST + 3)
#define LVM_GETITEMCOUNT (LVM_FIRST + 4)
#define LVM_GETITEM (LVM_FIRST + 5)
#define LVM_SETITEM (LVM_FIRST + 6)
#define LVM_INSERTITEM (LVM_FIRST + 7)
#define LVM_DELETEITEM (LVM_FIRST + 8)
#define LVM_DELETEALLITEMS (LVM_FIRST + 9)
#define LVM_GETNEXTITEM (LVM_FIRST + 12)
#define LVM_FINDITEM (LVM_FIRST + 13)
#define LVM_GETITEMRECT (LVM_FIRST + 14)
#define LVM_GETSTRINGWIDTH (LVM_FIRST + 17)
#define LVM_HITTEST (LVM_FIRST + 18)
#define LVM_ENSUREVISIBLE (LVM_FIRST + 19)
#define LVM_REDRAWITEMS (LVM_FIRST + 21)
#define LVM_GETCOLUMN (LVM_FIRST + 25)
// A new image list (the caller deletes it) of one picture of item wParam: its small icon
// and label on the window colour; lParam, when not null, is the POINT that receives the
// picture's top-left corner in client coordinates.
#define LVM_CREATEDRAGIMAGE (LVM_FIRST + 33)
#define LVM_SETCOLUMN (LVM_FIRST + 26)
#define LVM_INSERTCOLUMN (LVM_FIRST + 27)
#define LVM_DELETECOLUMN (LVM_FIRST + 28)
#define LVM_GETCOLUMNWIDTH (LVM_FIRST + 29)
#define LVM_SETCOLUMNWIDTH (LVM_FIRST + 30)
#define LVM_GETHEADER (LVM_FIRST + 31)
// The first row shown, and how many rows fit wholly into the client area.
#define LVM_GETTOPINDEX (LVM_FIRST + 39)
#define LVM_GETCOUNTPERPAGE (LVM_FIRST + 40)
#define LVM_SETITEMSTATE (LVM_FIRST + 43)
#define LVM_GETITEMSTATE (LVM_FIRST + 44)
#define LVM_GETITEMTEXT (LVM_FIRST + 45)
#define LVM_SETITEMTEXT (LVM_FIRST + 46)
#define LVM_SETITEMCOUNT (LVM_FIRST + 47)
#define LVM_SORTITEMS (LVM_FIRST + 48)
#define LVM_GETSELECTEDCOUNT (LVM_FIRST + 50)
#define LVM_SETEXTENDEDLISTVIEWSTYLE (LVM_FIRST + 54)
#define LVM_GETEXTENDEDLISTVIEWSTYLE (LVM_FIRST + 55)
#define LVM_GETSUBITEMRECT (LVM_FIRST + 56)
#define LVM_SUBITEMHITTEST (LVM_FIRST + 57)
#define LVM_SETCOLUMNORDERARRAY (LVM_FIRST + 58)
#define LVM_GETCOLUMNORDERARRAY (LVM_FIRST + 59)
#define LVM_GETTOOLTIPS (LVM_FIRST + 78)
#define LVM_ENABLEGROUPVIEW (LVM_FIRST + 157)
#define LVM_ISGROUPVIEWENABLED (LVM_FIRST + 175)

// Header messages.
#define HDM_FIRST 0x1200
#define HDM_GETITEMCOUNT (HDM_FIRST + 0)
#define HDM_GETITEM (HDM_FIRST + 3)
#define HDM_SETITEM (HDM_FIRST + 4)
#define HDM_GETITEMRECT (HDM_FIRST + 7)
#define HDM_SETIMAGELIST (HDM_FIRST + 8)
#define HDM_ORDERTOINDEX (HDM_FIRST + 15)

// Notification codes (WM_NOTIFY), negative as on the platform.
#define NM_FIRST 0u
#define NM_CLICK (NM_FIRST - 2)
#define NM_DBLCLK (NM_FIRST - 3)
#define NM_CUSTOMDRAW (NM_FIRST - 12)
#define LVN_FIRST (0u - 100u)
#define LVN_ITEMCHANGED (LVN_FIRST - 1)
#define LVN_COLUMNCLICK (LVN_FIRST - 8)
#define LVN_ODCACHEHINT (LVN_FIRST - 13)
#define LVN_GETDISPINFO (LVN_FIRST - 50)
#define HDN_FIRST (0u - 300u)
#define HDN_ITEMCHANGED (HDN_FIRST - 1)
#define HDN_ITEMCLICK (HDN_FIRST - 2)
#define HDN_DIVIDERDBLCLICK (HDN_FIRST - 5)
#define HDN_ENDTRACK (HDN_FIRST - 7)
#define HDN_ENDDRAG (HDN_FIRST - 11)
#define HDN_ITEMCHANGEDW (HDN_FIRST - 21)
#define HDN_ITEMCLICKW (HDN_FIRST - 22)
#define HDN_DIVIDERDBLCLICKW (HDN_FIRST - 25)
#define HDN_ENDTRACKW (HDN_FIRST - 27)
#define TTN_FIRST (0u - 520u)
#define TTN_GETDISPINFO (TTN_FIRST - 0)
#define TTN_POP (TTN_FIRST - 2)
// The wide-character form of TTN_GETDISPINFO (answered with NMTTDISPINFOW).
#define TTN_GETDISPINFOW (TTN_FIRST - 10)
#define TTN_NEEDTEXTW TTN_GETDISPINFOW

// List-view window styles.
#define LVS_REPORT 0x0001u
#define LVS_TYPEMASK 0x0003u
#define LVS_SHOWSELALWAYS 0x0008u
#define LVS_SORTASCENDING 0x0010u
#define LVS_SORTDESCENDING 0x0020u
#define LVS_OWNERDRAWFIXED 0x0400u
#define LVS_OWNERDATA 0x1000u

// Extended list-view styles.
#define LVS_EX_SUBITEMIMAGES 0x0002u
#define LVS_EX_CHECKBOXES 0x0004u
#define LVS_EX_HEADERDRAGDROP 0x0010u
#define LVS_EX_FULLROWSELECT 0x0020u
#define LVS_EX_ONECLICKACTIVATE 0x0040u
#define LVS_EX_TWOCLICKACTIVATE 0x0080u
#define LVS_EX_UNDERLINEHOT 0x0800u
#define LVS_EX_LABELTIP 0x4000u

// Item fields and states.
#define LVIF_TEXT 0x0001u
#define LVIF_IMAGE 0x0002u
#define LVIF_PARAM 0x0004u
#define LVIF_STATE 0x0008u
#define LVIF_INDENT 0x0010u
#define LVIF_GROUPID 0x0100u
// The group id of an item in no group.
#define I_GROUPIDNONE (-2)
#define LVIS_FOCUSED 0x0001u
#define LVIS_SELECTED 0x0002u
#define LVIS_CUT 0x0004u
#define LVIS_DROPHILITED 0x0008u
#define LVIS_OVERLAYMASK 0x0F00u
#define LVIS_STATEIMAGEMASK 0xF000u
#define INDEXTOSTATEIMAGEMASK(i) ((UINT)(i) << 12)
#define LPSTR_TEXTCALLBACK ((LPSTR)(INT_PTR)-1)
#define I_IMAGECALLBACK (-1)

// Column fields and formats.
#define LVCF_FMT 0x0001u
#define LVCF_WIDTH 0x0002u
#define LVCF_TEXT 0x0004u
#define LVCF_SUBITEM 0x0008u
#define LVCF_IMAGE 0x0010u
#define LVCF_ORDER 0x0020u
#define LVCFMT_LEFT 0x0000
#define LVCFMT_RIGHT 0x0001
#define LVCFMT_CENTER 0x0002
#define LVCFMT_JUSTIFYMASK 0x0003
#define LVCFMT_IMAGE 0x0800
#define LVSCW_AUTOSIZE (-1)
#define LVSCW_AUTOSIZE_USEHEADER (-2)

// Searches, hit tests, item rectangles and next-item flags.
#define LVFI_PARAM 0x0001u
#define LVFI_STRING 0x0002u
#define LVFI_PARTIAL 0x0008u
#define LVFI_WRAP 0x0020u
#define LVHT_NOWHERE 0x0001u
#define LVHT_ONITEMICON 0x0002u
#define LVHT_ONITEMLABEL 0x0004u
#define LVHT_ONITEMSTATEICON 0x0008u
#define LVHT_ONITEM (LVHT_ONITEMICON | LVHT_ONITEMLABEL | LVHT_ONITEMSTATEICON)
#define LVIR_BOUNDS 0
#define LVIR_ICON 1
#define LVIR_LABEL 2
#define LVIR_SELECTBOUNDS 3
#define LVNI_ALL 0x0000u
#define LVNI_FOCUSED 0x0001u
#define LVNI_SELECTED 0x0002u
#define LVSIL_NORMAL 0
#define LVSIL_SMALL 1
#define LVSIL_STATE 2

// Header item fields and formats.
#define HDI_WIDTH 0x0001u
#define HDI_TEXT 0x0002u
#define HDI_FORMAT 0x0004u
#define HDI_LPARAM 0x0008u
#define HDI_IMAGE 0x0020u
#define HDI_ORDER 0x0080u
#define HDF_LEFT 0x0000
#define HDF_RIGHT 0x0001
#define HDF_CENTER 0x0002
#define HDF_JUSTIFYMASK 0x0003
#define HDF_SORTDOWN 0x0200
#define HDF_SORTUP 0x0400
#define HDF_IMAGE 0x0800
#define HDF_BITMAP_ON_RIGHT 0x1000
#define HDF_STRING 0x4000

// Custom-draw stages and answers.
#define CDDS_PREPAINT 0x00000001u
#define CDDS_POSTPAINT 0x00000002u
#define CDDS_ITEM 0x00010000u
#define CDDS_ITEMPREPAINT (CDDS_ITEM | CDDS_PREPAINT)
#define CDDS_ITEMPOSTPAINT (CDDS_ITEM | CDDS_POSTPAINT)
#define CDDS_SUBITEM 0x00020000u
#define CDRF_DODEFAULT 0x00000000
#define CDRF_NEWFONT 0x00000002
#define CDRF_NOTIFYPOSTPAINT 0x00000010
#define CDRF_NOTIFYITEMDRAW 0x00000020
#define CDRF_NOTIFYSUBITEMDRAW 0x00000020

// DrawText's ellipsis at the end of a cut text.
#ifndef DT_END_ELLIPSIS
#define DT_END_ELLIPSIS 0x00008000u
#endif

// Owner-draw item states, control types and actions.
#define ODS_SELECTED 0x0001u
#define ODS_DISABLED 0x0004u
#define ODS_FOCUS 0x0010u
#define ODT_BUTTON 4u
#define ODA_DRAWENTIRE 0x0001u

typedef struct _IMAGELIST* HIMAGELIST;
typedef struct HBITMAP__* HBITMAP;

// The header of every notification.
struct NMHDR
{
    HWND hwndFrom;
    UINT_PTR idFrom;
    UINT code;
};

struct LVCOLUMN
{
    UINT mask;
    int fmt;
    int cx;
    LPSTR pszText;
    int cchTextMax;
    int iSubItem;
    int iImage;
    int iOrder;
};
typedef LVCOLUMN* LPLVCOLUMN;

struct LVITEM
{
    UINT mask;
    int iItem;
    int iSubItem;
    UINT state;
    UINT stateMask;
    LPSTR pszText;
    int cchTextMax;
    int iImage;
    LPARAM lParam;
    int iIndent;
    // With LVIF_GROUPID: the group the item is shown in while group view is on.
    int iGroupId;
};
typedef LVITEM* LPLVITEM;

struct LVFINDINFO
{
    UINT flags;
    LPCSTR psz;
    LPARAM lParam;
    POINT pt;
    UINT vkDirection;
};

struct LVHITTESTINFO
{
    POINT pt;
    UINT flags;
    int iItem;
    int iSubItem;
    int iGroup;
};

struct NMLISTVIEW
{
    NMHDR hdr;
    int iItem;
    int iSubItem;
    UINT uNewState;
    UINT uOldState;
    UINT uChanged;
    POINT ptAction;
    LPARAM lParam;
};

struct NMLVDISPINFO
{
    NMHDR hdr;
    LVITEM item;
};

struct NMLVCACHEHINT
{
    NMHDR hdr;
    int iFrom;
    int iTo;
};

struct HDITEM
{
    UINT mask;
    int cxy;
    LPSTR pszText;
    HBITMAP hbm;
    int cchTextMax;
    int fmt;
    LPARAM lParam;
    int iImage;
    int iOrder;
};

struct NMHEADER
{
    NMHDR hdr;
    int iItem;
    int iButton;
    HDITEM* pitem;
};

// The device context of a custom-draw or owner-draw record is a CDC* carried as HDC.
struct NMCUSTOMDRAW
{
    NMHDR hdr;
    DWORD dwDrawStage;
    HDC hdc;
    RECT rc;
    UINT_PTR dwItemSpec;
    UINT uItemState;
    LPARAM lItemlParam;
};

struct NMLVCUSTOMDRAW
{
    NMCUSTOMDRAW nmcd;
    COLORREF clrText;
    COLORREF clrTextBk;
    int iSubItem;
};

struct DRAWITEMSTRUCT
{
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    UINT itemAction;
    UINT itemState;
    HWND hwndItem;
    HDC hDC;
    RECT rcItem;
    UINT_PTR itemData;
};
typedef DRAWITEMSTRUCT* LPDRAWITEMSTRUCT;

// The answer to TTN_GETDISPINFO: lpszText points at the tip text (or szText holds it).
struct NMTTDISPINFO
{
    NMHDR hdr;
    LPSTR lpszText;
    char szText[80];
    void* hinst;
    UINT uFlags;
    LPARAM lParam;
};

// The wide-character answer to TTN_GETDISPINFOW.
struct NMTTDISPINFOW
{
    NMHDR hdr;
    wchar_t* lpszText;
    wchar_t szText[80];
    void* hinst;
    UINT uFlags;
    LPARAM lParam;
};

// A tool of a tip window: the window it belongs to, its id, its area in the window's client
// coordinates and its text (LPSTR_TEXTCALLBACK: asked for with TTN_GETDISPINFO).
struct TOOLINFO
{
    UINT cbSize;
    UINT uFlags;
    HWND hwnd;
    UINT_PTR uId;
    RECT rect;
    void* hinst;
    LPSTR lpszText;
    LPARAM lParam;
};

// The application's comparison of LVM_SORTITEMS.
typedef int (*PFNLVCOMPARE)(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);
