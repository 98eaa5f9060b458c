// Scope: the report grid window on its wxGrid under Xvfb: clicks with modifiers, header clicks
// that sort, a header drag that moves a column, the in-place editor opened by typing and by
// BeginEdit keys and ended by Enter, Tab, Escape and a header click, the browse button's buffer,
// a parent's combo-box editor, and the header's and cells' colours read back from the screen.
#include "CDC.h"
#include "CFrameWnd.h"
#include "CImageList.h"
#include "GdiIcons.h"
#include "CRect.h"
#include "ControlTypes.h"
#include "InputApi.h"
#include "VisualColorSource.h"
#include "WxTestEnvironment.h"
#include "Gui/CReportComboCtrl.h"
#include "Gui/CReportCtrl.h"
#include "Gui/CReportEditCtrl.h"
#include "Gui/CReportSubItemListCtrl.h"
#include "Gui/CReportTipCtrl.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace
{
const ::testing::Environment* const g_wx =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

constexpr UINT kGridId = 100;

// The grid's parent: records every notification and answers by code; the begin-edit answer
// goes through an ON_NOTIFY entry of the message map.
class GridParent : public CFrameWnd
{
public:
    struct Seen
    {
        UINT code;
        int item;
        int subItem;
        UINT key;
        std::string text;
    };
    std::vector<Seen> seen;
    std::map<UINT, LRESULT> answers;
    std::function<LRESULT(NMHDR*)> onBeginEdit;
    std::function<LRESULT(NMHDR*)> onBrowse;

    int Count(UINT code) const
    {
        int count = 0;
        for (const Seen& s : seen)
            count += s.code == code ? 1 : 0;
        return count;
    }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_NOTIFY)
        {
            auto* header = reinterpret_cast<NMHDR*>(lParam);
            Seen s{header->code, RVI_INVALID, -1, 0, {}};
            if (header->code == RVN_BEGINITEMEDIT || header->code == RVN_ENDITEMEDIT ||
                header->code == RVN_BUTTONCLICK)
            {
                auto* edit = reinterpret_cast<_NMRVITEMEDIT*>(lParam);
                s.item = edit->iItem;
                s.subItem = edit->iSubItem;
                s.key = edit->nKey;
                s.text = edit->lpszText != nullptr ? edit->lpszText : "";
            }
            else if (header->code != RVN_HEADERRCLICK)
            {
                auto* view = reinterpret_cast<_NMREPORTVIEW*>(lParam);
                s.item = view->iItem;
                s.subItem = view->iSubItem;
                s.key = view->nKeys;
            }
            seen.push_back(s);
            const LRESULT mapped = CFrameWnd::WindowProc(message, wParam, lParam);
            if (mapped != 0)
                return mapped;
            auto it = answers.find(header->code);
            return it != answers.end() ? it->second : 0;
        }
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }

