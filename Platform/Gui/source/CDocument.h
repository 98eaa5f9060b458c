// CDocument: the framework's document with the list of its views.
#pragma once

#include "CCmdTarget.h"
#include "PlatformGuiExport.h"

#include <vector>

class CView;

// A document and its views, in the order they were added. The document does not own its
// views; a view leaves the list when it is destroyed.
class PLATFORM_GUI_API CDocument : public CCmdTarget
{
    DECLARE_DYNAMIC(CDocument)

public:
    CDocument();
    ~CDocument() override;

    void AddView(CView* pView);
    void RemoveView(CView* pView);
    POSITION GetFirstViewPosition() const;
    // The view at pos; pos moves to the next one (null after the last).
    CView* GetNextView(POSITION& pos) const;
    // Tells every view except the sender (OnUpdate).
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0, CObject* pHint = nullptr);

private:
    std::vector<CView*> m_viewList;
};
