// CDocument: the framework's document with the list of its views.
#pragma once

#include "CCmdTarget.h"
#include "CString.h"
#include "PlatformGuiExport.h"

#include <vector>

class CDocTemplate;
class CView;

// A document and its views, in the order they were added. The document does not own its
// views; a view leaves the list when it is destroyed. A document made by a template deletes
// itself when it is closed or its last view goes (m_bAutoDelete).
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

    // A new, empty document: the base empties the contents and clears the modified flag.
    virtual BOOL OnNewDocument();
    // Reads the document from a file; the base reads nothing and answers FALSE.
    virtual BOOL OnOpenDocument(LPCTSTR lpszPathName);
    // Closes the document: the frames of its views are destroyed (and with them the views),
    // the contents emptied, and a document that deletes itself is deleted.
    virtual void OnCloseDocument();
    // Empties the document's contents; the base has none.
    virtual void DeleteContents();
    // A view came or went: a document that deletes itself closes when its last view went.
    virtual void OnChangedViewList();

    BOOL IsModified() const { return m_bModified; }
    void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }
    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(LPCTSTR lpszTitle);
    const CString& GetPathName() const { return m_strPathName; }
    void SetPathName(LPCTSTR lpszPathName) { m_strPathName = lpszPathName; }
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    BOOL m_bAutoDelete = FALSE;
    // The template that made the document; it lists the document until the document goes.
    CDocTemplate* m_pDocTemplate = nullptr;

private:
    std::vector<CView*> m_viewList;
    CString m_strTitle;
    CString m_strPathName;
    BOOL m_bModified = FALSE;
};