protected:
    void OnBeginEdit(NMHDR* header, LRESULT* result)
    {
        if (onBeginEdit)
            *result = onBeginEdit(header);
    }
    void OnBrowse(NMHDR* header, LRESULT* result)
    {
        if (onBrowse)
            *result = onBrowse(header);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(GridParent, CFrameWnd)
ON_NOTIFY(RVN_BEGINITEMEDIT, kGridId, &GridParent::OnBeginEdit)
ON_NOTIFY(RVN_BUTTONCLICK, kGridId, &GridParent::OnBrowse)
END_MESSAGE_MAP()

class CReportCtrlTest : public ::testing::Test
{
protected:
    GridParent* parent = nullptr;
    CReportCtrl* grid = nullptr;
    wxUIActionSimulator sim;

    void SetUp() override
    {
        parent = new GridParent;
        ASSERT_TRUE(parent->Create("Report"));
        parent->m_pWxWindow->SetClientSize(500, 300);
        parent->ShowWindow(SW_SHOW);
        grid = new CReportCtrl;
        ASSERT_TRUE(grid->Create(WS_CHILD | WS_VISIBLE | RVS_FOCUSSUBITEMS | RVS_SHOWHGRID,
                                 CRect(0, 0, 500, 300), parent, kGridId));
        const char* titles[] = {"Name", "Size", "Kind"};
        for (int i = 0; i < 3; ++i)
        {
            _RVSUBITEM rvs{};
            rvs.nFormat = RVCF_LEFT | RVCF_TEXT;
            rvs.iWidth = 120;
            rvs.lpszText = const_cast<char*>(titles[i]);
            grid->DefineSubItem(i, &rvs);
            grid->ActivateSubItem(i, i);
        }
        const char* names[] = {"delta", "alpha", "echo", "charlie", "bravo"};
        for (int i = 0; i < 5; ++i)
        {
            grid->AddItem(names[i]);
            grid->SetItemText(i, 1, std::to_string(10 * i).c_str());
        }
        parent->m_pWxWindow->Raise();
        zr::test::Settle(300);
    }
    void TearDown() override
    {
        grid->DestroyWindow();
        delete grid;
        parent->DestroyWindow();
        delete parent;
        zr::test::Settle(50);
    }

    // The screen point at the middle of a cell (row, column) or of a header item.
    wxPoint CellPoint(int row, int column)
    {
        RECT rect{};
        const int item = grid->GetItemAtRow(row);
        grid->GetItemRect(item, grid->GetSubItemAtColumn(column), &rect, RVIR_BOUNDS);
        return grid->GetGrid()->ClientToScreen(
            wxPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2));
    }
    wxPoint HeaderPoint(int column, int dx = 0)
    {
        RECT rect{};
        grid->GetHeaderCtrl()->GetItemRect(column, &rect);
        return grid->GetHeaderCtrl()->m_pWxWindow->ClientToScreen(
            wxPoint((rect.left + rect.right) / 2 + dx, (rect.top + rect.bottom) / 2));
    }
    void Click(const wxPoint& point, int modifiers = 0)
    {
        sim.MouseMove(point);
        zr::test::Settle(60);
        if (modifiers & wxMOD_CONTROL)
            sim.KeyDown(WXK_CONTROL);
        if (modifiers & wxMOD_SHIFT)
            sim.KeyDown(WXK_SHIFT);
        zr::test::Settle(30);
        sim.MouseClick();
        zr::test::Settle(60);
        if (modifiers & wxMOD_SHIFT)
            sim.KeyUp(WXK_SHIFT);
        if (modifiers & wxMOD_CONTROL)
            sim.KeyUp(WXK_CONTROL);
        zr::test::Settle(100);
    }
    void Type(const char* text)
    {
        sim.Text(text);
        zr::test::Settle(150);
    }
    void Key(int key)
    {
        sim.Char(key);
        zr::test::Settle(150);
    }
    std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        for (int row = 0; row < grid->GetRowCountShown(); ++row)
            rows.emplace_back(grid->GetItemText(grid->GetItemAtRow(row), 0).GetString());
        return rows;
    }
    CReportEditCtrl* Editor()
    {
        return dynamic_cast<CReportEditCtrl*>(CWnd::FromHandle(grid->GetEditWindow()));
    }
    bool OnScreen() { return grid->GetGridWindow()->IsShownOnScreen(); }
};
} // namespace

TEST_F(CReportCtrlTest, ClicksSelectAndCtrlClickDeselectsOnlyThatRow)
{
    if (!OnScreen())
        GTEST_SKIP() << "the grid is not on screen";
    Click(CellPoint(1, 0));
    EXPECT_TRUE(grid->IsItemSelected(1));
    EXPECT_GE(parent->Count(RVN_ITEMCLICK), 1);
    Click(CellPoint(3, 0), wxMOD_SHIFT);
    EXPECT_EQ(grid->GetSelectedItemCount(), 3);
    Click(CellPoint(2, 0), wxMOD_CONTROL);
    EXPECT_TRUE(grid->IsItemSelected(1));
    EXPECT_FALSE(grid->IsItemSelected(2));
    EXPECT_TRUE(grid->IsItemSelected(3));
    EXPECT_EQ(grid->GetNextSelectedItem(3), RVI_INVALID);
}

