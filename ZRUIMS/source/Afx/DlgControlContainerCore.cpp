// Building a dialog's visual properties from its XML description, keeping their values and the
// collections in step, conditions, event code, database lists and pictures.
#include "DlgControlContainerCore.h"

#include "AfxMessageBox.h"
#include "CDaoDatabase.h"
#include "CDaoException.h"
#include "CException.h"
#include "CfxFile.h"
#include "DlgControlWindow.h"
#include "DlgXmlReader.h"
#include "Evaluator.h"
#include "EvaluatorLua.h"
#include "RegistryInfo.h"
#include "ZRBitmapDIB.h"
#include "ZRDlgVisualProperty.h"
#include "ZRFileString.h"
#include "ZRFileSystem.h"
#include "ZRGenericRecordset.h"
#include "ZRLogManager.h"
#include "ZRLuaInterpreterAbstract.h"
#include "ZRProperty.h"
#include "ZRPropertyColl.h"

#include <pugixml.hpp>

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <strings.h>
#include <system_error>

using zr::DlgXmlReader;

namespace
{
const char* const kLogSource = "source\\Afx\\DynDialogCtrlContainer";
const char* const kObjectBrowserKey = "Velmora\\Settings\\Browsers\\ObjectBrowser";

// A description names at most this many controls and a database list gives at most this many
// entries; what lies beyond is left out with a message.
constexpr std::size_t kMaxControls = 4096;
constexpr std::size_t kMaxListRows = 10000;

ZRString Converted(const char* text)
{
    return ZRString(DlgXmlReader::ConvertHTMLCharacters(text != nullptr ? text : "").c_str());
}

// The value of the attribute of that name in any case; null when there is none.
const char* Attribute(const pugi::xml_node& element, const char* name)
{
    for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute())
        if (strcasecmp(a.name(), name) == 0)
            return a.value();
    return nullptr;
}

// The file system form of a stored path, with "." and ".." resolved and links followed.
std::filesystem::path Resolved(const ZRString& path)
{
    std::error_code error;
    const std::filesystem::path native(zr::NativePath(path.GetString()));
    std::filesystem::path resolved = std::filesystem::weakly_canonical(native, error);
    return error ? std::filesystem::path() : resolved;
}

bool IsBelow(const std::filesystem::path& file, const std::filesystem::path& folder)
{
    if (file.empty() || folder.empty())
        return false;
    auto f = file.begin();
    for (auto d = folder.begin(); d != folder.end(); ++d, ++f)
    {
        if (d->empty() && std::next(d) == folder.end())
            break; // the trailing separator of a folder
        if (f == file.end() || *f != *d)
            return false;
    }
    return f != file.end();
}

// One SELECT statement: the text starts with SELECT and holds no ";" but a last one.
bool IsSingleSelect(const ZRString& query)
{
    std::string text = query.GetString();
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.pop_back();
    if (!text.empty() && text.back() == ';')
        text.pop_back();
    std::size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start])))
        ++start;
    return strncasecmp(text.c_str() + start, "SELECT", 6) == 0 &&
           (start + 6 == text.size() ||
            std::isspace(static_cast<unsigned char>(text[start + 6]))) &&
           text.find(';') == std::string::npos;
}

// The macro evaluator's text of an expression over the collection, with error reporting off.
ZRString MacroText(const ZRString& expression, ZRPropertyColl& collection)
{
    ZREvaluationEngine evaluator;
    evaluator.SetErrorReporting(false);
    evaluator.LoadProperties(&collection);
    try
    {
        return evaluator.EvaluateString(expression);
    }
    catch (const CException&)
    {
        return ZRString();
    }
}

// A property of the type VARTYPE names (else the type of the value text) holding the value.
ZRProperty* MakeProperty(const ZRString& varType, const ZRString& value)
{
    ZRVARTYPE type = ZRProperty::ConvertVarTypeFromString(varType);
    if (type == TYPENOTSET)
        type = ZRProperty::DetectVarTypeFromValue(value);
    auto* property = new ZRProperty();
    property->ConvertFromString(value, type);
    return property;
}
} // namespace

