// A visual property's description, its control, its bound value, defaults and event scripts.
#include "ZRDlgVisualProperty.h"

#include "CException.h"
#include "DlgControlContainerCore.h"
#include "DlgXmlReader.h"
#include "Evaluator.h"
#include "EvaluatorLua.h"
#include "EvaluatorText.h"
#include "GMath.h"
#include "AfxMessageBox.h"
#include "ZRUnits.h"
#include "ZRLogManager.h"
#include "ZRLuaInterpreterAbstract.h"
#include "ZRPropertyColl.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <strings.h>

using zr::DlgXmlReader;

namespace
{
// The kinds by their TYPE names, in kind order.
const char* const kKindNames[] = {"EDIT",     "CHECKBOX",    "TEXT",       "GROUPBOX",
                                  "COMBOBOX", "COMBOBOXEDIT", "",          "RADIOBUTTON",
                                  "PICTURE",  "COLORBUTTON", "DATEPICKER", "GRID",
                                  "PICTUREBUTTON", "BUTTON"};

// The value type a kind takes when neither VARTYPE nor DEFAULT decides.
ZRVARTYPE KindValueType(int kind)
{
    switch (kind)
    {
    case ZRDlgVisualProperty::eEdit:
        return ZRVT_DOUBLE;
    case ZRDlgVisualProperty::eCheckBox:
        return ZRVT_BOOL;
    case ZRDlgVisualProperty::eRadioButton:
        return ZRVT_LONG;
    case ZRDlgVisualProperty::eDatePicker:
        return ZRVT_DATE;
    default:
        return ZRVT_STRING;
    }
}

// Runs an evaluation; an evaluator that throws in spite of error reporting being off gives the
// neutral value.
template <class F> auto Quietly(F evaluate, decltype(evaluate()) neutral)
{
    try
    {
        return evaluate();
    }
    catch (const CException&)
    {
        return neutral;
    }
}
} // namespace

ZRDlgVisualProperty::ZRDlgVisualProperty(zr::DlgControlContainerCore* container, bool luaMode)
    : m_bLuaMode(luaMode), m_pContainer(container)
{
    m_date.SetStatus(COleDateTime::null);
}

ZRDlgVisualProperty::~ZRDlgVisualProperty()
{
    for (ZRDlgVisualPropertyValue* value : m_listValues)
        delete value;
}

int ZRDlgVisualProperty::KindOfType(const char* type)
{
    if (type == nullptr || *type == '\0')
        return eUnset;
    for (int kind = 0; kind < int(sizeof kKindNames / sizeof kKindNames[0]); ++kind)
        if (*kKindNames[kind] != '\0' && strcasecmp(type, kKindNames[kind]) == 0)
            return kind;
    return eUnset;
}

ZRVARTYPE ZRDlgVisualProperty::ValueTypeOf(const char* varType)
{
    static const struct
    {
        const char* name;
        ZRVARTYPE type;
    } types[] = {{"STRING", ZRVT_STRING},
                 {"DOUBLE", ZRVT_DOUBLE},
                 {"NUMBER", ZRVT_LONG},
                 {"BOOL", ZRVT_BOOL},
                 {"DATE", ZRVT_DATE}};
    for (const auto& entry : types)
        if (varType != nullptr && strcasecmp(varType, entry.name) == 0)
            return entry.type;
    return TYPENOTSET;
}