TEST_F(CReportCtrlTest, HeaderClicksSortAscendingDescendingAscending)
{
    if (!OnScreen())
        GTEST_SKIP() << "the grid is not on screen";
    Click(HeaderPoint(0));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"alpha", "bravo", "charlie", "delta", "echo"}));
    Click(HeaderPoint(0));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"echo", "delta", "charlie", "bravo", "alpha"}));
    Click(HeaderPoint(0));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"alpha", "bravo", "charlie", "delta", "echo"}));
    EXPECT_EQ(parent->Count(RVN_HEADERCLICK), 3);
    EXPECT_EQ(parent->Count(RVN_HEADERCLICKED), 3);
}

TEST_F(CReportCtrlTest, HeaderDragMovesTheColumn)
{
    if (!OnScreen())
        GTEST_SKIP() << "the grid is not on screen";
    sim.MouseMove(HeaderPoint(0));
    zr::test::Settle(60);
    sim.MouseDown();
    zr::test::Settle(60);
    for (int step = 1; step <= 8; ++step)
    {
        const wxPoint from = HeaderPoint(0);
        const wxPoint to = HeaderPoint(2, 40);
        sim.MouseMove(from + (to - from) * step / 8);
        zr::test::Settle(40);
    }
    sim.MouseUp();
    zr::test::Settle(300);
    EXPECT_STREQ(grid->MakeProfile(), "(3,3) 120 120 120 1 2 0");
}

TEST_F(CReportCtrlTest, TypingOpensTheEditorAndEnterTabEscapeEndIt)
{
    if (!OnScreen())
        GTEST_SKIP() << "the grid is not on screen";
    Click(CellPoint(0, 1));
    int column = -1;
    ASSERT_EQ(grid->GetCurrentFocus(&column), 0);
    ASSERT_EQ(column, 1);
    Type("7");
    ASSERT_NE(Editor(), nullptr);
    Type("5");
    Key(WXK_RETURN);
    EXPECT_EQ(grid->GetEditWindow(), nullptr);
    EXPECT_STREQ(grid->GetItemText(0, 1), "75");
    ASSERT_GE(parent->Count(RVN_ENDITEMEDIT), 1);
    EXPECT_EQ(parent->seen.back().code, RVN_ENDITEMEDIT);
    EXPECT_EQ(parent->seen.back().key, UINT(VK_RETURN));

    Type("9");
    Key(WXK_TAB);
    EXPECT_STREQ(grid->GetItemText(0, 1), "9");
    Type("1");
    Key(WXK_ESCAPE);
    EXPECT_EQ(grid->GetEditWindow(), nullptr);
    EXPECT_STREQ(grid->GetItemText(0, 1), "9");
    zr::test::Settle(100);
}

TEST_F(CReportCtrlTest, BeginEditKeysPlaceTheCaret)
{
    struct Case
    {
        UINT key;
        const char* text;
        long selectionFrom;
        long selectionTo;
    };
    const Case cases[] = {{1, "alpha", 5, 5}, {13, "alpha", 5, 5}, {8, "alph", 4, 4},
                          {9, "alpha", 0, 5}, {32, "alpha", 0, 5}, {'q', "q", 1, 1}};
    for (const Case& c : cases)
    {
        ASSERT_TRUE(grid->BeginEdit(grid->GetItemRow(1), 0, c.key)) << c.key;
        auto* field = dynamic_cast<wxTextCtrl*>(Editor()->m_pWxWindow);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->GetValue(), c.text) << c.key;
        long from = 0;
        long to = 0;
        field->GetSelection(&from, &to);
        EXPECT_EQ(from, c.selectionFrom) << c.key;
        EXPECT_EQ(to, c.selectionTo) << c.key;
        grid->EndEdit(FALSE, nullptr);
        zr::test::Settle(50);
    }
}