bool zr::DlgNameLess::operator()(const ZRString& a, const ZRString& b) const
{
    return strcasecmp(a.GetString(), b.GetString()) < 0;
}

zr::DlgControlContainerCore::DlgControlContainerCore(ZRPropertyColl* properties, bool readOnly,
                                                     bool luaMode,
                                                     const ZRString& globalFunctions,
                                                     const ZRString& afterEventCode,
                                                     ZRPropertyColl* globals,
                                                     CObject* currentObject)
    : m_pProperties(properties), m_pGlobals(globals), m_bReadOnly(readOnly), m_bLuaMode(luaMode),
      m_strGlobalFunctions(globalFunctions), m_strAfterEventCode(afterEventCode),
      m_pCurrentObject(currentObject)
{
}

zr::DlgControlContainerCore::~DlgControlContainerCore()
{
    for (ZRDlgVisualProperty* property : m_visualProperties)
        delete property;
}

ZRDlgVisualProperty* zr::DlgControlContainerCore::NewProperty(int kind)
{
    auto* property = new ZRDlgVisualProperty(this, m_bLuaMode);
    property->m_nKind = kind;
    property->SetGlobalFunctionsCode(m_strGlobalFunctions);
    property->SetCurrentObject(m_pCurrentObject);
    return property;
}

void zr::DlgControlContainerCore::AddProperty(ZRDlgVisualProperty* property, bool withControl)
{
    m_visualProperties.push_back(property);
    if (withControl)
        property->AddControl(this);
}

bool zr::DlgControlContainerCore::CreateDialogFromXML(const ZRString& path, bool setDefaults)
{
    m_strTitle = ZRFileString(path).GetFile();
    m_propertyNames.clear();
    bool debug = false;
    RegistryInfo().GetValue(kObjectBrowserKey, "DebugForms", debug, false, true);
    m_strXMLFile = path;
    const int slash = std::max(path.ReverseFind('\\'), path.ReverseFind('/'));
    if (slash >= 0)
        m_strResourcePath = path.Left(slash);
    pugi::xml_document document;
    DlgXmlReader::ReadFile(path.GetString(), document);
    return CreateDialogFromXML(document, debug, setDefaults);
}

bool zr::DlgControlContainerCore::CreateDialogFromXML(const pugi::xml_node& element, bool debug,
                                                      bool setDefaults)
{
    m_bDebug = debug;
    m_bSetDefaults = setDefaults;
    GetDlgTitleFromXML(element, m_strTitle);
    const pugi::xml_node controls = DlgXmlReader::FindControls(element);
    std::size_t count = 0;
    for (pugi::xml_node control = controls.first_child(); control;
         control = control.next_sibling())
    {
        if (!DlgXmlReader::NameIs(control, "CONTROL"))
            continue;
        if (++count > kMaxControls)
        {
            DebugMessage(m_bDebug, "Too many controls: only the first %zu are shown", kMaxControls);
            break;
        }
        ReadControl(control);
    }
    const std::vector<ZRDlgVisualProperty*> properties = m_visualProperties;
    for (ZRDlgVisualProperty* property : properties)
        if (property->HasDatabaseList())
            FillDatabaseList(*property);
    for (ZRDlgVisualProperty* property : properties)
        property->HandleOnInitialize(m_pProperties, m_pGlobals);
    if (m_pProperties != nullptr)
        GetDlgConstantsFromXML(element, *m_pProperties);
    return true;
}