bool ZRDlgVisualProperty::SetAttribute(const char* name, const char* value)
{
    auto is = [name](const char* known) { return strcasecmp(name, known) == 0; };
    auto text = [value]()
    { return ZRString(DlgXmlReader::ConvertHTMLCharacters(value != nullptr ? value : "").c_str()); };
    if (is("TYPE"))
        m_nKind = KindOfType(value);
    else if (is("LABEL"))
    {
        // Stored converted a second time.
        ZRString label = text();
        m_strLabel = DlgXmlReader::ConvertHTMLCharacters(label.GetString()).c_str();
    }
    else if (is("VARTYPE"))
        m_givenType = ValueTypeOf(value);
    else if (is("PROPERTYNAME"))
    {
        if (value != nullptr && *value != '\0')
            m_strPropertyName = text();
    }
    else if (is("GLOBALNAME"))
    {
        if (value != nullptr && *value != '\0')
            m_strGlobalName = text();
    }
    else if (is("MINVAL"))
        m_dMinVal = DlgXmlReader::Real(value);
    else if (is("MAXVAL"))
        m_dMaxVal = DlgXmlReader::Real(value);
    else if (is("MIN"))
        m_strMin = text();
    else if (is("MAX"))
        m_strMax = text();
    else if (is("CTRLSTYLE"))
        m_dwStyle = DlgXmlReader::Style(value);
    else if (is("CTRLSTYLEEX"))
        m_dwExStyle = DlgXmlReader::Style(value);
    else if (is("UNIT"))
        m_bUnit = DlgXmlReader::Flag(value);
    else if (is("PRECISION"))
    {
        m_bPrecisionGiven = true;
        m_nPrecision = int(DlgXmlReader::Integer(value));
    }
    else if (is("ENABLE"))
        m_strEnable = text();
    else if (is("VISIBLE"))
        m_strVisible = text();
    else if (is("GETDISTANCE"))
        m_bGetDistance = DlgXmlReader::Flag(value);
    else if (is("GETANGLE"))
        m_bGetAngle = DlgXmlReader::Flag(value);
    else if (is("RECT"))
        SetRect(value);
    else if (is("POS"))
        SetPos(value);
    else if (is("WIDTH"))
        SetWidth(value);
    else if (is("HEIGHT"))
        SetHeight(value);
    else if (is("LABELWIDTH"))
        m_nLabelWidth = int(DlgXmlReader::Integer(value));
    else if (is("DBFILE"))
        m_strDBFile = text();
    else if (is("DBCONNECT"))
        m_strDBConnect = text();
    else if (is("DBQUERY"))
        m_strDBQuery = text();
    else if (is("DBFIELD"))
        m_strDBField = text();
    else if (is("DBVALUEFIELD"))
        m_strDBValueField = text();
    else if (is("DBEXCLUSIVE"))
        m_bDBExclusive = DlgXmlReader::Flag(value);
    else if (is("DEFAULT"))
        m_strDefault = text();
    else if (is("EVALVALUE"))
        m_strEvalValue = text();
    else if (is("EVALDEFAULT"))
        m_strEvalDefault = text();
    else if (is("TOOLTIP"))
    {
        m_strTooltip = text();
        m_strTooltip.Replace("\\n", "\n");
    }
    else if (is("MIRRORX"))
        m_bMirrorX = DlgXmlReader::Flag(value);
    else if (is("MIRRORY"))
        m_bMirrorY = DlgXmlReader::Flag(value);
    else if (is("ONCLICK"))
        m_strOnClick = text();
    else if (is("ONINITIALIZE"))
        m_strOnInitialize = text();
    else if (is("ONVALUECHANGED"))
        m_strOnValueChanged = text();
    else
        return false;
    return true;
}

void ZRDlgVisualProperty::DecideValueType()
{
    if (m_givenType != TYPENOTSET)
        m_type = m_givenType;
    else if (!m_strDefault.IsEmpty())
        m_type = ZRProperty::DetectVarTypeFromValue(m_strDefault);
    else if (m_nKind != eUnset)
        m_type = KindValueType(m_nKind);
    else
        m_type = ZRVT_STRING;
}

bool ZRDlgVisualProperty::SetRect(const char* text)
{
    return DlgXmlReader::Rect(text, m_rect);
}

bool ZRDlgVisualProperty::SetPos(const char* text)
{
    return DlgXmlReader::Pos(text, m_rect);
}

bool ZRDlgVisualProperty::SetWidth(const char* text)
{
    return DlgXmlReader::Width(text, m_rect);
}

bool ZRDlgVisualProperty::SetHeight(const char* text)
{
    return DlgXmlReader::Height(text, m_rect);
}

bool ZRDlgVisualProperty::HasDatabaseList() const
{
    return !m_strDBQuery.IsEmpty() && !m_strDBField.IsEmpty() &&
           (!m_strDBFile.IsEmpty() || !m_strDBConnect.IsEmpty());
}

