// ZRListCursor: the operations that need the cursor's ZRListCtrlEx, refused on an invalid cursor.
#include "ZRListCursor.h"

#include "ZRItemInfo.h"
#include "ZRListCtrlEx.h"

ZRListCursor::ZRListCursor(int item, ZRListCtrlEx* list) : ListRowCursor(0, item, list) {}

ZRListCtrlEx* ZRListCursor::GetListCtrl() const
{
    // Only a ZRListCtrlEx makes these cursors.
    return static_cast<ZRListCtrlEx*>(GetCtrl());
}

int ZRListCursor::GetColumnCount() const
{
    return IsValid() ? GetListCtrl()->GetColumnCount() : 0;
}

int ZRListCursor::Set(const char* text, int image, ZRItemInfo* info)
{
    return SetRow(text, image, reinterpret_cast<LPARAM>(info));
}

CString ZRListCursor::GetText(int column) const
{
    ZRListCtrlEx* list = GetListCtrl();
    if (!IsValidItem() || column < 0 || column >= list->GetColumnCount() ||
        m_nItem >= list->GetItemCount())
        return CString();
    return list->GetSubItemText(m_nItem, column);
}

ZRItemInfo* ZRListCursor::GetDataPtr() const
{
    return IsValidItem() ? GetListCtrl()->GetItemInfo(m_nItem) : nullptr;
}

int ZRListCursor::Delete()
{
    return IsValidItem() ? GetListCtrl()->DeleteItem(m_nItem) : 0;
}

bool ZRListCursor::CopyColumns(const ZRListCursor& source)
{
    if (!IsValidItem() || !source.IsValidItem() || GetColumnCount() != source.GetColumnCount())
        return false;
    for (int c = 0; c < GetColumnCount(); ++c)
        SetText(c, source.GetText(c));
    return true;
}