void zr::DlgControlContainerCore::ReadControl(const pugi::xml_node& control)
{
    ZRDlgVisualProperty* property = NewProperty(ZRDlgVisualProperty::eUnset);
    property->m_strLabel = DlgXmlReader::ElementText(control, 0).c_str();
    for (pugi::xml_attribute a = control.first_attribute(); a; a = a.next_attribute())
    {
        if (!property->SetAttribute(a.name(), a.value()))
            DebugMessage(m_bDebug, "Unknown Attribute: %s", a.name());
        else if (strcasecmp(a.name(), "PROPERTYNAME") == 0 && *a.value() != '\0')
            m_propertyNames.push_back(property->m_strPropertyName);
    }
    property->DecideValueType();
    property->m_bDefined = true;
    CheckDefaults(*property);

    const bool radio = property->m_nKind == ZRDlgVisualProperty::eRadioButton;
    bool firstItem = true;
    for (pugi::xml_node item = control.first_child(); item; item = item.next_sibling())
    {
        if (!DlgXmlReader::NameIs(item, "ITEM"))
            continue;
        ZRString label = DlgXmlReader::ElementText(item, 1000).c_str();
        ZRString value;
        ZRString picture;
        CRect rect(0, 0, 0, 0);
        DWORD style = 0;
        DWORD exStyle = 0;
        bool mirrorX = false;
        bool mirrorY = false;
        for (pugi::xml_attribute a = item.first_attribute(); a; a = a.next_attribute())
        {
            auto is = [&a](const char* name) { return strcasecmp(a.name(), name) == 0; };
            if (is("VALUE"))
                value = Converted(a.value());
            else if (is("LABEL"))
                label = Converted(a.value());
            else if (is("RECT"))
                DlgXmlReader::Rect(a.value(), rect);
            else if (is("POS"))
                DlgXmlReader::Pos(a.value(), rect);
            else if (is("WIDTH"))
                DlgXmlReader::Width(a.value(), rect);
            else if (is("HEIGHT"))
                DlgXmlReader::Height(a.value(), rect);
            else if (is("PICTURE"))
                picture = Converted(a.value());
            else if (is("CTRLSTYLE"))
                style = DlgXmlReader::Style(a.value());
            else if (is("CTRLSTYLEEX"))
                exStyle = DlgXmlReader::Style(a.value());
            else if (is("MIRRORX"))
                mirrorX = DlgXmlReader::Flag(a.value());
            else if (is("MIRRORY"))
                mirrorY = DlgXmlReader::Flag(a.value());
            else if (!is("TOOLTIP"))
                DebugMessage(m_bDebug, "Unknown Attribute: %s", a.name());
        }
        if (radio)
        {
            ZRDlgVisualProperty* button = property;
            if (!firstItem)
            {
                button = NewProperty(ZRDlgVisualProperty::eRadioItem);
                button->m_bDefined = true;
            }
            button->m_rect = rect;
            button->m_strLabel = label;
            button->m_dwStyle = style;
            button->m_dwExStyle = exStyle;
            AddProperty(button, true);
        }
        firstItem = false;
        property->AddListValue(label, value, picture, mirrorX, mirrorY);
    }
    if (radio)
    {
        // A group without buttons makes no window; the property is kept all the same.
        if (firstItem)
            AddProperty(property, false);
        return;
    }
    if (ZRDlgVisualProperty* label = CreateBuddyProperty(property))
        AddProperty(label, true);
    AddProperty(property, true);
}

void zr::DlgControlContainerCore::CheckDefaults(const ZRDlgVisualProperty& property) const
{
    if (!property.m_strDefault.IsEmpty() && !property.m_strEvalDefault.IsEmpty())
        DebugMessage(m_bDebug, "DEFAULT and EVALDEFAULT can not be set together on Property: %s!",
                     property.m_strPropertyName.GetString());
    if (!property.m_strEvalValue.IsEmpty() &&
        (!property.m_strDefault.IsEmpty() || !property.m_strEvalDefault.IsEmpty()))
        DebugMessage(m_bDebug,
                     "if EVALVALUE is set, the control cannot have a DEFAULT and EVALDEFAULT! "
                     "Property: %s!",
                     property.m_strPropertyName.GetString());
}