TEST_F(CReportCtrlTest, HeaderClickEndsAnOpenEditStoringItsText)
{
    if (!OnScreen())
        GTEST_SKIP() << "the grid is not on screen";
    ASSERT_TRUE(grid->BeginEdit(grid->GetItemRow(2), 1, 1));
    zr::test::Settle(100);
    auto* field = dynamic_cast<wxTextCtrl*>(Editor()->m_pWxWindow);
    ASSERT_NE(field, nullptr);
    field->ChangeValue("from the header");
    parent->seen.clear();
    Click(HeaderPoint(2));
    EXPECT_EQ(grid->GetEditWindow(), nullptr);
    EXPECT_STREQ(grid->GetItemText(2, 1), "from the header");
    EXPECT_EQ(parent->Count(RVN_ENDITEMEDIT), 0);
}

TEST_F(CReportCtrlTest, ReadOnlyItemAndParentWithoutEditorGetNoEditor)
{
    _RVITEM rvi{};
    rvi.nMask = RVIM_STATE;
    rvi.iItem = 0;
    rvi.nState = RVIS_READONLY;
    grid->SetItem(&rvi);
    EXPECT_FALSE(grid->BeginEdit(grid->GetItemRow(0), 0, 1));
    parent->onBeginEdit = [](NMHDR*) -> LRESULT { return 1; };
    EXPECT_FALSE(grid->BeginEdit(grid->GetItemRow(1), 0, 1));
    EXPECT_EQ(grid->GetEditWindow(), nullptr);
    EXPECT_EQ(parent->Count(RVN_BEGINITEMEDIT), 1);
}

TEST_F(CReportCtrlTest, BrowseButtonAsksTheParentWithA256ByteBuffer)
{
    if (!OnScreen())
        GTEST_SKIP() << "the grid is not on screen";
    parent->onBeginEdit = [](NMHDR* header) -> LRESULT
    {
        reinterpret_cast<_NMRVITEMEDIT*>(header)->bButton = TRUE;
        return 0;
    };
    std::string received;
    parent->onBrowse = [&received](NMHDR* header) -> LRESULT
    {
        auto* edit = reinterpret_cast<_NMRVITEMEDIT*>(header);
        received = edit->lpszText;
        // The whole buffer and no byte more; the grid terminates it.
        std::memset(edit->lpszText, 'w', 256);
        return 1;
    };
    ASSERT_TRUE(grid->BeginEdit(grid->GetItemRow(1), 0, 1));
    zr::test::Settle(100);
    CReportEditCtrl* editor = Editor();
    ASSERT_NE(editor, nullptr);
    wxWindow* button = editor->GetButtonWindow();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->IsShown());
    Click(button->ClientToScreen(wxPoint(button->GetSize().x / 2, button->GetSize().y / 2)));
    EXPECT_EQ(received, "alpha");
    ASSERT_EQ(grid->GetEditWindow(), editor->GetSafeHwnd());
    CString text;
    editor->GetWindowText(text);
    EXPECT_EQ(text.GetLength(), 255);
    Key(WXK_RETURN);
    EXPECT_EQ(grid->GetItemText(1, 0).GetLength(), 255);
}

TEST_F(CReportCtrlTest, ParentsComboEditorEndsThroughTheGrid)
{
    if (!OnScreen())
        GTEST_SKIP() << "the grid is not on screen";
    CReportComboCtrl* combo = nullptr;
    parent->onBeginEdit = [this, &combo](NMHDR* header) -> LRESULT
    {
        auto* edit = reinterpret_cast<_NMRVITEMEDIT*>(header);
        combo = new CReportComboCtrl(edit->iItem, edit->iSubItem);
        if (!combo->Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, edit->rect, grid, 0))
            return 1;
        combo->AddString("small");
        combo->AddString("large");
        combo->SetCurSel(1);
        edit->hWnd = combo->GetSafeHwnd();
        return 1;
    };
    ASSERT_TRUE(grid->BeginEdit(grid->GetItemRow(3), 2, 1));
    zr::test::Settle(100);
    ASSERT_NE(combo, nullptr);
    // The editor lives in the cell area, over its cell.
    EXPECT_EQ(combo->m_pWxWindow->GetParent(), grid->GetGridWindow());
    Key(WXK_TAB);
    zr::test::Settle(100);
    EXPECT_EQ(grid->GetEditWindow(), nullptr);
    EXPECT_STREQ(grid->GetItemText(3, 2), "large");
    EXPECT_EQ(parent->seen.back().key, UINT(VK_TAB));
}