bool ZRDlgVisualProperty::AddControl(zr::DlgControlContainerCore* container)
{
    if (!m_bDefined || container == nullptr)
        return false;
    const RECT* rect = m_rect.IsRectNull() ? nullptr : &m_rect;
    const DWORD ex = m_dwExStyle;
    bool subclassed = false;
    const char* className = "BUTTON";
    ZRString caption;
    DWORD style = m_dwStyle;
    DWORD exStyle = ex;
    void* data = nullptr;
    switch (m_nKind)
    {
    case eEdit:
        className = "EDIT";
        exStyle = ex | 0x200u;
        if (m_type == ZRVT_LONG || m_type == ZRVT_DOUBLE)
        {
            subclassed = true;
            style |= 0x50030080u;
        }
        else if (m_type == ZRVT_STRING)
        {
            style |= 0x50030004u;
            data = &m_strValue;
        }
        else
            return false;
        break;
    case eCheckBox:
        caption = m_strLabel;
        style |= 0x50030006u;
        data = &m_nValue;
        break;
    case eText:
    {
        className = "STATIC";
        for (const ZRDlgVisualPropertyValue* value : m_listValues)
            m_strLabel += value->m_strLabel + "\n";
        m_strLabel.Replace("\\n", "\n");
        m_strLabel.Replace("\\t", "\t");
        caption = m_strLabel;
        style |= 0x50020000u;
        if (rect == nullptr || m_rect.Height() == 0)
            style |= 0x200u;
        break;
    }
    case eGroupBox:
        caption = m_strLabel;
        style |= 0x50020007u;
        break;
    case eComboBox:
        className = "COMBOBOX";
        style |= 0x50230043u;
        break;
    case eComboBoxEdit:
        className = "COMBOBOX";
        style |= 0x50230042u;
        break;
    case eRadioItem:
        caption = m_strLabel;
        style |= 0x50000009u;
        break;
    case eRadioButton:
        caption = m_strLabel;
        style |= 0x50020009u;
        data = &m_nRadioIndex;
        break;
    case ePicture:
        className = "STATIC";
        caption = m_strLabel;
        style |= 0x5002020Eu;
        break;
    case eColorButton:
    case ePictureButton:
        subclassed = true;
        style |= 0x50010000u;
        break;
    case eButton:
        subclassed = true;
        caption = m_strLabel;
        style |= 0x50010000u;
        break;
    case eDatePicker:
        className = "SysDateTimePick32";
        style |= 0x50010022u;
        data = &m_date;
        break;
    default:
        return false;
    }
    if (subclassed)
    {
        data = container->CreateControlObject(*this);
        m_pControlObject = data;
        m_nID = container->AddSubclassedDlgControl(className, caption, style, exStyle, rect,
                                                   m_bColumn, data, 0);
    }
    else
        m_nID = container->AddDlgControl(className, caption, style, exStyle, rect, m_bColumn, data,
                                         0);
    return true;
}

bool ZRDlgVisualProperty::ReadValue(ZRPropertyColl* properties, ZRPropertyColl* globals)
{
    if (!m_bDefined)
        return false;
    ZRPropertyColl* collection = nullptr;
    const char* name = nullptr;
    if (!m_strPropertyName.IsEmpty())
    {
        collection = properties;
        name = m_strPropertyName;
    }
    else if (!m_strGlobalName.IsEmpty())
    {
        collection = globals;
        name = m_strGlobalName;
    }
    if (collection == nullptr)
        return false;
    bool found = false;
    switch (m_type)
    {
    case ZRVT_LONG:
    {
        long value = 0;
        found = collection->Get(name, value);
        if (found)
            m_nValue = LONG(value);
        break;
    }
    case ZRVT_DOUBLE:
        found = collection->Get(name, m_dValue);
        break;
    case ZRVT_BOOL:
        found = collection->Get(name, m_bValue);
        break;
    case ZRVT_DATE:
        found = collection->Get(name, m_date);
        break;
    case ZRVT_STRING:
        found = collection->Get(name, m_strValue);
        break;
    default:
        return false;
    }
    if (found)
        m_bHasValue = true;
    return found;
}

bool ZRDlgVisualProperty::WriteValue(ZRPropertyColl* properties, ZRPropertyColl* globals)
{
    if (!m_bDefined)
        return false;
    ZRPropertyColl* collection = nullptr;
    const char* name = nullptr;
    bool keepWithoutValue = false;
    if (!m_strPropertyName.IsEmpty())
    {
        collection = properties;
        name = m_strPropertyName;
    }
    else if (!m_strGlobalName.IsEmpty())
    {
        collection = globals;
        name = m_strGlobalName;
        keepWithoutValue = true;
    }
    if (collection == nullptr)
        return false;
    collection->Delete(name);
    if (!m_bHasValue && !keepWithoutValue)
        return true;
    switch (m_type)
    {
    case ZRVT_LONG:
        return collection->Add(name, long(m_nValue));
    case ZRVT_DOUBLE:
        return collection->Add(name, m_dValue);
    case ZRVT_BOOL:
        return collection->Add(name, m_bValue);
    case ZRVT_DATE:
        return collection->Add(name, m_date);
    case ZRVT_STRING:
        return collection->Add(name, m_strValue);
    default:
        return false;
    }
}

