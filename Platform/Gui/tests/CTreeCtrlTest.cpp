// Scope: the tree control (under Xvfb): an item's selected state set apart from the caret,
// item rectangles and hit tests taken right after insertion, and the toolkit's tree, which
// outlives the object, let go of the owner's image list.
#include "CFrameWnd.h"
#include "CImageList.h"
#include "CTreeCtrl.h"
#include "WxTestEnvironment.h"

#include <wx/treectrl.h>

#include <memory>

namespace
{
const auto* const g_wxTreeEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

class CTreeCtrlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create("Baum"));
        tree = std::make_unique<CTreeCtrl>();
        ASSERT_TRUE(tree->Create(WS_CHILD | WS_VISIBLE | TVS_HASLINES, RECT{0, 0, 300, 200},
                                 &frame, 700));
        first = Insert("Erstes");
        second = Insert("Zweites");
        third = Insert("Drittes");
    }
    void TearDown() override
    {
        tree.reset();
        frame.DestroyWindow();
    }
    HTREEITEM Insert(const char* text)
    {
        CString name(text);
        TVINSERTSTRUCT insert{};
        insert.hParent = TVI_ROOT;
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT;
        insert.item.pszText = name.GetBuffer(0);
        HTREEITEM item = tree->InsertItem(&insert);
        name.ReleaseBuffer();
        return item;
    }
    HTREEITEM Caret() const { return tree->GetNextItem(nullptr, TVGN_CARET); }
    bool Selected(HTREEITEM item) const
    {
        return tree->GetItemState(item, TVIS_SELECTED) != 0;
    }

    CFrameWnd frame;
    std::unique_ptr<CTreeCtrl> tree;
    HTREEITEM first = nullptr;
    HTREEITEM second = nullptr;
    HTREEITEM third = nullptr;
};

TEST_F(CTreeCtrlTest, TheSelectedStateLeavesTheCaretWhereItIs)
{
    ASSERT_TRUE(tree->SelectItem(first));
    EXPECT_EQ(Caret(), first);
    tree->SetItemState(third, TVIS_SELECTED, TVIS_SELECTED);
    EXPECT_EQ(Caret(), first);
    EXPECT_TRUE(Selected(first));
    EXPECT_TRUE(Selected(third));
    tree->SetItemState(first, 0, TVIS_SELECTED);
    EXPECT_EQ(Caret(), first);
    EXPECT_FALSE(Selected(first));
    // Moving the caret carries the selection with it, as before.
    ASSERT_TRUE(tree->SelectItem(second));
    EXPECT_EQ(Caret(), second);
    EXPECT_TRUE(Selected(second));
}

TEST_F(CTreeCtrlTest, ItemsAreMeasuredAndHitRightAfterTheyWereInserted)
{
    // No event has been handled since the insertion.
    for (HTREEITEM item : {first, second, third})
    {
        RECT label{};
        ASSERT_TRUE(tree->GetItemRect(item, &label, TRUE));
        EXPECT_GT(label.right, label.left);
        EXPECT_GT(label.bottom, label.top);
        UINT flags = 0;
        EXPECT_EQ(tree->HitTest(CPoint((label.left + label.right) / 2,
                                       (label.top + label.bottom) / 2),
                                &flags),
                  item);
        EXPECT_NE(flags & TVHT_ONITEMLABEL, 0u);
    }
}

TEST_F(CTreeCtrlTest, TheToolkitTreeLetsGoOfTheImageListsWhenTheObjectGoes)
{
    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR32 | ILC_MASK, 1, 1));
    tree->SetImageList(&images, TVSIL_NORMAL);
    wxGenericTreeCtrl* toolkitTree = tree->GetWxTree();
    ASSERT_NE(toolkitTree, nullptr);
    EXPECT_NE(toolkitTree->GetImageList(), nullptr);
    // The toolkit window stays with the frame.
    tree.reset();
    EXPECT_EQ(toolkitTree->GetImageList(), nullptr);
}
} // namespace