namespace
{
// What a window shows (read from the window: the root window's picture lags behind repaints
// under the virtual X server).
wxImage Capture(wxWindow* window)
{
    const wxSize size = window->GetClientSize();
    wxBitmap shot(size);
    {
        wxClientDC from(window);
        wxMemoryDC to(shot);
        to.Blit(0, 0, size.GetWidth(), size.GetHeight(), &from, 0, 0);
    }
    return shot.ConvertToImage();
}

bool Is(const wxImage& image, int x, int y, COLORREF color)
{
    return image.GetRed(x, y) == GetRValue(color) && image.GetGreen(x, y) == GetGValue(color) &&
           image.GetBlue(x, y) == GetBValue(color);
}

int CountColor(const wxImage& image, COLORREF color)
{
    int count = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            count += Is(image, x, y, color) ? 1 : 0;
    return count;
}
} // namespace

TEST_F(CReportCtrlTest, VisualStyleGivesTheHeaderItsTextColourAndNoShadowDividers)
{
    if (!OnScreen())
        GTEST_SKIP() << "the grid is not on screen";
    CReportHeaderCtrl* header = grid->GetHeaderCtrl();
    RECT first{};
    header->GetItemRect(0, &first);
    const int middle = (first.top + first.bottom) / 2;
    wxImage shot = Capture(header->m_pWxWindow);
    // Without the visual style a shadow divider stands left of the highlight one.
    EXPECT_TRUE(Is(shot, first.right - 2, middle, header->GetShadowColor()));
    EXPECT_TRUE(Is(shot, first.right - 1, middle, header->GetHighlightColor()));

    // A visual manager with a dark header band, as the pack's dark themes have.
    struct DarkBand : zr::VisualColorSource
    {
        COLORREF GetHeaderFace() const override { return RGB(40, 40, 48); }
    } dark;
    const zr::VisualColorSource* before = zr::VisualColorSource::Install(&dark);
    grid->EnableVisualStyle(TRUE);
    zr::test::Settle(300);
    zr::VisualColorSource::Install(before);
    EXPECT_EQ(header->GetTextColor(), RGB(215, 210, 220));
    shot = Capture(header->m_pWxWindow);
    EXPECT_GT(CountColor(shot, RGB(215, 210, 220)), 0);
    EXPECT_TRUE(Is(shot, first.right - 2, middle, header->GetFaceColor()));
    EXPECT_TRUE(Is(shot, first.right - 1, middle, header->GetHighlightColor()));
    // No frame at the header's bottom either.
    EXPECT_TRUE(Is(shot, 10, shot.GetHeight() - 1, header->GetFaceColor()));
}

TEST_F(CReportCtrlTest, VisualStyleDrawsCellTextInItsFixedColour)
{
    if (!OnScreen())
        GTEST_SKIP() << "the grid is not on screen";
    grid->EnableVisualStyle(TRUE);
    zr::test::Settle(200);
    EXPECT_EQ(grid->GetSchemeColors().text, 0x00DCD2D7u);
    const wxImage shot = Capture(grid->GetGridWindow());
    EXPECT_GT(CountColor(shot, 0x00DCD2D7u), 0);
}

TEST_F(CReportCtrlTest, ColumnDroppedOutsideTheHeaderIsRemovedOnlyWhenAllowed)
{
    if (!OnScreen())
        GTEST_SKIP() << "the grid is not on screen";
    auto dragDown = [this](int column)
    {
        const wxPoint from = HeaderPoint(column);
        const wxPoint to = CellPoint(3, column);
        sim.MouseMove(from);
        zr::test::Settle(60);
        sim.MouseDown();
        zr::test::Settle(60);
        for (int step = 1; step <= 6; ++step)
        {
            sim.MouseMove(from + (to - from) * step / 6);
            zr::test::Settle(40);
        }
        sim.MouseUp();
        zr::test::Settle(300);
    };
    dragDown(1);
    EXPECT_TRUE(grid->IsActiveSubItem(1));
    EXPECT_STREQ(grid->MakeProfile(), "(3,3) 120 120 120 0 1 2");

    grid->ModifyStyle(0, RVS_ALLOWCOLUMNREMOVAL);
    dragDown(1);
    EXPECT_FALSE(grid->IsActiveSubItem(1));
    EXPECT_STREQ(grid->MakeProfile(), "(3,2) 120 120 120 0 2");
}

