// Document templates: making a document with its frame and view, and closing them.
#include "CDocTemplate.h"

#include "CCreateContext.h"
#include "CDocument.h"
#include "CFrameWnd.h"
#include "CMDIChildWnd.h"
#include "CMDIFrameWnd.h"
#include "CWinThread.h"

#include <algorithm>
#include <cstdint>
#include <string>

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)
IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)

CDocTemplate::CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                           CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass),
      m_pViewClass(pViewClass)
{
}

CDocTemplate::~CDocTemplate()
{
    // Documents left open close with their template; those that survive forget it.
    CloseAllDocuments(TRUE);
    for (CDocument* doc : m_docList)
        doc->m_pDocTemplate = nullptr;
}

void CDocTemplate::AddDocument(CDocument* pDoc)
{
    if (pDoc == nullptr || std::find(m_docList.begin(), m_docList.end(), pDoc) != m_docList.end())
        return;
    m_docList.push_back(pDoc);
    pDoc->m_pDocTemplate = this;
}

void CDocTemplate::RemoveDocument(CDocument* pDoc)
{
    auto it = std::find(m_docList.begin(), m_docList.end(), pDoc);
    if (it == m_docList.end())
        return;
    m_docList.erase(it);
    pDoc->m_pDocTemplate = nullptr;
}

// A position is the index of the document plus one, so that null ends the walk.
POSITION CDocTemplate::GetFirstDocPosition() const
{
    return m_docList.empty() ? nullptr : reinterpret_cast<POSITION>(std::uintptr_t(1));
}

CDocument* CDocTemplate::GetNextDoc(POSITION& pos) const
{
    const auto index = reinterpret_cast<std::uintptr_t>(pos);
    if (index == 0 || index > m_docList.size())
    {
        pos = nullptr;
        return nullptr;
    }
    pos = index < m_docList.size() ? reinterpret_cast<POSITION>(index + 1) : nullptr;
    return m_docList[index - 1];
}

CDocument* CDocTemplate::CreateNewDocument()
{
    if (m_pDocClass == nullptr || !m_pDocClass->IsDerivedFrom(RUNTIME_CLASS(CDocument)))
        return nullptr;
    CObject* made = m_pDocClass->CreateObject();
    auto* doc = dynamic_cast<CDocument*>(made);
    if (doc == nullptr)
    {
        delete made;
        return nullptr;
    }
    doc->m_bAutoDelete = TRUE;
    AddDocument(doc);
    return doc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd*)
{
    if (m_pFrameClass == nullptr || !m_pFrameClass->IsDerivedFrom(RUNTIME_CLASS(CFrameWnd)))
        return nullptr;
    CObject* made = m_pFrameClass->CreateObject();
    auto* frame = dynamic_cast<CFrameWnd*>(made);
    if (frame == nullptr)
    {
        delete made;
        return nullptr;
    }
    if (!CreateFrameWindow(frame, pDoc))
    {
        delete frame;
        return nullptr;
    }
    frame->m_bAutoDelete = TRUE;
    CCreateContext context;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewDocTemplate = this;
    context.m_pCurrentFrame = frame;
    if (!frame->OnCreateClient(&context))
    {
        // The frame deletes itself with its window.
        frame->DestroyWindow();
        return nullptr;
    }
    return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible)
{
    if (pFrame != nullptr)
        pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

void CDocTemplate::CloseAllDocuments(BOOL)
{
    // Closing deletes a document and takes it off the list.
    while (!m_docList.empty())
    {
        CDocument* doc = m_docList.front();
        doc->OnCloseDocument();
        if (!m_docList.empty() && m_docList.front() == doc)
            RemoveDocument(doc);
    }
}

CMultiDocTemplate::CMultiDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass,
                                     CRuntimeClass* pFrameClass, CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass)
{
}

CMultiDocTemplate::~CMultiDocTemplate() = default;

BOOL CMultiDocTemplate::CreateFrameWindow(CFrameWnd* pFrame, CDocument* pDoc)
{
    auto* child = dynamic_cast<CMDIChildWnd*>(pFrame);
    auto* main = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    if (child == nullptr || main == nullptr)
        return FALSE;
    const CString title = pDoc != nullptr ? pDoc->GetTitle() : CString();
    return child->Create(title, main);
}

CDocument* CMultiDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible)
{
    CDocument* doc = CreateNewDocument();
    if (doc == nullptr)
        return nullptr;
    if (lpszPathName == nullptr)
        doc->SetTitle(("Dokument" + std::to_string(++m_nUntitledCount)).c_str());
    else
        doc->SetTitle(lpszPathName);
    CFrameWnd* frame = CreateNewFrame(doc, nullptr);
    if (frame == nullptr)
    {
        // Without a view the document does not close by itself.
        RemoveDocument(doc);
        delete doc;
        return nullptr;
    }
    const BOOL ready =
        lpszPathName == nullptr ? doc->OnNewDocument() : doc->OnOpenDocument(lpszPathName);
    if (!ready)
    {
        // Closing the document destroys the frames of its views; a frame without a view goes
        // first.
        if (frame->GetFrameViews().empty())
            frame->DestroyWindow();
        doc->OnCloseDocument();
        return nullptr;
    }
    if (lpszPathName != nullptr)
        doc->SetPathName(lpszPathName);
    InitialUpdateFrame(frame, doc, bMakeVisible);
    return doc;
}
