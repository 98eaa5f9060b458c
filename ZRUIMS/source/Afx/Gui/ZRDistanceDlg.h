// ZRDistanceDlg: the dialog that asks for one length.
#pragma once

#include "CDialog.h"
#include "ZRString.h"
#include "ZRUIMSExport.h"

// Template 2766: the numeric field 1829 (the current length unit, formulas accepted) and its
// label 2269. The length lies in -10000 to 10000 cm; another keeps the dialog open.
class ZRUIMS_API ZRDistanceDlg : public CDialog
{
public:
    static constexpr UINT kTemplate = 2766;

    ZRDistanceDlg();
    // Title and label are the strings of their ids (-1: none, the layout's texts stay).
    ZRDistanceDlg(UINT titleId, UINT labelId, double distance, CWnd* pParent = nullptr);
    ~ZRDistanceDlg() override;

    BOOL OnInitDialog() override;

    ZRString m_strTitle;
    ZRString m_strLabel;
    // Centimetres.
    double m_dDistance = 0.0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