std::unique_ptr<ZREvaluationEngineBase>
ZRDlgVisualProperty::MakeEvaluator(bool load, ZRPropertyColl* properties, ZRPropertyColl* globals)
{
    if (m_bLuaMode)
    {
        auto lua = std::make_unique<ZREvaluationEngineLua>();
        lua->GetLuaInterpreter()->SetCurrentObject(m_pCurrentObject);
        lua->SetGlobalFunctions(m_strGlobalFunctions);
        lua->SetErrorReporting(false);
        if (load)
        {
            lua->LoadGlobals(globals);
            lua->LoadProperties(properties);
        }
        return lua;
    }
    auto macro = std::make_unique<ZREvaluationEngine>();
    macro->SetErrorReporting(false);
    if (load && properties != nullptr)
        macro->LoadProperties(properties);
    return macro;
}

void ZRDlgVisualProperty::EvaluateValue(ZRPropertyColl* properties, ZRPropertyColl* globals)
{
    std::unique_ptr<ZREvaluationEngineBase> evaluator = MakeEvaluator(true, properties, globals);
    const ZRString& code = m_strEvalValue;
    switch (m_type)
    {
    case ZRVT_LONG:
        m_nValue = Quietly([&] { return evaluator->EvaluateLong(code); }, LONG(0));
        break;
    case ZRVT_DOUBLE:
        m_dValue = Quietly([&] { return evaluator->EvaluateDouble(code); }, 0.0);
        break;
    case ZRVT_BOOL:
        m_bValue = Quietly([&] { return evaluator->EvaluateBool(code); }, false);
        break;
    case ZRVT_STRING:
        m_strValue = Quietly([&] { return evaluator->EvaluateString(code); }, ZRString());
        break;
    case ZRVT_DATE:
        ZRLogManager::Log("source\\Afx\\DynDialogCtrlContainer", __LINE__, ZRLOG_ERROR, "%s",
                          "Date cannot be evaluated!");
        break;
    default:
        break;
    }
    m_bHasValue = true;
}

bool ZRDlgVisualProperty::SetDefaultValue(ZRPropertyColl* properties, ZRPropertyColl* globals)
{
    if (m_strDefault.IsEmpty() && m_strEvalDefault.IsEmpty())
        return false;
    const bool given = !m_strDefault.IsEmpty();
    // An evaluator only for an expression: DEFAULT takes precedence.
    std::unique_ptr<ZREvaluationEngineBase> evaluator =
        given ? nullptr : MakeEvaluator(true, properties, globals);
    const ZRString& code = m_strEvalDefault;
    bool applied = true;
    switch (m_type)
    {
    case ZRVT_LONG:
        m_nValue = given ? LONG(zr::evaluator::CAtoi(m_strDefault))
                         : Quietly([&] { return evaluator->EvaluateLong(code); }, LONG(0));
        break;
    case ZRVT_DOUBLE:
        m_dValue = given ? zr::evaluator::CAtof(m_strDefault)
                         : Quietly([&] { return evaluator->EvaluateDouble(code); }, 0.0);
        break;
    case ZRVT_BOOL:
        if (given)
            m_bValue = m_strDefault.CompareNoCase(ZRString(3514u)) == 0 ||
                       m_strDefault.CompareNoCase("TRUE") == 0 ||
                       m_strDefault.CompareNoCase(ZRString(3644u)) == 0;
        else
            m_bValue = Quietly([&] { return evaluator->EvaluateBool(code); }, false);
        break;
    case ZRVT_DATE:
        if (given)
        {
            COleDateTime date;
            applied = date.ParseDateTime(m_strDefault, COleDateTime::VAR_DATEVALUEONLY);
            if (applied)
                m_date = date;
        }
        else
        {
            ZRLogManager::Log("source\\Afx\\DynDialogCtrlContainer", __LINE__, ZRLOG_ERROR, "%s",
                              "Evaluation of Date not supported!");
            applied = false;
        }
        break;
    case ZRVT_STRING:
        m_strValue =
            given ? m_strDefault
                  : Quietly([&] { return evaluator->EvaluateString(code); }, ZRString());
        break;
    default:
        applied = false;
        break;
    }
    if (applied)
        m_bHasValue = true;
    return applied;
}