ZRDlgVisualProperty* zr::DlgControlContainerCore::CreateBuddyProperty(ZRDlgVisualProperty* edit)
{
    if (edit == nullptr || edit->m_nKind != ZRDlgVisualProperty::eEdit || edit->m_strLabel.IsEmpty())
        return nullptr;
    ZRDlgVisualProperty* label = NewProperty(ZRDlgVisualProperty::eText);
    label->m_strLabel = edit->m_strLabel;
    label->m_bDefined = true;
    label->m_bColumn = true;
    label->m_rect = edit->m_rect;
    label->m_pBuddy = edit;
    edit->m_pBuddy = label;
    const int width = edit->m_rect.Width();
    const int labelWidth = edit->m_nLabelWidth != 0 ? edit->m_nLabelWidth : width / 2;
    label->m_rect.right = label->m_rect.left + labelWidth;
    edit->m_rect.right = edit->m_rect.left + (width - labelWidth >= 0 ? width - labelWidth : 0);
    return label;
}

ZRString zr::DlgControlContainerCore::InstallationFolder()
{
    CString folder;
    RegistryInfo().GetValue("Common\\Installation", "Path", folder, "", false);
    if (folder.IsEmpty())
        return CfxGetMainInstallationPath();
    return ZRString(folder.GetString());
}

bool zr::DlgControlContainerCore::IsAllowedFile(const ZRString& path) const
{
    const std::filesystem::path file = Resolved(path);
    if (file.empty())
        return false;
    if (!m_strResourcePath.IsEmpty() && IsBelow(file, Resolved(m_strResourcePath)))
        return true;
    const ZRString installation = InstallationFolder();
    return !installation.IsEmpty() && IsBelow(file, Resolved(installation));
}

void zr::DlgControlContainerCore::FillDatabaseList(ZRDlgVisualProperty& property)
{
    ZRString file = property.m_strDBFile;
    if (file.Left(2) == ".\\" || file.Left(2) == "./")
        file = InstallationFolder() + file.Mid(1);
    // Connections to servers are not made; the list comes from a file the dialog may read.
    if (file.IsEmpty() || !IsAllowedFile(file))
    {
        DebugMessage(m_bDebug, "Database file refused: %s", file.GetString());
        return;
    }
    if (!IsSingleSelect(property.m_strDBQuery))
    {
        DebugMessage(m_bDebug, "Database query refused: %s", property.m_strDBQuery.GetString());
        return;
    }
    try
    {
        CDaoDatabase database;
        database.Open(file, property.m_bDBExclusive, TRUE, property.m_strDBConnect);
        ZRGenericRecordset records(&database);
        records.Open(dbOpenSnapshot, property.m_strDBQuery, dbForwardOnly);
        std::size_t rows = 0;
        while (!records.IsEOF())
        {
            if (++rows > kMaxListRows)
            {
                DebugMessage(m_bDebug, "Too many list entries from %s",
                             property.m_strDBQuery.GetString());
                break;
            }
            const ZRString label = ZRString(records.GetCString(property.m_strDBField).GetString());
            ZRString value;
            if (!property.m_strDBValueField.IsEmpty())
                value = records.GetCString(property.m_strDBValueField).GetString();
            property.AddListValue(label, value, ZRString(), false, false);
            records.MoveNext();
        }
        records.Close();
        database.Close();
    }
    catch (const CDaoException& e)
    {
        DebugMessage(m_bDebug, "CDaoException: %s",
                     e.m_pErrorInfo ? e.m_pErrorInfo->m_strDescription.GetString() : "");
    }
}

bool zr::DlgControlContainerCore::UpdatePropertyData(bool save)
{
    if (save)
        ExchangeControlData(true);
    std::vector<ZRDlgVisualProperty*> changed;
    for (ZRDlgVisualProperty* property : m_visualProperties)
    {
        bool differs = false;
        if (!property->UpdateData(save, differs, m_pProperties, m_pGlobals))
            return false;
        if (differs)
            changed.push_back(property);
    }
    if (save)
        for (ZRDlgVisualProperty* property : changed)
            property->HandleOnValueChanged(m_pProperties, m_pGlobals);
    else
        ExchangeControlData(false);
    return true;
}

void zr::DlgControlContainerCore::SetDefaultValues(bool updateControls, bool write)
{
    for (ZRDlgVisualProperty* property : m_visualProperties)
    {
        property->SetDefaultValue(m_pProperties, nullptr);
        if (write)
            property->WriteValue(m_pProperties, nullptr);
        if (updateControls)
            property->ShowValue();
    }
    if (updateControls)
        ExchangeControlData(false);
}