TEST_F(CReportCtrlTest, ColumnChooserListsHiddenSubItemsAndDropsOneOnTheHeader)
{
    if (!OnScreen())
        GTEST_SKIP() << "the grid is not on screen";
    grid->m_pWxWindow->SetSize(0, 0, 500, 200);
    CReportSubItemListCtrl chooser;
    ASSERT_TRUE(chooser.Create(WS_CHILD | WS_VISIBLE, CRect(0, 210, 200, 290), parent, 101));
    grid->SetReportSubItemListCtrl(&chooser);
    EXPECT_EQ(chooser.GetCount(), 0);
    grid->DeactivateSubItem(1);
    grid->DeactivateSubItem(2);
    ASSERT_EQ(chooser.GetCount(), 2);
    EXPECT_STREQ(chooser.GetText(0), "Size");
    zr::test::Settle(200);

    // "Kind" dragged onto the header before "Name".
    wxWindow* list = chooser.m_pWxWindow;
    const int rowHeight = list->GetCharHeight() + 6;
    const wxPoint from = list->ClientToScreen(wxPoint(20, rowHeight + rowHeight / 2));
    const wxPoint to = HeaderPoint(0, -40);
    sim.MouseMove(from);
    zr::test::Settle(60);
    sim.MouseDown();
    zr::test::Settle(60);
    for (int step = 1; step <= 8; ++step)
    {
        sim.MouseMove(from + (to - from) * step / 8);
        zr::test::Settle(40);
    }
    sim.MouseUp();
    zr::test::Settle(300);
    EXPECT_STREQ(grid->MakeProfile(), "(3,2) 120 120 120 2 0");
    ASSERT_EQ(chooser.GetCount(), 1);
    EXPECT_STREQ(chooser.GetText(0), "Size");
    grid->SetReportSubItemListCtrl(nullptr);
    chooser.DestroyWindow();
}

TEST_F(CReportCtrlTest, TooltipShowsTheWholeTextOfACutCell)
{
    if (!OnScreen())
        GTEST_SKIP() << "the grid is not on screen";
    grid->ModifyStyle(0, RVS_EXPANDSUBITEMS);
    grid->SetSubItemWidth(0, 50);
    grid->SetItemText(2, 0, "a text far too long for its column");
    zr::test::Settle(100);
    sim.MouseMove(CellPoint(grid->GetItemRow(2), 0));
    zr::test::Settle(200);
    CReportTipCtrl* tip = grid->GetToolTipCtrl();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->IsShown());
    EXPECT_STREQ(tip->GetTipText(), "a text far too long for its column");
    // A text that fits has no tip.
    sim.MouseMove(CellPoint(grid->GetItemRow(2), 1));
    zr::test::Settle(200);
    EXPECT_FALSE(tip->IsShown());
}

namespace
{
// The cell area as DrawCtrl paints it (the coordinates of the cell area).
wxImage PaintCells(CReportCtrl& grid)
{
    const wxSize size = grid.GetGridWindow()->GetClientSize();
    wxBitmap bitmap(size);
    {
        wxMemoryDC memory(bitmap);
        CDC dc(&memory);
        grid.DrawCtrl(&dc, RECT{0, 0, size.GetWidth(), size.GetHeight()});
    }
    return bitmap.ConvertToImage();
}

// A part of a cell in the cell area's coordinates.
RECT PartInCells(CReportCtrl& grid, int item, int subItem, UINT code)
{
    RECT part{};
    grid.GetItemRect(item, subItem, &part, code);
    const wxPoint origin = grid.GetGridWindow()->GetPosition();
    return RECT{part.left - origin.x, part.top - origin.y, part.right - origin.x,
                part.bottom - origin.y};
}

int CountIn(const wxImage& image, const RECT& rect, COLORREF color)
{
    int count = 0;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            count += Is(image, x, y, color) ? 1 : 0;
    return count;
}
} // namespace