void ZRDlgVisualProperty::RunScript(const ZRString& code, ZRPropertyColl* properties,
                                    ZRPropertyColl* globals)
{
    ZREvaluationEngineLua lua;
    lua.GetLuaInterpreter()->SetCurrentObject(m_pCurrentObject);
    lua.SetGlobalFunctions(m_strGlobalFunctions);
    lua.LoadGlobals(globals);
    lua.LoadProperties(properties);
    lua.ParseProgram(code);
    lua.ReadFromGlobalsTable(globals);
    lua.ReadFromPropertiesTable(properties);
}

void ZRDlgVisualProperty::HandleOnInitialize(ZRPropertyColl* properties, ZRPropertyColl* globals)
{
    // Only lists take entries from the code.
    if (!m_bLuaMode || m_strOnInitialize.IsEmpty() ||
        (m_nKind != eComboBox && m_nKind != eComboBoxEdit))
        return;
    ZREvaluationEngineLua lua;
    lua.GetLuaInterpreter()->SetCurrentObject(m_pCurrentObject);
    lua.SetGlobalFunctions(m_strGlobalFunctions);
    lua.LoadGlobals(globals);
    lua.LoadProperties(properties);
    const ZRString entries = lua.EvaluateString(m_strOnInitialize);
    const int count = entries.GetFieldCount(';');
    for (int i = 0; i < count; ++i)
    {
        const ZRString entry = entries.GetField(';', i);
        if (entry.IsEmpty())
            continue;
        const int equals = entry.Find('=');
        const ZRString label = equals < 0 ? entry : entry.Left(equals);
        ZRString value = equals < 0 ? ZRString() : entry.Mid(equals + 1);
        if (value.IsEmpty())
            value = label;
        AddListValue(label, value, ZRString(), false, false);
    }
}

void ZRDlgVisualProperty::HandleOnClick(ZRPropertyColl* properties, ZRPropertyColl* globals)
{
    if (!m_bLuaMode || m_strOnClick.IsEmpty() || (m_nKind != eButton && m_nKind != eColorButton))
        return;
    RunScript(m_strOnClick, properties, globals);
}

void ZRDlgVisualProperty::HandleOnValueChanged(ZRPropertyColl* properties,
                                               ZRPropertyColl* globals)
{
    if (!m_bLuaMode || m_strOnValueChanged.IsEmpty())
        return;
    RunScript(m_strOnValueChanged, properties, globals);
}

const ZRString& ZRDlgVisualProperty::Placeholder() const
{
    static const ZRString placeholder(3518u);
    return placeholder;
}

bool ZRDlgVisualProperty::IsMultiSelect() const
{
    return m_pContainer != nullptr && m_pContainer->IsMultiSelect();
}

bool ZRDlgVisualProperty::Accepts(const ZRString& shown) const
{
    return IsMultiSelect() ? shown != Placeholder() : !shown.IsEmpty();
}

bool ZRDlgVisualProperty::CheckRange(double value, bool integer)
{
    if (m_pContainer == nullptr)
        return true;
    auto boundText = [&](double bound)
    {
        ZRString text;
        if (m_bUnit)
            text = ZRString(ZRConvertToUnit(bound, true).GetString());
        else if (integer)
            text.Format("%.0lf", bound);
        else
            text.Format("%.*lf", ZRGetCurrPrecision(), bound);
        return text;
    };
    if (!m_strMax.IsEmpty())
    {
        const double bound = m_pContainer->EvaluateExpression(m_strMax);
        if (value > bound)
        {
            AfxMessageBox(ZRString(3389u, boundText(bound)), MB_OK);
            return false;
        }
    }
    if (!m_strMin.IsEmpty())
    {
        const double bound = m_pContainer->EvaluateExpression(m_strMin);
        if (value < bound)
        {
            AfxMessageBox(ZRString(3392u, boundText(bound)), MB_OK);
            return false;
        }
    }
    return true;
}