void zr::DlgControlContainerCore::InitializeControls()
{
    for (ZRDlgVisualProperty* property : m_visualProperties)
    {
        if (property->m_nID != 0 && property->GetControlWnd() == nullptr)
            property->m_pWindow = MakeControlWindow(*property);
        DlgControlWindow* window = property->GetControlWnd();
        if (window == nullptr)
            continue;
        const int kind = property->m_nKind;
        if (m_bReadOnly)
        {
            if (kind == ZRDlgVisualProperty::eEdit)
                window->SetReadOnly(true);
            else if (kind != ZRDlgVisualProperty::eText && kind != ZRDlgVisualProperty::ePicture &&
                     kind != ZRDlgVisualProperty::eColorButton &&
                     kind != ZRDlgVisualProperty::ePictureButton &&
                     kind != ZRDlgVisualProperty::eButton)
                window->Enable(false);
        }
        if (kind == ZRDlgVisualProperty::eComboBox || kind == ZRDlgVisualProperty::eComboBoxEdit)
            for (const ZRDlgVisualPropertyValue* value : property->m_listValues)
                window->AddItem(value->m_strLabel);
        if (kind == ZRDlgVisualProperty::ePicture && !property->m_strLabel.IsEmpty())
            window->SetImage(FitPicture(LoadResourceBitmap(property->m_strLabel, true,
                                                           property->m_bMirrorX,
                                                           property->m_bMirrorY)));
        if (!property->m_strTooltip.IsEmpty())
            window->SetToolTip(property->m_strTooltip);
    }
    if (m_bSetDefaults)
        for (ZRDlgVisualProperty* property : m_visualProperties)
            property->SetDefaultValue(m_pProperties, nullptr);
    UpdatePropertyData(false);
    for (ZRDlgVisualProperty* property : m_visualProperties)
        if (property->m_nKind == ZRDlgVisualProperty::eCheckBox && property->m_bHasValue &&
            property->GetControlWnd() != nullptr)
            property->GetControlWnd()->SetThreeState(false);
    UpdateControls();
}

void zr::DlgControlContainerCore::UpdateControls()
{
    UpdatePropertyData(true);
    for (ZRDlgVisualProperty* property : m_visualProperties)
    {
        if (!property->m_strEnable.IsEmpty())
            EnableControl(*property, EvaluateCondition(property->m_strEnable));
        if (!property->m_strVisible.IsEmpty())
            ShowControl(*property, EvaluateCondition(property->m_strVisible));
    }
    UpdatePropertyData(false);
}

namespace
{
// The property's window, its buddy's and, for a radio group, those of its further buttons.
template <class Apply>
void ForGroup(const std::vector<ZRDlgVisualProperty*>& properties, ZRDlgVisualProperty& property,
              Apply apply)
{
    if (zr::DlgControlWindow* window = property.GetControlWnd())
        apply(*window);
    if (property.m_pBuddy != nullptr && property.m_pBuddy->GetControlWnd() != nullptr)
        apply(*property.m_pBuddy->GetControlWnd());
    if (property.m_nKind != ZRDlgVisualProperty::eRadioButton)
        return;
    auto at = std::find(properties.begin(), properties.end(), &property);
    for (++at; at != properties.end() && (*at)->m_nKind == ZRDlgVisualProperty::eRadioItem; ++at)
        if ((*at)->GetControlWnd() != nullptr)
            apply(*(*at)->GetControlWnd());
}
} // namespace

void zr::DlgControlContainerCore::EnableControl(ZRDlgVisualProperty& property, bool enable)
{
    ForGroup(m_visualProperties, property,
             [enable](DlgControlWindow& window) { window.Enable(enable); });
}

void zr::DlgControlContainerCore::ShowControl(ZRDlgVisualProperty& property, bool show)
{
    ForGroup(m_visualProperties, property, [show](DlgControlWindow& window) { window.Show(show); });
}