TEST_F(CReportCtrlTest, CellsPaintImagesBlendsAndCheckStates)
{
    CImageList images;
    ASSERT_TRUE(images.Create(12, 12, ILC_COLOR32, 1, 1));
    CBitmap strip;
    strip.Attach(CreateBitmap32(12, 12, 0x000000FF));
    ASSERT_EQ(0, images.Add(&strip, RGB(255, 255, 255)));
    grid->SetImageList(&images);
    _RVSUBITEM rvs{};
    rvs.nFormat = RVCF_LEFT | RVCF_TEXT | RVCF_SUBITEM_IMAGE | RVCF_SUBITEM_CHECK;
    rvs.iWidth = 160;
    rvs.lpszText = const_cast<char*>("Name");
    grid->RedefineSubItem(0, &rvs);
    grid->SetItemImage(0, 0, 0);
    grid->SetItemImage(1, 0, 0);
    _RVITEM blend{};
    blend.nMask = RVIM_STATE;
    blend.iItem = 1;
    blend.nState = RVIS_IMAGEBLEND50;
    grid->SetItem(&blend);
    grid->SetItemCheck(2, 0, RVCHECK_CHECKED_X);
    grid->SetItemCheck(3, 0, RVCHECK_CHECKED);
    zr::test::Settle(50);

    const wxImage cells = PaintCells(*grid);
    const RECT plain = PartInCells(*grid, 0, 0, RVIR_IMAGE);
    EXPECT_EQ(CountIn(cells, plain, RGB(0, 0, 255)), 144);
    // Blended half with the blend colour (white): no pure blue left.
    EXPECT_EQ(CountIn(cells, PartInCells(*grid, 1, 0, RVIR_IMAGE), RGB(0, 0, 255)), 0);
    // The crossed-out box has its red cross, the plain checked box none.
    EXPECT_GT(CountIn(cells, PartInCells(*grid, 2, 0, RVIR_CHECK), RGB(255, 0, 0)), 4);
    EXPECT_EQ(CountIn(cells, PartInCells(*grid, 3, 0, RVIR_CHECK), RGB(255, 0, 0)), 0);
    grid->SetImageList(nullptr);
}

TEST_F(CReportCtrlTest, TreeItemsPaintTheirExpanderBoxes)
{
    grid->DeleteAllItems();
    grid->ModifyStyle(0, RVS_TREEVIEW);
    const HTREEITEM top = grid->InsertItem("top", -1, -1, -1, RVTI_ROOT);
    grid->InsertItem("child", -1, -1, -1, top);
    grid->InsertItem("leaf", -1, -1, -1, RVTI_ROOT);
    zr::test::Settle(50);
    const int item = grid->GetItemIndex(top);
    RECT cell = PartInCells(*grid, item, 0, RVIR_BOUNDS);
    RECT box{};
    ASSERT_TRUE(grid->GetTreeBoxRect(item, cell, &box));
    wxImage cells = PaintCells(*grid);
    const COLORREF frame = grid->GetSchemeColors().shadow3D;
    EXPECT_TRUE(Is(cells, box.left, (box.top + box.bottom) / 2, frame));
    // The plus of a closed box: a vertical stroke through the middle, gone when it opens.
    const COLORREF inside = grid->GetSchemeColors().background;
    const int middleX = (box.left + box.right) / 2;
    EXPECT_FALSE(Is(cells, middleX, box.top + 2, inside));
    grid->Expand(top, RVE_EXPAND);
    cells = PaintCells(*grid);
    EXPECT_TRUE(Is(cells, middleX, box.top + 2, inside));
    EXPECT_EQ(grid->GetRowCountShown(), 3);
    // A leaf has no box.
    RECT leafBox{};
    EXPECT_FALSE(grid->GetTreeBoxRect(grid->GetItemAtRow(2), cell, &leafBox));
}

TEST_F(CReportCtrlTest, DestroyingTheWindowReportsEveryItemDeleted)
{
    const int items = grid->GetItemCount();
    parent->seen.clear();
    grid->DestroyWindow();
    EXPECT_EQ(parent->Count(RVN_ITEMDELETED), items);
    EXPECT_EQ(grid->GetItemCount(), 0);
}