bool ZRDlgVisualProperty::UpdateData(bool save, bool& changed, ZRPropertyColl* properties,
                                     ZRPropertyColl* globals)
{
    changed = false;
    if (!m_pWindow)
        return true;
    if (save)
    {
        const LONG oldLong = m_nValue;
        const double oldDouble = m_dValue;
        const bool oldBool = m_bValue;
        const ZRString oldText = m_strValue;
        if (!SaveFromControl(*m_pWindow))
            return false;
        WriteValue(properties, globals);
        switch (m_type)
        {
        case ZRVT_LONG:
            changed = m_nValue != oldLong;
            break;
        case ZRVT_DOUBLE:
            changed = std::fabs(m_dValue - oldDouble) >= GMath::Tight;
            break;
        case ZRVT_BOOL:
            changed = m_bValue != oldBool;
            break;
        case ZRVT_STRING:
            changed = m_strValue != oldText;
            break;
        default:
            break;
        }
        return true;
    }
    if (!m_strEvalValue.IsEmpty())
        EvaluateValue(properties, globals);
    else
        ReadValue(properties, globals);
    LoadIntoControl(*m_pWindow);
    return true;
}

void ZRDlgVisualProperty::ShowValue()
{
    if (m_pWindow)
        LoadIntoControl(*m_pWindow);
}

bool ZRDlgVisualProperty::SaveFromControl(zr::DlgControlWindow& window)
{
    using Driver = zr::DlgControlWindow::Driver;
    using Number = zr::DlgControlWindow::Number;
    switch (window.GetDriver())
    {
    case Driver::NumericEdit:
    {
        Number state = Number::Empty;
        double value = 0.0;
        LONG whole = 0;
        if (m_type == ZRVT_LONG)
        {
            state = window.GetNumber(whole);
            value = double(whole);
        }
        else
            state = window.GetNumber(value);
        if (state == Number::Empty)
        {
            m_bHasValue = false;
            return true;
        }
        // A text that is no number has been reported by the field: keep the user there.
        if (state == Number::Invalid || !CheckRange(value, m_type == ZRVT_LONG))
        {
            window.Focus();
            return false;
        }
        if (m_type == ZRVT_LONG)
            m_nValue = whole;
        else
            m_dValue = value;
        m_bHasValue = true;
        return true;
    }
    case Driver::ColorButton:
    {
        const COLORREF color = window.GetColor();
        m_bHasValue = color != COLORREF(-1);
        if (m_bHasValue)
        {
            m_nValue = LONG(color);
            m_strValue.Format("%lu", static_cast<unsigned long>(color));
        }
        return true;
    }
    default:
        break;
    }
    switch (m_nKind)
    {
    case eEdit:
        if (m_type == ZRVT_STRING)
            m_bHasValue = Accepts(m_strValue);
        break;
    case eCheckBox:
        m_bHasValue = m_nValue == 0 || m_nValue == 1;
        if (m_bHasValue)
            m_bValue = m_nValue == 1;
        break;
    case eComboBox:
    case eComboBoxEdit:
    {
        const bool editable = m_nKind == eComboBoxEdit;
        ZRString shown;
        if (!editable || !window.GetSelectedItemText(shown))
            shown = window.GetText();
        if (m_type == ZRVT_LONG)
            m_bHasValue = SetLongListValue(shown, editable);
        else if (m_type == ZRVT_DOUBLE)
            m_bHasValue = SetDoubleListValue(shown, editable);
        else
            m_bHasValue = SetStringListValue(shown, editable);
        break;
    }
    case eRadioButton:
        if (m_type == ZRVT_LONG)
            m_bHasValue = SetLongRadioValue(m_nRadioIndex);
        else if (m_type == ZRVT_DOUBLE)
            m_bHasValue = SetDoubleRadioValue(m_nRadioIndex);
        else
            m_bHasValue = SetStringRadioValue(m_nRadioIndex);
        break;
    case eDatePicker:
        m_bHasValue = m_date.GetStatus() == COleDateTime::valid;
        break;
    default:
        break;
    }
    return true;
}