bool zr::DlgControlContainerCore::EvaluateCondition(const ZRString& expression)
{
    if (m_bLuaMode)
    {
        ZREvaluationEngineLua lua;
        lua.GetLuaInterpreter()->SetCurrentObject(m_pCurrentObject);
        lua.LoadProperties(m_pProperties);
        lua.LoadGlobals(m_pGlobals);
        return lua.EvaluateBool(expression);
    }
    ZREvaluationEngine macro;
    if (m_pProperties != nullptr)
        macro.LoadProperties(m_pProperties);
    ZRString result;
    try
    {
        macro.Evaluate(expression, result, 0);
    }
    catch (const CException&)
    {
        return false;
    }
    return ZREvaluationEngine::ConvertToBool(result);
}

double zr::DlgControlContainerCore::EvaluateExpression(const ZRString& expression)
{
    if (m_bLuaMode)
    {
        ZREvaluationEngineLua lua;
        lua.GetLuaInterpreter()->SetCurrentObject(m_pCurrentObject);
        lua.LoadProperties(m_pProperties);
        lua.LoadGlobals(m_pGlobals);
        return lua.EvaluateDouble(expression);
    }
    ZREvaluationEngine macro;
    if (m_pProperties != nullptr)
        macro.LoadProperties(m_pProperties);
    ZRString result;
    try
    {
        macro.Evaluate(expression, result, 0);
    }
    catch (const CException&)
    {
        return 0.0;
    }
    return ZREvaluationEngine::ConvertToDouble(result);
}

void zr::DlgControlContainerCore::HandleButtonClick(UINT id)
{
    for (ZRDlgVisualProperty* property : m_visualProperties)
    {
        if (property->m_nID != id)
            continue;
        if (property->m_nKind == ZRDlgVisualProperty::ePictureButton)
            property->IncrementListPicture();
        else if (property->m_nKind == ZRDlgVisualProperty::eButton)
        {
            property->HandleOnClick(m_pProperties, m_pGlobals);
            UpdatePropertyData(false);
        }
    }
}

void zr::DlgControlContainerCore::HandleCommand(UINT id)
{
    HandleButtonClick(id);
    UpdateControls();
    CallAfterEventCode();
}

void zr::DlgControlContainerCore::CallAfterEventCode()
{
    if (!m_bLuaMode || m_strAfterEventCode.IsEmpty())
        return;
    ZREvaluationEngineLua lua;
    lua.GetLuaInterpreter()->SetCurrentObject(m_pCurrentObject);
    lua.SetGlobalFunctions(m_strGlobalFunctions);
    lua.SetErrorReporting(false);
    lua.LoadGlobals(m_pGlobals);
    lua.LoadProperties(m_pProperties);
    lua.ParseProgram(m_strAfterEventCode);
}

void zr::DlgControlContainerCore::ExchangeControlData(bool) {}

HBITMAP zr::DlgControlContainerCore::FitPicture(HBITMAP bitmap)
{
    return bitmap;
}

std::unique_ptr<zr::DlgControlWindow>
zr::DlgControlContainerCore::MakeControlWindow(ZRDlgVisualProperty&)
{
    return nullptr;
}

HBITMAP zr::DlgControlContainerCore::LoadResourceBitmap(const ZRString& name, bool remap,
                                                        bool mirrorX, bool mirrorY)
{
    ZRBitmapDIB bitmap;
    bool read = false;
    if (m_pResourceMap != nullptr)
    {
        const auto found = m_pResourceMap->find(name);
        if (found != m_pResourceMap->end() && found->second != nullptr &&
            found->second->GetType() == ZRVT_BLOB)
        {
            unsigned long length = 0;
            unsigned char* bytes = nullptr;
            if (found->second->GetValue(length, bytes) && bytes != nullptr && length > 0)
                read = bitmap.Read(unsigned(length), bytes, EPictureFileFormat(0));
        }
    }
    if (!read)
    {
        if (name.IsEmpty())
            return nullptr;
        const bool absolute = !ZRFileString(name).GetDrive().IsEmpty() || name[0] == '/' ||
                              name[0] == '\\';
        const ZRString path = absolute ? name : m_strResourcePath + "\\" + name;
        if (!IsAllowedFile(path))
        {
            DebugMessage(m_bDebug, "Picture file refused: %s", path.GetString());
            return nullptr;
        }
        read = CfxFileExists(path) && bitmap.Read(path);
    }
    if (!read)
        return nullptr;
    if (remap)
        RemapDialogColors(bitmap);
    if (mirrorX || mirrorY)
        bitmap.Mirror(mirrorY, mirrorX);
    return bitmap.DetachHBitmap();
}