TEST_F(CReportCtrlTest, BackgroundPictureShowsUnderRowsWithoutTheirOwnColour)
{
    CBitmap tile;
    tile.Attach(CreateBitmap32(4, 4, 0x00FF0000));
    ASSERT_TRUE(grid->SetBkImage(&tile));
    const int green = grid->InsertColor(0, RGB(0, 160, 0));
    _RVITEM rvi{};
    rvi.nMask = RVIM_BKCOLOR;
    rvi.iItem = 1;
    rvi.iBkColor = green;
    grid->SetItem(&rvi);
    const wxImage cells = PaintCells(*grid);
    // The third column's cells are empty: only background there.
    const RECT plain = PartInCells(*grid, 0, 2, RVIR_BOUNDS);
    const RECT coloured = PartInCells(*grid, 1, 2, RVIR_BOUNDS);
    EXPECT_TRUE(Is(cells, plain.left + 10, plain.top + 5, RGB(255, 0, 0)));
    EXPECT_TRUE(Is(cells, coloured.left + 10, coloured.top + 5, RGB(0, 160, 0)));
    // Below the rows as well.
    EXPECT_TRUE(Is(cells, 10, cells.GetHeight() - 3, RGB(255, 0, 0)));
    grid->SetBkImage(nullptr);
    EXPECT_FALSE(Is(PaintCells(*grid), plain.left + 10, plain.top + 5, RGB(255, 0, 0)));
}

TEST_F(CReportCtrlTest, HeaderWidthRulesReachTheColumns)
{
    CReportHeaderCtrl* header = grid->GetHeaderCtrl();
    wxGrid* wx = grid->GetGrid();
    ASSERT_TRUE(header->SetMinMax(1, 150, 0));
    EXPECT_EQ(wx->GetColSize(grid->GetSubItemAtColumn(1)), 150);
    HDITEMEX ex;
    ex.nStyle = HDF_EX_FIXEDWIDTH;
    ASSERT_TRUE(header->SetItemEx(0, &ex));
    // A fixed column cannot be resized from its divider.
    EXPECT_FALSE(wx->CanDragColSize(grid->GetSubItemAtColumn(0)));
    EXPECT_TRUE(wx->CanDragColSize(grid->GetSubItemAtColumn(2)));
    HDITEMEX back;
    header->GetItemEx(0, &back);
    EXPECT_EQ(back.iMinWidth, 120);
    EXPECT_EQ(back.iMaxWidth, 120);
}

TEST_F(CReportCtrlTest, DividerDoubleClickFitsTheColumnUnlessTheParentRefuses)
{
    if (!OnScreen())
        GTEST_SKIP() << "the grid is not on screen";
    grid->SetItemText(4, 0, "a rather long name for the first column");
    RECT first{};
    grid->GetHeaderCtrl()->GetItemRect(0, &first);
    const wxPoint divider = grid->GetHeaderCtrl()->m_pWxWindow->ClientToScreen(
        wxPoint(first.right - 1, (first.top + first.bottom) / 2));
    parent->answers[RVN_DIVIDERDBLCLICK] = 1;
    sim.MouseMove(divider);
    zr::test::Settle(60);
    sim.MouseDblClick();
    zr::test::Settle(200);
    EXPECT_EQ(parent->Count(RVN_DIVIDERDBLCLICK), 1);
    EXPECT_EQ(grid->GetSubItemWidth(0), 120);
    parent->answers.clear();
    // Away and back, so that the next clicks are a double click of their own.
    sim.MouseMove(divider + wxPoint(0, 60));
    zr::test::Settle(600);
    sim.MouseMove(divider);
    zr::test::Settle(100);
    sim.MouseDblClick();
    zr::test::Settle(200);
    EXPECT_EQ(parent->Count(RVN_DIVIDERDBLCLICK), 2);
    EXPECT_EQ(grid->GetSubItemWidth(0), grid->MeasureSubItem(0));
    EXPECT_GT(grid->GetSubItemWidth(0), 120);
}