void ZRDlgVisualProperty::LoadIntoControl(zr::DlgControlWindow& window)
{
    using Driver = zr::DlgControlWindow::Driver;
    switch (window.GetDriver())
    {
    case Driver::NumericEdit:
        if (!m_bHasValue)
            window.SetText(ZRString());
        else if (m_type == ZRVT_LONG)
            window.SetNumber(m_nValue);
        else
            window.SetNumber(m_dValue);
        return;
    case Driver::ColorButton:
    {
        COLORREF color = COLORREF(-1);
        if (m_bHasValue)
            color = m_type == ZRVT_STRING
                        ? COLORREF(std::strtoul(m_strValue.GetString(), nullptr, 10))
                        : COLORREF(m_nValue);
        window.SetColor(color);
        return;
    }
    case Driver::PackButton:
        SetListPicture();
        return;
    default:
        break;
    }
    switch (m_nKind)
    {
    case eCheckBox:
        m_nValue = m_bHasValue ? (m_bValue ? 1 : 0) : 2;
        break;
    case eComboBox:
    case eComboBoxEdit:
    {
        const bool editable = m_nKind == eComboBoxEdit;
        window.ClearSelection();
        if (m_bHasValue)
        {
            ZRString label;
            if (m_type == ZRVT_LONG)
                label = LookupListValue(m_nValue, editable);
            else if (m_type == ZRVT_DOUBLE)
                label = LookupListValue(m_dValue, editable);
            else if (m_type == ZRVT_STRING)
                label = LookupListValue(m_strValue, editable);
            else
                m_bHasValue = false;
            if (m_bHasValue && !window.SelectItem(label))
            {
                if (editable)
                    window.SetText(label);
                else
                    m_bHasValue = false;
            }
        }
        else if (IsMultiSelect())
            window.SetText(Placeholder());
        break;
    }
    case eRadioButton:
        m_nRadioIndex = -1;
        if (m_bHasValue)
        {
            if (m_type == ZRVT_LONG)
                m_nRadioIndex = LookupRadioValue(m_nValue);
            else if (m_type == ZRVT_DOUBLE)
                m_nRadioIndex = LookupRadioValue(m_dValue);
            else if (m_type == ZRVT_STRING)
                m_nRadioIndex = LookupRadioValue(m_strValue);
            else
                m_bHasValue = false;
        }
        break;
    case eEdit:
        if (m_type == ZRVT_STRING && !m_bHasValue && IsMultiSelect())
            m_strValue = Placeholder();
        break;
    default:
        break;
    }
}

void ZRDlgVisualProperty::AddListValue(const ZRString& label, const ZRString& value,
                                       const ZRString& picture, bool mirrorX, bool mirrorY)
{
    m_listValues.push_back(new ZRDlgVisualPropertyValue(label, value, picture, mirrorX, mirrorY));
}

ZRString ZRDlgVisualProperty::LookupListValue(const ZRString& value, bool editable)
{
    for (const ZRDlgVisualPropertyValue* entry : m_listValues)
        if (entry->GetEffectiveValue() == value)
            return entry->m_strLabel;
    return editable ? value : ZRString();
}

ZRString ZRDlgVisualProperty::LookupListValue(LONG value, bool editable)
{
    for (const ZRDlgVisualPropertyValue* entry : m_listValues)
        if (LONG(zr::evaluator::CAtoi(entry->GetEffectiveValue())) == value)
            return entry->m_strLabel;
    ZRString text;
    if (editable)
        text.Format("%ld", static_cast<long>(value));
    return text;
}

ZRString ZRDlgVisualProperty::LookupListValue(double value, bool editable)
{
    for (const ZRDlgVisualPropertyValue* entry : m_listValues)
        if (std::fabs(zr::evaluator::CAtof(entry->GetEffectiveValue()) - value) < GMath::Tight)
            return entry->m_strLabel;
    ZRString text;
    if (editable)
    {
        const double shown = m_bUnit ? ZRConvertCMToCurrUnit(value) : value;
        text.Format("%.*f", m_bPrecisionGiven ? m_nPrecision : ZRGetCurrPrecision(), shown);
    }
    return text;
}

namespace
{
// The entry shown with that label, or null.
const ZRDlgVisualPropertyValue* EntryLabelled(const std::vector<ZRDlgVisualPropertyValue*>& list,
                                              const ZRString& label)
{
    for (const ZRDlgVisualPropertyValue* entry : list)
        if (entry->m_strLabel == label)
            return entry;
    return nullptr;
}
} // namespace