void zr::DlgControlContainerCore::RemapDialogColors(ZRBitmapDIB& bitmap)
{
    if (!bitmap.BeginPixelAccess())
        return;
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const COLORREF light = GetSysColor(COLOR_3DLIGHT);
    for (int y = 0; y < bitmap.GetHeight(); ++y)
        for (int x = 0; x < bitmap.GetWidth(); ++x)
        {
            RGBQUAD* pixel = bitmap.GetPixels(x, y);
            if (pixel == nullptr)
                continue;
            COLORREF replacement = 0;
            if (pixel->rgbRed == 128 && pixel->rgbGreen == 128 && pixel->rgbBlue == 128)
                replacement = shadow;
            else if (pixel->rgbRed == 192 && pixel->rgbGreen == 192 && pixel->rgbBlue == 192)
                replacement = face;
            else if (pixel->rgbRed == 223 && pixel->rgbGreen == 223 && pixel->rgbBlue == 223)
                replacement = light;
            else
                continue;
            pixel->rgbRed = GetRValue(replacement);
            pixel->rgbGreen = GetGValue(replacement);
            pixel->rgbBlue = GetBValue(replacement);
            pixel->rgbReserved = 0;
        }
    bitmap.EndPixelAccess(true);
}

void zr::DlgControlContainerCore::DebugMessage(bool show, const char* format, ...)
{
    char text[2048];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (show)
        AfxMessageBox(text, MB_OK | MB_ICONERROR);
    ZRLogManager::Log(kLogSource, __LINE__, ZRLOG_ERROR, "%s", text);
}

ZRString zr::DlgControlContainerCore::GetDlgTitleFromXML(const ZRString& path)
{
    pugi::xml_document document;
    ZRString title;
    if (DlgXmlReader::ReadFile(path.GetString(), document) && GetDlgTitleFromXML(document, title))
        return title;
    return ZRFileString(path).GetFile();
}

bool zr::DlgControlContainerCore::GetDlgTitleFromXML(const pugi::xml_node& element,
                                                     ZRString& title)
{
    const pugi::xml_node dialog = DlgXmlReader::FindDialog(element);
    const char* name = dialog ? Attribute(dialog, "NAME") : nullptr;
    if (name == nullptr)
        return false;
    title = Converted(name);
    return true;
}

bool zr::DlgControlContainerCore::GetDlgResourcesFromXML(const pugi::xml_node& element,
                                                         std::vector<ZRString>& resources)
{
    const pugi::xml_node controls = DlgXmlReader::FindControls(element);
    if (!controls)
        return false;
    for (pugi::xml_node control = controls.first_child(); control;
         control = control.next_sibling())
    {
        if (!DlgXmlReader::NameIs(control, "CONTROL"))
            continue;
        const char* type = Attribute(control, "TYPE");
        if (type != nullptr && strcasecmp(type, "PICTURE") == 0 && control.first_child())
            resources.push_back(DlgXmlReader::ElementText(control, 1000).c_str());
        for (pugi::xml_node item = control.first_child(); item; item = item.next_sibling())
        {
            if (!DlgXmlReader::NameIs(item, "ITEM"))
                continue;
            for (pugi::xml_attribute a = item.first_attribute(); a; a = a.next_attribute())
                if (strcasecmp(a.name(), "PICTURE") == 0)
                    resources.push_back(Converted(a.value()));
        }
    }
    return true;
}

