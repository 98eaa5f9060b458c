// Scope: the object choice dialogs under Xvfb with simulated input: where the tree dialogs open
// near the screen edges, the tree subgroup choice (OK replaces, Cancel empties the caller's
// list; virtual objects left out, hidden ones dimmed; the cursor on the picked item and back),
// the tree's selection rules (a selected item has no selected ancestor or descendant,
// collapsing deselects what it hides, range selection), the list subgroup choice that keeps
// the picked object when closed, and the object choice in both forms.
#include "CDialog.h"
#include "CWnd.h"
#include "InputApi.h"
#include "MsgTypes.h"
#include "RegistryInfo.h"
#include "SettingsStore.h"
#include "WxTestEnvironment.h"
#include "WxInput.h"
#include "WxWindowLink.h"
#include "ZRGeoEntity.h"
#include "ZRGeoGroup.h"
#include "ZRModel.h"
#include "ZRObject.h"
#include "ZRSelectList.h"
#include "Gui/ZRObjectSelectDialog.h"
#include "Gui/ZRObjectSelectTree.h"
#include "Gui/ZRTreeObjectSelectDialog.h"

#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <functional>
#include <memory>
#include <vector>

namespace
{
const auto* const g_choiceDialogsWxEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

// Runs the script once a modal dialog is on the screen (polled by a timer in the dialog's own
// loop); a dialog the script leaves open is cancelled, and the test fails.
class WhenDialogOpens : public wxTimer
{
public:
    explicit WhenDialogOpens(std::function<void(CWnd*)> script) : m_script(std::move(script))
    {
        Start(20);
    }
    void Notify() override
    {
        for (wxWindow* window : wxTopLevelWindows)
        {
            // The dialogs run their own modal loop, not the toolkit's.
            auto* wnd = dynamic_cast<CDialog*>(zr::WndFromWx(window));
            if (wnd == nullptr || !window->IsShown() || !wnd->IsModal())
                continue;
            if (m_done)
            {
                ADD_FAILURE() << "the script left the dialog open";
                wnd->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), 0);
                return;
            }
            m_done = true;
            m_script(wnd);
            return;
        }
    }
    bool Ran() const { return m_done; }

private:
    std::function<void(CWnd*)> m_script;
    bool m_done = false;
};

class ObjectChoiceDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        store = std::make_unique<zr::test::SettingsStore>();
        ASSERT_TRUE(RegistryInfo::SetBaseKey("Software\\TavrimoCAD"));
        model = std::make_unique<ZRModel>();
        model->Initialize(nullptr);
        // Haus (user group) > Zimmer (user group) > Tisch, Stuhl (hidden);
        //                   > Leitung (virtual); Garten.
        house = Group("Haus", true);
        room = Group("Zimmer", true, house);
        table = Leaf("Tisch", room);
        chair = Leaf("Stuhl", room);
        chair->SetFlag(ZRObject::FlagHidden, true);
        pipe = Leaf("Leitung", house);
        pipe->Geo()->SetVirtual(true);
        garden = Leaf("Garten");
    }
    void TearDown() override
    {
        list.Clear(true);
        model.reset();
        zr::test::Settle(20);
        RegistryInfo::BASE_KEY = HKEY_CURRENT_USER;
        RegistryInfo::BASE_KEY_NAME.Empty();
        store.reset();
    }
    ZRObject* Group(const char* name, bool user, ZRObject* parent = nullptr)
    {
        auto* object = new ZRObject(model.get(), parent, nullptr, name, true);
        *object->Geo() = new ZRGeoGroup(model->GeoLayer());
        object->MakeUserGroup(user);
        return object;
    }
    ZRObject* Leaf(const char* name, ZRObject* parent = nullptr)
    {
        return new ZRObject(model.get(), parent, nullptr, name, true);
    }
    static void Click(CWnd* dialog, int id)
    {
        dialog->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
    }
    static wxPoint Position(CWnd* dialog) { return dialog->m_pWxWindow->GetPosition(); }
    // The tree's item of the object; null when it is not in the tree.
    static HTREEITEM ItemOf(ZRObjectSelectTree& tree, ZRObject* object)
    {
        for (HTREEITEM item = tree.GetNextItem(nullptr, TVGN_ROOT); item != nullptr;
             item = tree.GetNextItem(item, ZRObjectSelectTree::NextInTree))
            if (tree.GetItemObject(item) == object)
                return item;
        return nullptr;
    }
    // A press on the item's label with the key flags.
    static void Press(ZRObjectSelectTree& tree, HTREEITEM item, UINT keys = 0)
    {
        RECT label{};
        ASSERT_TRUE(tree.GetItemRect(item, &label, TRUE));
        EXPECT_TRUE(tree.OnItemPress(
            CPoint((label.left + label.right) / 2, (label.top + label.bottom) / 2), keys));
    }
    static std::vector<ZRObject*> Selected(ZRObjectSelectTree& tree)
    {
        std::vector<ZRObject*> objects;
        tree.GetCurSelObjects(objects);
        return objects;
    }
    static std::vector<ZRObject*> Listed(ZRSelectList& list)
    {
        std::vector<ZRObject*> objects;
        for (auto it = list.EnumObjects(); *it != nullptr; ++it)
            objects.push_back(*it);
        return objects;
    }

    std::unique_ptr<zr::test::SettingsStore> store;
    std::unique_ptr<ZRModel> model;
    ZRSelectList list;
    ZRObject* house = nullptr;
    ZRObject* room = nullptr;
    ZRObject* table = nullptr;
    ZRObject* chair = nullptr;
    ZRObject* pipe = nullptr;
    ZRObject* garden = nullptr;
};

