// The modal half of CDialog: DoModal's nested message loop, EndDialog and the data exchange.
#include "CDialog.h"

#include "CDataExchange.h"
#include "CWinThread.h"

#include <wx/dialog.h>

INT_PTR CDialog::DoModal()
{
    if (m_pWxWindow != nullptr || m_bModal)
        return -1;
    CWnd* parent = m_pParentWnd != nullptr ? m_pParentWnd : AfxGetMainWnd();
    if (parent == this)
        parent = nullptr;
    const bool disableParent = parent != nullptr && parent->IsWindowEnabled();
    if (disableParent)
        parent->EnableWindow(FALSE);

    m_bModal = TRUE;
    m_bModalEnded = false;
    m_bKeepPlacement = false;
    m_nModalResult = -1;
    if (!Create(m_nIDTemplate, parent))
    {
        m_bModal = FALSE;
        if (disableParent)
            parent->EnableWindow(TRUE);
        return -1;
    }
    // OnInitDialog may already have ended the dialog.
    if (!m_bModalEnded && m_pWxWindow != nullptr)
    {
        auto* dialog = dynamic_cast<wxDialog*>(m_pWxWindow);
        if (dialog != nullptr && !m_bKeepPlacement)
        {
            dialog->Fit();
            dialog->CentreOnParent();
        }
        ShowWindow(SW_SHOW);
        RunModalLoop();
    }
    // The parent gets its input back before the dialog goes, so that it can take the focus.
    if (disableParent)
        parent->EnableWindow(TRUE);
    // DestroyWindow hides the window first; until then it is as the user left it, so that a
    // dialog can keep its placement when it goes.
    DestroyWindow();
    m_bModal = FALSE;
    return m_nModalResult;
}

void CDialog::RunModalLoop()
{
    CWinThread* thread = AfxGetThread();
    while (!m_bModalEnded && m_hWnd != nullptr)
    {
        if (thread != nullptr)
        {
            if (!thread->PumpMessage())
            {
                ::PostQuitMessage(static_cast<int>(thread->m_msgCur.wParam));
                m_nModalResult = IDCANCEL;
                return;
            }
            continue;
        }
        MSG msg;
        if (!::GetMessage(&msg, nullptr, 0, 0))
        {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            m_nModalResult = IDCANCEL;
            return;
        }
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
    }
    // A window destroyed from outside ends the loop as a cancel when nothing ended it.
    if (!m_bModalEnded)
        m_nModalResult = IDCANCEL;
}

void CDialog::EndDialog(int nResult)
{
    if (!m_bModal)
    {
        ShowWindow(SW_HIDE);
        return;
    }
    m_nModalResult = nResult;
    m_bModalEnded = true;
    // The loop may be waiting in the toolkit for a message; an empty one wakes it.
    ::PostMessage(nullptr, WM_NULL, 0, 0);
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    try
    {
        DoDataExchange(&dx);
    }
    catch (const CUserException&)
    {
        return FALSE;
    }
    return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}