bool zr::DlgControlContainerCore::GetDlgPropertiesFromXML(const pugi::xml_node& element,
                                                          ZRPropertyColl& properties)
{
    const pugi::xml_node controls = DlgXmlReader::FindControls(element);
    bool ok = true;
    for (pugi::xml_node control = controls.first_child(); control;
         control = control.next_sibling())
    {
        if (!DlgXmlReader::NameIs(control, "CONTROL"))
            continue;
        auto read = [&control](const char* name, const char* fallback)
        {
            const char* value = Attribute(control, name);
            return value != nullptr ? Converted(value) : ZRString(fallback);
        };
        const ZRString name = read("PROPERTYNAME", "");
        const ZRString varType = read("VARTYPE", "DOUBLE");
        const ZRString defaultText = read("DEFAULT", "");
        const ZRString evalDefault = read("EVALDEFAULT", "");
        const ZRString evalValue = read("EVALVALUE", "");
        if (name.IsEmpty())
            continue;
        if (!defaultText.IsEmpty() && !evalDefault.IsEmpty())
            DebugMessage(true, "DEFAULT and EVALDEFAULT can not be set together on Property: %s!",
                         name.GetString());
        if (!evalValue.IsEmpty() && (!defaultText.IsEmpty() || !evalDefault.IsEmpty()))
            DebugMessage(true,
                         "if EVALVALUE is set, the control cannot have a DEFAULT and "
                         "EVALDEFAULT! Property: %s!",
                         name.GetString());
        if (properties.HasProperty(name))
            continue;
        const ZRString value = !evalDefault.IsEmpty() ? MacroText(evalDefault, properties)
                               : !evalValue.IsEmpty() ? MacroText(evalValue, properties)
                                                      : defaultText;
        ok = properties.Add(name, MakeProperty(varType, value), false, true) && ok;
    }
    return ok;
}

bool zr::DlgControlContainerCore::GetDlgConstantsFromXML(const pugi::xml_node& element,
                                                         ZRPropertyColl& constants)
{
    const pugi::xml_node list = DlgXmlReader::FindConstants(element);
    bool ok = true;
    for (pugi::xml_node constant = list.first_child(); constant;
         constant = constant.next_sibling())
    {
        if (!DlgXmlReader::NameIs(constant, "PROPERTY"))
            continue;
        auto read = [&constant](const char* name)
        {
            const char* value = Attribute(constant, name);
            return value != nullptr ? Converted(value) : ZRString();
        };
        const ZRString name = read("NAME");
        const ZRString varType = read("VARTYPE");
        const ZRString valueText = read("VALUE");
        const ZRString evalValue = read("EVALVALUE");
        if (!valueText.IsEmpty() && !evalValue.IsEmpty())
            DebugMessage(true, "VALUE and EVALVALUE cannot be set together on property %s",
                         name.GetString());
        if (name.IsEmpty())
            continue;
        const ZRString value = !evalValue.IsEmpty() ? MacroText(evalValue, constants) : valueText;
        constants.Delete(name);
        ok = constants.Add(name, MakeProperty(varType, value), false, true) && ok;
    }
    return ok;
}

ZRString& zr::DlgControlContainerCore::ConvertHTMLCharacters(ZRString& text)
{
    text = DlgXmlReader::ConvertHTMLCharacters(text.GetString()).c_str();
    return text;
}

bool zr::DlgControlContainerCore::SetRect(const char* text, CRect& rect)
{
    return DlgXmlReader::Rect(text, rect);
}

bool zr::DlgControlContainerCore::SetPos(const char* text, CRect& rect)
{
    return DlgXmlReader::Pos(text, rect);
}

bool zr::DlgControlContainerCore::SetWidth(const char* text, CRect& rect)
{
    return DlgXmlReader::Width(text, rect);
}

bool zr::DlgControlContainerCore::SetHeight(const char* text, CRect& rect)
{
    return DlgXmlReader::Height(text, rect);
}

bool zr::DlgControlContainerCore::SetColor(const char* text, COLORREF& color)
{
    uint32_t value = 0;
    const bool complete = DlgXmlReader::Color(text, value);
    color = COLORREF(value);
    return complete;
}
