// ZRDlgVisualProperty, one control of a dialog built from XML with its description, value,
// list entries (ZRDlgVisualPropertyValue) and event scripts.
#pragma once

#include "COleDateTime.h"
#include "CRect.h"
#include "DlgControlWindow.h"
#include "ZRProperty.h"
#include "ZRString.h"
#include "ZRUIMSExport.h"

#include <memory>
#include <vector>

class CObject;
class ZREvaluationEngineBase;
class ZRPropertyColl;

namespace zr
{
class DlgControlContainerCore;
}

// One list entry: label, value (empty: the label is the value), picture file and mirroring.
class ZRUIMS_API ZRDlgVisualPropertyValue
{
public:
    ZRDlgVisualPropertyValue() = default;
    ZRDlgVisualPropertyValue(const ZRString& label, const ZRString& value, const ZRString& picture,
                             bool mirrorX, bool mirrorY)
        : m_strLabel(label), m_strValue(value), m_strPicture(picture), m_bMirrorX(mirrorX),
          m_bMirrorY(mirrorY)
    {
    }

    bool HasAlternative() const { return !m_strValue.IsEmpty(); }
    // The value when there is one, else the label.
    const ZRString& GetEffectiveValue() const { return HasAlternative() ? m_strValue : m_strLabel; }

    ZRString m_strLabel;
    ZRString m_strValue;
    ZRString m_strPicture;
    bool m_bMirrorX = false;
    bool m_bMirrorY = false;
};

// Created by the container for each CONTROL (and each further radio button), filled from the
// description, then asked to create its control. Its value lives in the storage members: the
// integer slot (NUMBER values and the check box state), the double, the bool, the date and the
// text; the dialog's data exchange fills the text, check state, radio index and date of plain
// controls, and the control's window (m_pWindow, set by the window side) serves the rest.
// Values are bound by PROPERTYNAME to the properties collection, else by GLOBALNAME to the
// globals collection; without a globals collection, controls bound by GLOBALNAME keep their
// value in the dialog only.
class ZRUIMS_API ZRDlgVisualProperty
{
public:
    // The kinds of control and their numbers.
    enum EKind
    {
        eUnset = -1,
        eEdit = 0,
        eCheckBox = 1,
        eText = 2,
        eGroupBox = 3,
        eComboBox = 4,
        eComboBoxEdit = 5,
        eRadioItem = 6,
        eRadioButton = 7,
        ePicture = 8,
        eColorButton = 9,
        eDatePicker = 10,
        eGrid = 11,
        ePictureButton = 12,
        eButton = 13
    };

    ZRDlgVisualProperty(zr::DlgControlContainerCore* container, bool luaMode);
    virtual ~ZRDlgVisualProperty();
    ZRDlgVisualProperty(const ZRDlgVisualProperty&) = delete;
    ZRDlgVisualProperty& operator=(const ZRDlgVisualProperty&) = delete;

    // The kind of a TYPE value (any case); eUnset for an unknown one.
    static int KindOfType(const char* type);
    // The value type of a VARTYPE value (STRING, DOUBLE, NUMBER, BOOL, DATE in any case);
    // TYPENOTSET for any other.
    static ZRVARTYPE ValueTypeOf(const char* varType);

    // Applies one attribute of the CONTROL element; false for a name the format does not know.
    bool SetAttribute(const char* name, const char* value);
    // Decides the value type: VARTYPE, else the type of a non-empty DEFAULT, else the kind's.
    void DecideValueType();

    void SetGlobalFunctionsCode(const ZRString& code) { m_strGlobalFunctions = code; }
    void SetCurrentObject(CObject* object) { m_pCurrentObject = object; }

    // Creates the control through the container; false when the property is not defined or its
    // kind (and value type) makes no control.
    bool AddControl(zr::DlgControlContainerCore* container);

    // Reads the bound value; true when the collection had it.
    bool ReadValue(ZRPropertyColl* properties, ZRPropertyColl* globals);
    // Writes the value (or removes it when there is none); the collection's answer.
    bool WriteValue(ZRPropertyColl* properties, ZRPropertyColl* globals);
    // Computes the value from EVALVALUE (a DATE cannot be computed and stays).
    void EvaluateValue(ZRPropertyColl* properties, ZRPropertyColl* globals);
    // Applies DEFAULT or EVALDEFAULT; true when a default was applied.
    bool SetDefaultValue(ZRPropertyColl* properties, ZRPropertyColl* globals);
    // Moves the value from the control into the collection (save) or back. False when a value
    // fails its bounds or a numeric field holds no number: the control then has the focus.
    // changed tells whether a saved value differs from the one before.
    bool UpdateData(bool save, bool& changed, ZRPropertyColl* properties, ZRPropertyColl* globals);
    // Shows the value held in the control without reading the collection.
    void ShowValue();
    // Tests MAX, then MIN, with the container's expressions; false after the bound's message.
    bool CheckRange(double value, bool integer);

