// CDocTemplate and CMultiDocTemplate: documents with their frames and views, made from
// run-time classes.
#pragma once

#include "CCmdTarget.h"
#include "PlatformGuiExport.h"

#include <vector>

struct CRuntimeClass;
class CDocument;
class CFrameWnd;

// Knows the classes of a kind of document, its frame and its view, and the documents of that
// kind that are open. Documents, frames and views it makes delete themselves: the view when
// its window is destroyed, the frame when its window is, the document when it is closed or its
// last view goes.
class PLATFORM_GUI_API CDocTemplate : public CCmdTarget
{
    DECLARE_DYNAMIC(CDocTemplate)

public:
    CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                 CRuntimeClass* pViewClass);
    // Closes the documents still open.
    ~CDocTemplate() override;

    UINT GetResourceID() const { return m_nIDResource; }
    CRuntimeClass* GetDocClass() const { return m_pDocClass; }
    CRuntimeClass* GetFrameClass() const { return m_pFrameClass; }
    CRuntimeClass* GetViewClass() const { return m_pViewClass; }

    virtual void AddDocument(CDocument* pDoc);
    virtual void RemoveDocument(CDocument* pDoc);
    POSITION GetFirstDocPosition() const;
    CDocument* GetNextDoc(POSITION& pos) const;
    int GetDocumentCount() const { return int(m_docList.size()); }

    // A new document of the document class, listed here; null when the class cannot make one.
    virtual CDocument* CreateNewDocument();
    // A new frame of the frame class for the document, with a view of the view class in it;
    // null when either cannot be made (nothing made stays behind).
    virtual CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther);
    // The frame's views get their first update; with bMakeVisible the frame shows.
    virtual void InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible = TRUE);
    // A new document (no path) or one read from the file, in a new frame; null when it could
    // not be made or read.
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE) = 0;
    // Closes every document of the template.
    virtual void CloseAllDocuments(BOOL bEndSession);

protected:
    // The frame made for a document: the template's way of making the frame's window.
    virtual BOOL CreateFrameWindow(CFrameWnd* pFrame, CDocument* pDoc) = 0;

    UINT m_nIDResource;
    CRuntimeClass* m_pDocClass;
    CRuntimeClass* m_pFrameClass;
    CRuntimeClass* m_pViewClass;
    std::vector<CDocument*> m_docList;
};

// Documents each in an MDI child frame of the application's main window (a CMDIFrameWnd).
class PLATFORM_GUI_API CMultiDocTemplate : public CDocTemplate
{
    DECLARE_DYNAMIC(CMultiDocTemplate)

public:
    CMultiDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                      CRuntimeClass* pViewClass);
    ~CMultiDocTemplate() override;

    CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE) override;

protected:
    // An MDI child in the main window with the document's title; FALSE without an MDI main
    // window or when the frame class is not an MDI child.
    BOOL CreateFrameWindow(CFrameWnd* pFrame, CDocument* pDoc) override;

private:
    // Numbers the untitled documents ("Dokument1", "Dokument2" ...).
    UINT m_nUntitledCount = 0;
};
