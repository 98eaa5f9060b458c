// CListCursorContainer: copying a row out of its list.
#include "CListCursorContainer.h"

#include "CItemInfo.h"
#include "CListCtrlEx.h"
#include "CListCursor.h"

CListCursorContainer::CListCursorContainer(CListCursor& cursor)
{
    Copy(cursor);
}

CListCursorContainer::~CListCursorContainer()
{
    delete m_pInfo;
}

void CListCursorContainer::Init()
{
    m_nImage = 0;
    m_nState = 0;
    m_pInfo = nullptr;
}

int CListCursorContainer::Copy(CListCursor& cursor)
{
    if (!cursor.IsValidItem())
        return 0;
    // A second copy replaces the first one whole.
    delete m_pInfo;
    Init();
    m_texts.RemoveAll();
    m_nImage = cursor.GetImageIndex();
    m_nState = cursor.GetState(0xFFFFu);
    for (int c = 0; c < cursor.GetColumnCount(); ++c)
        m_texts.Add(cursor.GetText(c).GetString());
    if (const CItemInfo* info = cursor.GetDataPtr())
        m_pInfo = info->Copy();
    return 1;
}
