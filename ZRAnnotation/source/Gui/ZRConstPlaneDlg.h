// ZRConstPlaneDlg: the dialog that edits the work space's construction-plane distance.
#pragma once

#include "CDialog.h"
#include "ZRAnnotationExport.h"

// Template 2759: the length field 1737 (display unit, formulas accepted, never empty) and the
// button 2394 that puts 0 into it.
class ZRANNOTATION_API ZRConstPlaneDlg : public CDialog
{
public:
    static constexpr UINT kTemplate = 2759;
    static constexpr int kDistanceField = 1737;
    static constexpr int kResetButton = 2394;

    explicit ZRConstPlaneDlg(CWnd* pParent = nullptr);
    ~ZRConstPlaneDlg() override;

    BOOL OnInitDialog() override;
    // Puts 0 into the field.
    void OnReset();

    // Centimetres.
    double m_dValue = 0.0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    DECLARE_MESSAGE_MAP()
};