TEST_F(ObjectChoiceDialogsTest, TreeDialogsNearTheScreenEdgesOpenLeftOfAndAboveThePoint)
{
    const wxRect screen = wxDisplay(0u).GetGeometry();
    struct Case
    {
        wxPoint point;
        bool left;
        bool above;
    };
    const Case cases[] = {{wxPoint(screen.GetRight() + 1 - 10, screen.GetBottom() + 1 - 10),
                           true, true},
                          {wxPoint(-5, -5), false, false},
                          {wxPoint(100, 120), false, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        wxPoint at;
        wxSize size;
        WhenDialogOpens script(
            [&](CWnd* dialog)
            {
                at = Position(dialog);
                size = dialog->m_pWxWindow->GetSize();
                Click(dialog, IDCANCEL);
            });
        ZRTreeObjectSelectDialog dialog(CPoint(c.point.x, c.point.y), nullptr, UINT(-1));
        dialog.AddObject(table);
        dialog.AddObject(garden);
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        ASSERT_TRUE(script.Ran());
        const wxPoint expected(c.left ? c.point.x - size.x : std::max(c.point.x, 0),
                               c.above ? c.point.y - size.y : std::max(c.point.y, 0));
        EXPECT_EQ(at, expected);
    }
}

TEST_F(ObjectChoiceDialogsTest, CancellingTheTreeSubgroupChoiceEmptiesTheListAndOkReplacesIt)
{
    // Cancel: the caller's list ends empty.
    list.Insert(table);
    {
        WhenDialogOpens script([](CWnd* dialog) { Click(dialog, IDCANCEL); });
        ZRTreeSubgroupSelectDialog dialog(CPoint(200, 200), &list, nullptr, false);
        EXPECT_TRUE(script.Ran());
    }
    EXPECT_TRUE(list.empty());

    // OK after the room, then with Ctrl the chair (which takes its ancestor, the room, away)
    // and the table: the list holds the chair and the table.
    list.Insert(table);
    bool virtualShown = true;
    bool chairDimmed = false;
    {
        WhenDialogOpens script(
            [&](CWnd* wnd)
            {
                auto* dialog = dynamic_cast<ZRTreeSubgroupSelectDialog*>(wnd);
                ASSERT_NE(dialog, nullptr);
                ZRObjectSelectTree& tree = dialog->GetTree();
                virtualShown = ItemOf(tree, pipe) != nullptr;
                HTREEITEM chairItem = ItemOf(tree, chair);
                chairDimmed = chairItem != nullptr &&
                              tree.GetItemState(chairItem, TVIS_CUT) != 0 &&
                              tree.GetItemState(ItemOf(tree, table), TVIS_CUT) == 0;
                // The picked table is the preselection.
                EXPECT_EQ(Selected(tree), std::vector<ZRObject*>{table});
                Press(tree, ItemOf(tree, room));
                Press(tree, ItemOf(tree, chair), MK_CONTROL);
                EXPECT_EQ(Selected(tree), std::vector<ZRObject*>{chair});
                Press(tree, ItemOf(tree, table), MK_CONTROL);
                Click(wnd, IDOK);
            });
        ZRTreeSubgroupSelectDialog dialog(CPoint(200, 200), &list, nullptr, false);
        EXPECT_TRUE(script.Ran());
        EXPECT_FALSE(dialog.IsRunIntelligencePressed());
    }
    EXPECT_FALSE(virtualShown) << "virtual objects are left out";
    EXPECT_TRUE(chairDimmed) << "hidden objects are dimmed";
    EXPECT_EQ(Listed(list), (std::vector<ZRObject*>{table, chair}));
}

TEST_F(ObjectChoiceDialogsTest, TheTreeKeepsSelectedItemsApartFromTheirAncestorsAndDescendants)
{
    list.Insert(table);
    WhenDialogOpens script(
        [&](CWnd* wnd)
        {
            ZRObjectSelectTree& tree = dynamic_cast<ZRTreeSubgroupSelectDialog*>(wnd)->GetTree();
            // Ctrl adds; an item's choice takes its ancestors and descendants away.
            Press(tree, ItemOf(tree, house));
            Press(tree, ItemOf(tree, table), MK_CONTROL);
            EXPECT_EQ(Selected(tree), std::vector<ZRObject*>{table});
            Press(tree, ItemOf(tree, chair), MK_CONTROL);
            EXPECT_EQ(Selected(tree), (std::vector<ZRObject*>{table, chair}));
            Press(tree, ItemOf(tree, room), MK_CONTROL);
            EXPECT_EQ(Selected(tree), std::vector<ZRObject*>{room});
            // Ctrl on a selected item deselects it.
            Press(tree, ItemOf(tree, room), MK_CONTROL);
            EXPECT_TRUE(Selected(tree).empty());

            // Shift selects the range from the anchor; the parent in it loses out to its
            // children that follow.
            Press(tree, ItemOf(tree, table));
            Press(tree, ItemOf(tree, room), MK_SHIFT);
            EXPECT_EQ(Selected(tree), std::vector<ZRObject*>{table});
            EXPECT_EQ(tree.GetItemText(tree.GetCaretItem()), "Zimmer");
            Press(tree, ItemOf(tree, chair));
            Press(tree, ItemOf(tree, table), MK_SHIFT);
            EXPECT_EQ(Selected(tree), (std::vector<ZRObject*>{table, chair}));
            EXPECT_EQ(tree.GetSelectedCount(), 2u);
            EXPECT_EQ(tree.GetNextSelectedItem(tree.GetFirstSelectedItem()), ItemOf(tree, chair));

            // Collapsing the room deselects what it hides.
            tree.Expand(ItemOf(tree, room), TVE_COLLAPSE);
            EXPECT_TRUE(Selected(tree).empty());
            std::vector<ZRObject*> drawn;
            tree.GetFinalSelObjects(drawn);
            EXPECT_TRUE(drawn.empty());

            // Shift with Down extends from the anchor.
            Press(tree, ItemOf(tree, house));
            tree.Expand(ItemOf(tree, room), TVE_EXPAND);
            Press(tree, ItemOf(tree, room));
            EXPECT_TRUE(tree.OnTreeKey(VK_DOWN, true));
            EXPECT_EQ(Selected(tree), std::vector<ZRObject*>{table});
            EXPECT_TRUE(tree.OnTreeKey(VK_DOWN, false));
            EXPECT_EQ(Selected(tree), std::vector<ZRObject*>{chair});
            Click(wnd, IDCANCEL);
        });
    ZRTreeSubgroupSelectDialog dialog(CPoint(200, 200), &list, nullptr, true);
    EXPECT_TRUE(script.Ran());
}

TEST_F(ObjectChoiceDialogsTest, TheCursorGoesOntoThePickedItemAndBackWhenTheTreeCloses)
{
    // The toolkit's pointer, moved relative to a window on the screen.
    ASSERT_TRUE(zr::WxInput::Install());
    auto* backdrop = new wxFrame(nullptr, wxID_ANY, "Hintergrund", wxPoint(0, 0), wxSize(400, 300));
    backdrop->Show();
    zr::test::Settle(100);
    list.Insert(table);
    ::SetCursorPos(5, 7);
    zr::test::Settle(50);
    wxPoint during;
    wxPoint expected;
    WhenDialogOpens script(
        [&](CWnd* wnd)
        {
            ZRObjectSelectTree& tree = dynamic_cast<ZRTreeSubgroupSelectDialog*>(wnd)->GetTree();
            RECT label{};
            ASSERT_TRUE(tree.GetItemRect(ItemOf(tree, table), &label, TRUE));
            expected = tree.m_pWxWindow->ClientToScreen(
                wxPoint((label.left + label.right) / 2, (label.top + label.bottom) / 2));
            zr::test::Settle(50);
            during = wxGetMousePosition();
            Click(wnd, IDCANCEL);
        });
    {
        ZRTreeSubgroupSelectDialog dialog(CPoint(300, 300), &list, nullptr, false);
    }
    zr::test::Settle(50);
    EXPECT_EQ(during, expected);
    EXPECT_EQ(wxGetMousePosition(), wxPoint(5, 7));
    backdrop->Destroy();
    zr::WxInput::Uninstall();
}

TEST_F(ObjectChoiceDialogsTest, ClosingTheListSubgroupChoiceKeepsThePickedObjectOrTheHoveredOne)
{
    // Closed at once: the picked table stays. Candidates run from the house down to the table.
    list.Insert(table);
    std::vector<ZRObject*> candidates;
    {
        WhenDialogOpens script(
            [&](CWnd* wnd)
            {
                candidates = dynamic_cast<ZRSubgroupSelectDialog*>(wnd)->GetCandidates();
                Click(wnd, IDCANCEL);
            });
        ZRSubgroupSelectDialog dialog(CPoint(200, 200), &list, nullptr, false);
        EXPECT_TRUE(script.Ran());
        EXPECT_EQ(dialog.GetSelectedObject(), table);
    }
    EXPECT_EQ(candidates, (std::vector<ZRObject*>{house, room, table}));
    EXPECT_EQ(Listed(list), std::vector<ZRObject*>{table});

    // Hovering over the room's item and releasing the button chooses the room.
    {
        WhenDialogOpens script(
            [&](CWnd* wnd)
            {
                auto* dialog = dynamic_cast<ZRSubgroupSelectDialog*>(wnd);
                ZRObjectSelectListBox& box = dialog->GetListBox();
                // The items run from the last candidate added (the table) to the first.
                ASSERT_EQ(box.GetCount(), 3);
                CString text;
                box.GetText(1, text);
                EXPECT_STREQ(text, "Zimmer");
                box.SetCurSel(1);
                box.TrackMouse(-1, -1);
                dialog->Finish(0);
            });
        ZRSubgroupSelectDialog dialog(CPoint(200, 200), &list, nullptr, false);
        EXPECT_TRUE(script.Ran());
    }
    EXPECT_EQ(Listed(list), std::vector<ZRObject*>{room});

    // A list of two nodes is left alone, without a dialog.
    list.Insert(garden);
    ZRSubgroupSelectDialog none(CPoint(200, 200), &list, nullptr, false);
    EXPECT_EQ(Listed(list), (std::vector<ZRObject*>{room, garden}));
}

TEST_F(ObjectChoiceDialogsTest, TheObjectChoiceGivesTheChosenCandidateInBothForms)
{
    // Tree: one level of candidates, single selection; OK gives the chosen one.
    {
        WhenDialogOpens script(
            [&](CWnd* wnd)
            {
                ZRObjectSelectTree& tree = dynamic_cast<ZRTreeObjectSelectDialog*>(wnd)->GetTree();
                EXPECT_EQ(ItemOf(tree, room), nullptr) << "no children of candidates";
                Press(tree, ItemOf(tree, garden));
                Press(tree, ItemOf(tree, house), MK_CONTROL);
                EXPECT_EQ(Selected(tree), std::vector<ZRObject*>{house});
                Click(wnd, IDOK);
            });
        ZRTreeObjectSelectDialog dialog(CPoint(200, 200), nullptr, 3581);
        dialog.AddObject(house);
        dialog.AddObject(garden);
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.GetSelectedObject(), house);
        EXPECT_EQ(std::string(dialog.m_pWxWindow == nullptr ? "" : "open"), "");
    }
    // List: the preselected object unless the mouse chose another.
    {
        WhenDialogOpens script([&](CWnd* wnd) { Click(wnd, IDCANCEL); });
        ZRObjectSelectDialog dialog(CPoint(200, 200), nullptr, 3581);
        dialog.AddObject(house);
        dialog.AddObject(garden);
        dialog.SelectObject(garden);
        dialog.DoModal();
        EXPECT_EQ(dialog.GetSelectedObject(), garden);
    }
}
} // namespace
