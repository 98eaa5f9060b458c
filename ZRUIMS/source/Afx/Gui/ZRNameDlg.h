// ZRNameDlg: the dialog that asks for a name.
#pragma once

#include "CDialog.h"
#include "ZRString.h"
#include "ZRUIMSExport.h"

// Template 2762: the name edit 2090 and its label 2269.
class ZRUIMS_API ZRNameDlg : public CDialog
{
public:
    static constexpr UINT kTemplate = 2762;

    // The name is the text at the start; title and label are the strings of their ids (-1:
    // none).
    ZRNameDlg(const ZRString& name, UINT titleId, UINT labelId, CWnd* pParent = nullptr);
    ~ZRNameDlg() override;

    BOOL OnInitDialog() override;

    ZRString m_strTitle;
    ZRString m_strLabel;
    ZRString m_strName;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