bool ZRDlgVisualProperty::SetStringListValue(const ZRString& shown, bool editable)
{
    if (const ZRDlgVisualPropertyValue* entry = EntryLabelled(m_listValues, shown))
    {
        m_strValue = entry->GetEffectiveValue();
        return true;
    }
    if (!editable)
        return false;
    m_strValue = shown;
    return Accepts(shown);
}

bool ZRDlgVisualProperty::SetLongListValue(const ZRString& shown, bool editable)
{
    if (const ZRDlgVisualPropertyValue* entry = EntryLabelled(m_listValues, shown))
    {
        m_nValue = LONG(zr::evaluator::CAtoi(entry->GetEffectiveValue()));
        return true;
    }
    if (!editable)
        return false;
    m_nValue = LONG(zr::evaluator::CAtoi(shown));
    return Accepts(shown);
}

bool ZRDlgVisualProperty::SetDoubleListValue(const ZRString& shown, bool editable)
{
    const ZRDlgVisualPropertyValue* entry = EntryLabelled(m_listValues, shown);
    if (entry == nullptr && !editable)
        return false;
    double value = zr::evaluator::CAtof(entry != nullptr ? entry->GetEffectiveValue() : shown);
    if (m_bUnit)
        value = ZRConvertCurrUnitToCM(value);
    m_dValue = value;
    return entry != nullptr || Accepts(shown);
}

int ZRDlgVisualProperty::LookupRadioValue(const ZRString& value)
{
    for (std::size_t i = 0; i < m_listValues.size(); ++i)
        if (m_listValues[i]->GetEffectiveValue() == value)
            return int(i);
    return -1;
}

int ZRDlgVisualProperty::LookupRadioValue(LONG value)
{
    for (std::size_t i = 0; i < m_listValues.size(); ++i)
        if (LONG(zr::evaluator::CAtoi(m_listValues[i]->GetEffectiveValue())) == value)
            return int(i);
    return -1;
}

int ZRDlgVisualProperty::LookupRadioValue(double value)
{
    for (std::size_t i = 0; i < m_listValues.size(); ++i)
        if (std::fabs(zr::evaluator::CAtof(m_listValues[i]->GetEffectiveValue()) - value) <
            GMath::Tight)
            return int(i);
    return -1;
}

bool ZRDlgVisualProperty::SetStringRadioValue(int index)
{
    if (index < 0 || std::size_t(index) >= m_listValues.size())
        return false;
    m_strValue = m_listValues[std::size_t(index)]->GetEffectiveValue();
    return true;
}

bool ZRDlgVisualProperty::SetLongRadioValue(int index)
{
    if (index < 0 || std::size_t(index) >= m_listValues.size())
        return false;
    m_nValue = LONG(zr::evaluator::CAtoi(m_listValues[std::size_t(index)]->GetEffectiveValue()));
    return true;
}

bool ZRDlgVisualProperty::SetDoubleRadioValue(int index)
{
    if (index < 0 || std::size_t(index) >= m_listValues.size())
        return false;
    m_dValue = zr::evaluator::CAtof(m_listValues[std::size_t(index)]->GetEffectiveValue());
    return true;
}

void ZRDlgVisualProperty::SetListPicture()
{
    if (m_nKind != ePictureButton || !m_pWindow)
        return;
    const ZRDlgVisualPropertyValue* entry =
        m_bHasValue ? EntryLabelled(m_listValues, m_strValue) : nullptr;
    if (entry == nullptr || m_pContainer == nullptr)
    {
        m_pWindow->SetText(Placeholder());
        return;
    }
    HBITMAP bitmap = m_pContainer->LoadResourceBitmap(entry->m_strPicture, false,
                                                      entry->m_bMirrorX, entry->m_bMirrorY);
    bitmap = m_pContainer->FitPicture(bitmap);
    m_pWindow->SetText(ZRString());
    m_pWindow->SetImage(bitmap);
}

void ZRDlgVisualProperty::IncrementListPicture()
{
    if (!m_listValues.empty())
    {
        std::size_t next = 0;
        for (std::size_t i = 0; i < m_listValues.size(); ++i)
            if (m_listValues[i]->m_strLabel == m_strValue)
            {
                next = (i + 1) % m_listValues.size();
                break;
            }
        m_strValue = m_listValues[next]->m_strLabel;
    }
    m_bHasValue = true;
    SetListPicture();
}