    void AddListValue(const ZRString& label, const ZRString& value, const ZRString& picture,
                      bool mirrorX, bool mirrorY);
    // The label shown for a stored value; when no entry has it, the value's own text when the
    // list is editable, else empty.
    ZRString LookupListValue(const ZRString& value, bool editable);
    ZRString LookupListValue(LONG value, bool editable);
    ZRString LookupListValue(double value, bool editable);
    // Takes the value of the entry shown with that text (or, editable, the text itself); true
    // when there is a value.
    bool SetStringListValue(const ZRString& shown, bool editable);
    bool SetLongListValue(const ZRString& shown, bool editable);
    bool SetDoubleListValue(const ZRString& shown, bool editable);
    // The radio button of a value, -1 when none; the value of a radio button (false outside the
    // list).
    int LookupRadioValue(const ZRString& value);
    int LookupRadioValue(LONG value);
    int LookupRadioValue(double value);
    bool SetStringRadioValue(int index);
    bool SetLongRadioValue(int index);
    bool SetDoubleRadioValue(int index);
    // Picture buttons: shows the picture of the current entry; moves on to the next entry.
    void SetListPicture();
    void IncrementListPicture();

    // Event scripts, Lua mode only.
    void HandleOnInitialize(ZRPropertyColl* properties, ZRPropertyColl* globals);
    void HandleOnClick(ZRPropertyColl* properties, ZRPropertyColl* globals);
    void HandleOnValueChanged(ZRPropertyColl* properties, ZRPropertyColl* globals);

    // The control's window; null before the window side made it or for a kind without one.
    zr::DlgControlWindow* GetControlWnd() const { return m_pWindow.get(); }

    bool SetRect(const char* text);
    bool SetPos(const char* text);
    bool SetWidth(const char* text);
    bool SetHeight(const char* text);

    // Whether a list of database rows is described (query, field and a file or connection).
    bool HasDatabaseList() const;

    int m_nKind = eUnset;
    bool m_bLuaMode;
    ZRString m_strGlobalFunctions;
    CObject* m_pCurrentObject = nullptr;
    ZRVARTYPE m_type = ZRVT_STRING;
    // VARTYPE as given (TYPENOTSET when absent or unknown).
    ZRVARTYPE m_givenType = TYPENOTSET;
    ZRString m_strPropertyName;
    ZRString m_strGlobalName;
    DWORD m_dwStyle = 0;
    DWORD m_dwExStyle = 0;
    CRect m_rect;
    LONG m_nValue = 0;
    double m_dValue = 0.0;
    bool m_bValue = false;
    COleDateTime m_date;
    ZRString m_strValue;
    std::vector<ZRDlgVisualPropertyValue*> m_listValues;
    int m_nRadioIndex = -1;
    ZRString m_strDBFile;
    ZRString m_strDBConnect;
    ZRString m_strDBQuery;
    ZRString m_strDBField;
    ZRString m_strDBValueField;
    bool m_bDBExclusive = false;
    ZRString m_strLabel;
    int m_nLabelWidth = 0;
    ZRString m_strTooltip;
    double m_dMaxVal = 0.0;
    double m_dMinVal = 0.0;
    bool m_bUnit = false;
    bool m_bPrecisionGiven = false;
    int m_nPrecision = 0;
    bool m_bGetDistance = false;
    bool m_bGetAngle = false;
    ZRString m_strEnable;
    ZRString m_strVisible;
    ZRString m_strMin;
    ZRString m_strMax;
    ZRString m_strOnClick;
    ZRString m_strOnInitialize;
    ZRString m_strOnValueChanged;
    bool m_bMirrorX = false;
    bool m_bMirrorY = false;
    bool m_bDefined = false;
    bool m_bHasValue = false;
    ZRString m_strDefault;
    ZRString m_strEvalDefault;
    ZRString m_strEvalValue;
    UINT m_nID = 0;
    // The window object that drives a subclassed control (kept by the window side), or null.
    void* m_pControlObject = nullptr;
    std::unique_ptr<zr::DlgControlWindow> m_pWindow;
    zr::DlgControlContainerCore* m_pContainer;
    bool m_bColumn = false;
    ZRDlgVisualProperty* m_pBuddy = nullptr;

private:
    // An evaluator of the dialog's mode with error reporting off; the collections are loaded
    // when asked.
    std::unique_ptr<ZREvaluationEngineBase> MakeEvaluator(bool load, ZRPropertyColl* properties,
                                                          ZRPropertyColl* globals);
    // Runs Lua code with both collections and copies the tables back into them.
    void RunScript(const ZRString& code, ZRPropertyColl* properties, ZRPropertyColl* globals);
    bool SaveFromControl(zr::DlgControlWindow& window);
    void LoadIntoControl(zr::DlgControlWindow& window);
    bool Accepts(const ZRString& shown) const;
    const ZRString& Placeholder() const;
    bool IsMultiSelect() const;
};
