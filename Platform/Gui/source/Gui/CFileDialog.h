// CFileDialog: the open and save dialog on the toolkit's native file chooser.
#pragma once

#include "CDialog.h"
#include "CString.h"

#include <vector>

class wxFileDialog;
class wxFileDialogCustomize;

#define OFN_READONLY 0x00000001u
#define OFN_OVERWRITEPROMPT 0x00000002u
#define OFN_HIDEREADONLY 0x00000004u
#define OFN_NOCHANGEDIR 0x00000008u
#define OFN_ENABLEHOOK 0x00000020u
#define OFN_ENABLETEMPLATE 0x00000040u
#define OFN_ALLOWMULTISELECT 0x00000200u
#define OFN_PATHMUSTEXIST 0x00000800u
#define OFN_FILEMUSTEXIST 0x00001000u
#define OFN_EXPLORER 0x00080000u
#define OFN_ENABLESIZING 0x00800000u

// What the dialog is opened with and what it gives back. The texts are held whole: there is
// no file name buffer to overflow.
struct OPENFILENAME
{
    DWORD Flags = 0;
    // Pairs of description and pattern, each followed by '|' ("Plan|*.dxf|All|*.*|"); several
    // patterns of one pair are separated by ';'.
    CString strFilter;
    // The file type: 1 for the first pair; 0 shows the first.
    DWORD nFilterIndex = 0;
    // The file name shown at the start; after IDOK the chosen path (the first one when several
    // were chosen).
    CString strFile;
    // The folder shown at the start (a stored path, mapped to the file system); empty: the
    // toolkit's choice.
    CString strInitialDir;
    CString strTitle;
    // Appended (after a '.') to a chosen name without an extension.
    CString strDefExt;
};

// The dialog runs the toolkit's file chooser (GTK's own dialog) modally. Paths are given back
// as the file system has them. The hooks are called at the points the toolkit offers:
// OnInitDone before the chooser shows (with the chooser at hand, GetFileDialog), OnTypeChange
// and OnFileNameChange while it shows, OnFileNameOK after the user accepted (a non-zero answer
// shows the chooser again with the name it left in m_ofn.strFile), OnCloseChooser with the
// chooser's screen rectangle as it closes, whatever the result (empty when the toolkit never
// reported the chooser on the screen). Custom controls go in through OnCustomize.
class PLATFORM_GUI_API CFileDialog : public CDialog
{
    DECLARE_DYNAMIC(CFileDialog)

public:
    CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
                DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                LPCTSTR lpszFilter = nullptr, CWnd* pParentWnd = nullptr);
    ~CFileDialog() override;

    // IDOK or IDCANCEL.
    INT_PTR DoModal() override;

    BOOL IsOpenDialog() const { return m_bOpenFileDialog; }
    // The chosen path, its file name, extension (without '.'), name without extension, folder.
    CString GetPathName() const { return m_ofn.strFile; }
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFileTitle() const;
    CString GetFolderPath() const;
    // Every chosen path (OFN_ALLOWMULTISELECT), in the chooser's order.
    const std::vector<CString>& GetPathNames() const { return m_paths; }

    // The chooser while it shows; null otherwise.
    wxFileDialog* GetFileDialog() const { return m_pChooser; }

    OPENFILENAME m_ofn;

protected:
    virtual void OnInitDone();
    virtual void OnTypeChange();
    virtual void OnFileNameChange();
    // Non-zero keeps the dialog open.
    virtual BOOL OnFileNameOK();
    virtual void OnCloseChooser(const RECT& window);
    // Adds controls to the chooser (buttons, check boxes ...); the base adds none.
    virtual void OnCustomize(wxFileDialogCustomize& customizer);
    // What the chooser is shown with (folder in file-system form, file name, type from 0) and,
    // after wxID_OK, what it gives back (the chosen paths and type).
    struct ChooserState
    {
        CString folder;
        CString fileName;
        int filterIndex = 0;
        std::vector<CString> paths;
    };
    // Shows the chooser and gives wx's result (wxID_OK, wxID_CANCEL), filling the state's
    // paths and type after wxID_OK. Tests answer in the user's place here.
    virtual int RunChooser(wxFileDialog& chooser, ChooserState& state);

private:
    class Hook;
    friend class Hook;
    // Keeps the chooser's rectangle while it is on the screen.
    void NoteChooserRect();

    BOOL m_bOpenFileDialog;
    std::vector<CString> m_paths;
    wxFileDialog* m_pChooser = nullptr;
    RECT m_rcChooser{0, 0, 0, 0};
    bool m_bChooserSized = false;
    // The type and name the chooser showed when the hooks last looked.
    int m_nShownType = -1;
    CString m_strShownName;
};
