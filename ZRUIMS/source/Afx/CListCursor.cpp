// CListCursor: the operations that need the cursor's CListCtrlEx, refused on an invalid cursor.
#include "CListCursor.h"

#include "CItemInfo.h"
#include "CListCtrlEx.h"

CListCursor::CListCursor(int item, CListCtrlEx* list) : ListRowCursor(0, item, list) {}

CListCursor::CListCursor(int subItem, int item, CListCtrlEx* list)
    : ListRowCursor(subItem, item, list)
{
}

CListCtrlEx* CListCursor::GetListCtrl() const
{
    // Only a CListCtrlEx makes these cursors.
    return static_cast<CListCtrlEx*>(GetCtrl());
}

int CListCursor::GetColumnCount() const
{
    return IsValid() ? GetListCtrl()->GetColumnCount() : 0;
}

int CListCursor::Set(const char* text, int image, CItemInfo* info)
{
    return SetRow(text, image, reinterpret_cast<LPARAM>(info));
}

CString CListCursor::GetText(int column) const
{
    return IsValidItem() ? GetListCtrl()->GetItemText(m_nItem, column) : CString();
}

CItemInfo* CListCursor::GetDataPtr() const
{
    return IsValidItem() ? GetListCtrl()->GetItemInfo(m_nItem) : nullptr;
}

int CListCursor::GetID() const
{
    const CItemInfo* info = GetDataPtr();
    return info != nullptr ? info->GetID() : 0;
}

DWORD CListCursor::GetData() const
{
    const CItemInfo* info = GetDataPtr();
    return info != nullptr ? info->GetDBIndex() : 0;
}

int CListCursor::SetData(DWORD index)
{
    CItemInfo* info = GetDataPtr();
    return info != nullptr ? info->SetDBIndex(index) : 0;
}

int CListCursor::Delete()
{
    return IsValidItem() ? GetListCtrl()->DeleteItem(m_nItem) : 0;
}

bool CListCursor::CopyColumns(const CListCursor& source)
{
    if (!IsValidItem() || !source.IsValidItem() || GetColumnCount() != source.GetColumnCount())
        return false;
    for (int c = 0; c < GetColumnCount(); ++c)
        SetText(c, source.GetText(c));
    return true;
}
