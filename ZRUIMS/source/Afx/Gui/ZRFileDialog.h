// ZRFileDialog: the open and save dialog of every library, remembering per kind of file its
// last folder, window rectangle and file type in the settings.
#pragma once

#include "CFileDialog.h"
#include "CRect.h"
#include "ZRUIMSExport.h"

// A kind of dialog is named by its directory key ("Scene" ...). With a key, the last folder
// lies under "Common\Directories" (value: the key, the folder as the path was given, without
// a trailing separator), the window rectangle under "Velmora\Settings\Dialogs" (value: the key,
// "left;top;right;bottom"); the file type under "Velmora\Settings\Dialogs" as the key followed
// by "Filter" ("Filter" alone without a key). Without a key only the file type is remembered.
//
// The native chooser decides its own placement: the remembered rectangle is read and written
// (as far as the toolkit reports the chooser's rectangle) and offered to the chooser, which may
// ignore it.
class ZRUIMS_API ZRFileDialog : public CFileDialog
{
public:
    // The standard child template; a template of -1 selects it.
    static constexpr int kStandardTemplate = 2780;

    ZRFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
                 DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                 LPCTSTR lpszFilter = nullptr, CWnd* pParentWnd = nullptr, int templateId = -1);
    // With a directory key and a title (given when not empty).
    ZRFileDialog(BOOL bOpenFileDialog, LPCTSTR directoryKey, LPCTSTR title, LPCTSTR lpszDefExt,
                 LPCTSTR lpszFileName = nullptr,
                 DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                 LPCTSTR lpszFilter = nullptr, CWnd* pParentWnd = nullptr, int templateId = -1);

    // Reads the folder and type, runs the chooser and, after IDOK with a key, remembers the
    // chosen folder and type.
    INT_PTR DoModal() override;

    // An empty or missing text leaves the title unchanged.
    void SetTitle(LPCTSTR title);
    void SetTitle(UINT titleId);
    // Pairs of description and pattern, each followed by '|'; empty is ignored.
    void SetFilter(LPCTSTR filter);
    void SetFilter(UINT filterId);
    // Remembers the path's folder (StoreInitDir); it takes effect through a directory key.
    void SetInitialDir(LPCTSTR path);
    // Presets the type: it is stored at once, as DoModal reads the type from the settings.
    void SetInitialFilterIdx(int index);
    void SetDirectoryKey(LPCTSTR key) { m_directoryKey = key != nullptr ? key : ""; }
    const CString& GetDirectoryKey() const { return m_directoryKey; }
    // The window size when no rectangle is remembered (0: none).
    void SetInitialSize(int width, int height);
    // The file name given at the start; after IDOK the chosen path.
    CString& FileName() { return m_ofn.strFile; }
    int GetTemplateId() const { return m_templateId; }
    const CRect& GetWindowRect() const { return m_windowRect; }

    // Remembering.
    void RetrieveInitDir();
    // Keeps the path as the initial folder; a path with a separator is cut before its last one
    // and, with a key, the result is written.
    void StoreInitDir(LPCTSTR path);
    void RetrieveInitRect();
    void StoreInitRect();
    void RetrieveInitFilterIdx();
    // The type of the current path's extension (when exactly one pair matches), written.
    void StoreInitFilterIdx();

protected:
    void Init();
    // Before the chooser shows: the current type's hook, the first layout, then the placement.
    void OnInitDone() override;
    void OnCloseChooser(const RECT& window) override;
    virtual void OnFileTypeChange(DWORD typeIndex);
    virtual void OnFirstResize();
    // Offers the remembered rectangle (kept on the screen) or the initial size to the chooser.
    virtual void OnFinalConstruct();
    void OnTypeChange() override;

    CString m_directoryKey;
    CString m_title;
    CString m_initialDir;
    CRect m_windowRect;
    int m_templateId = -1;
    int m_initialWidth = 0;
    int m_initialHeight = 0;
};
