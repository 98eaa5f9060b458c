// DlgControlContainerCore, everything of a dialog built from an XML description that needs no
// window: reading the description, its visual properties, the bound collections, conditions,
// expressions, event code, database lists and pictures.
#pragma once

#include "CRect.h"
#include "GdiObjects.h"
#include "GdiTypes.h"
#include "ZRString.h"
#include "ZRUIMSExport.h"

#include <map>
#include <memory>
#include <vector>

class CObject;
class ZRBitmapDIB;
class ZRDlgVisualProperty;
class ZRProperty;
class ZRPropertyColl;

namespace pugi
{
class xml_node;
}

namespace zr
{
class DlgControlWindow;

// Names of the resource map, compared as _stricmp does.
struct DlgNameLess
{
    bool operator()(const ZRString& a, const ZRString& b) const;
};
// Bitmap files by name, as BLOB properties.
using DlgResourceMap = std::map<ZRString, ZRProperty*, DlgNameLess>;

// The window class (ZRDlgControlContainer) derives from this and from the run-time dialog;
// the operations below marked as the window side's are answered there. Everything runs on the
// user-interface thread.
//
// Files that descriptions name (DBFILE, pictures) are opened only when they lie in the
// description's folder (the resource folder) or below the installation folder; a database is
// opened read-only and queried with one SELECT statement.
class ZRUIMS_API DlgControlContainerCore
{
public:
    DlgControlContainerCore(ZRPropertyColl* properties, bool readOnly, bool luaMode,
                            const ZRString& globalFunctions, const ZRString& afterEventCode,
                            ZRPropertyColl* globals, CObject* currentObject);
    virtual ~DlgControlContainerCore();
    DlgControlContainerCore(const DlgControlContainerCore&) = delete;
    DlgControlContainerCore& operator=(const DlgControlContainerCore&) = delete;

    // Builds the controls of the description file: the title is the file name unless the
    // dialog names one; messages about the description show in a box only with the setting
    // "DebugForms". A missing or unreadable file gives no controls. Always true.
    bool CreateDialogFromXML(const ZRString& path, bool setDefaults);
    // Builds the controls of the description below the element. Always true.
    bool CreateDialogFromXML(const pugi::xml_node& element, bool debug, bool setDefaults);

    const ZRString& GetDlgTitle() const { return m_strTitle; }
    const ZRString& GetXMLFileName() const { return m_strXMLFile; }
    ZRPropertyColl* GetPropertyColl() const { return m_pProperties; }
    ZRPropertyColl* GetGlobalColl() const { return m_pGlobals; }
    void SetResourcePath(const ZRString& folder) { m_strResourcePath = folder; }
    const ZRString& GetResourcePath() const { return m_strResourcePath; }
    void SetResourceMap(const DlgResourceMap* map) { m_pResourceMap = map; }
    void SetMultiSelect(bool on) { m_bMultiSelect = on; }
    bool IsMultiSelect() const { return m_bMultiSelect; }
    bool IsReadOnly() const { return m_bReadOnly; }
    bool IsLuaMode() const { return m_bLuaMode; }
    bool IsSetDefaults() const { return m_bSetDefaults; }
    const std::vector<ZRString>& GetPropertyNames() const { return m_propertyNames; }
    const std::vector<ZRDlgVisualProperty*>& GetVisualProperties() const
    {
        return m_visualProperties;
    }

    // Moves the values between controls and collections; false (and no change scripts) when a
    // value failed its test while saving.
    bool UpdatePropertyData(bool save);
    // Applies every default to the properties; write also stores them, updateControls also
    // shows them.
    void SetDefaultValues(bool updateControls, bool write);

    // What the dialog does once its controls exist: gives each control its window
    // (MakeControlWindow), applies read-only, fills the lists, shows pictures and tooltips,
    // applies the defaults when asked, shows the values and applies the conditions.
    void InitializeControls();
    // A command of a control that the dialog itself did not handle (a click, a choice ending in
    // a list, an edit field losing the focus): HandleButtonClick, UpdateControls and the
    // after-event code.
    void HandleCommand(UINT id);

    // Takes the values, applies ENABLE and VISIBLE, shows the values again.
    virtual void UpdateControls();
    // A condition or a number in the dialog's language (Lua or the macro language).
    virtual bool EvaluateCondition(const ZRString& expression);
    virtual double EvaluateExpression(const ZRString& expression);
    // A click on a picture button moves to its next picture; a BUTTON runs its ONCLICK.
    virtual void HandleButtonClick(UINT id);
    // Runs the after-event code (Lua mode only); the collections are not read back.
    virtual void CallAfterEventCode();

    // The bitmap of a picture name (resource map, else a file of the resource folder), or null;
    // the caller owns it.
    HBITMAP LoadResourceBitmap(const ZRString& name, bool remap, bool mirrorX, bool mirrorY);
    // Pixels of 128,128,128, 192,192,192 and 223,223,223 become the system's button shadow,
    // face and 3D light colours with alpha 0.
    static void RemapDialogColors(ZRBitmapDIB& bitmap);
    // Logs the text at level 1 (source "source\Afx\DynDialogCtrlContainer") and shows it in a
    // box when show is set.
    static void DebugMessage(bool show, const char* format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 2, 3)))
#endif
        ;

    // Readers of descriptions (all answer "not found" for a missing part and never throw).
    static ZRString GetDlgTitleFromXML(const ZRString& path);
    static bool GetDlgTitleFromXML(const pugi::xml_node& element, ZRString& title);
    static bool GetDlgResourcesFromXML(const pugi::xml_node& element,
                                       std::vector<ZRString>& resources);
    static bool GetDlgPropertiesFromXML(const pugi::xml_node& element, ZRPropertyColl& properties);
    static bool GetDlgConstantsFromXML(const pugi::xml_node& element, ZRPropertyColl& constants);
    static ZRString& ConvertHTMLCharacters(ZRString& text);
    static bool SetRect(const char* text, CRect& rect);
    static bool SetPos(const char* text, CRect& rect);
    static bool SetWidth(const char* text, CRect& rect);
    static bool SetHeight(const char* text, CRect& rect);
    static bool SetColor(const char* text, COLORREF& color);

    // The window side: places a control the dialog creates, or one of the template that a
    // control object drives; returns its id (id 0: the next of the process-wide counter).
    virtual UINT AddDlgControl(LPCTSTR className, LPCTSTR caption, DWORD style, DWORD exStyle,
                               const RECT* rect, bool column, void* dataMember, UINT id) = 0;
    virtual UINT AddSubclassedDlgControl(LPCTSTR className, LPCTSTR caption, DWORD style,
                                         DWORD exStyle, const RECT* rect, bool column,
                                         void* dataMember, UINT id) = 0;
    // The window side: the control object that drives a subclassed control of the property
    // (numeric field, colour button, push button); it is the data member of the control.
    virtual void* CreateControlObject(ZRDlgVisualProperty& property) = 0;
    // The window side: the window of a control that has an id (null: none).
    virtual std::unique_ptr<DlgControlWindow> MakeControlWindow(ZRDlgVisualProperty& property);
    // The window side: the dialog's data exchange of the plain controls (save: controls to
    // members).
    virtual void ExchangeControlData(bool save);
    // The window side: enables or shows a control with its buddy (and a radio group's buttons).
    virtual void EnableControl(ZRDlgVisualProperty& property, bool enable);
    virtual void ShowControl(ZRDlgVisualProperty& property, bool show);
    // The window side: a picture scaled to the dialog's units (the caller owns the result; the
    // bitmap given is used up).
    virtual HBITMAP FitPicture(HBITMAP bitmap);

    // Whether a path (as stored) lies in the resource folder or below the installation folder.
    bool IsAllowedFile(const ZRString& path) const;
    // The installation folder (setting "Path" under "Common\Installation", else the program's).
    static ZRString InstallationFolder();

protected:
    // The label made in front of an edit field, linked with it; null for other controls.
    ZRDlgVisualProperty* CreateBuddyProperty(ZRDlgVisualProperty* property);
    // Appends the property to the visual properties and creates its control.
    void AddProperty(ZRDlgVisualProperty* property, bool withControl);
    // Appends the rows of the property's database query to its list values.
    void FillDatabaseList(ZRDlgVisualProperty& property);
    ZRDlgVisualProperty* NewProperty(int kind);
    // Makes the visual properties of one CONTROL element and adds their controls.
    void ReadControl(const pugi::xml_node& control);
    // The DEFAULT, EVALDEFAULT and EVALVALUE conflicts, as debug messages.
    void CheckDefaults(const ZRDlgVisualProperty& property) const;

    ZRPropertyColl* m_pProperties;
    ZRPropertyColl* m_pGlobals;
    ZRString m_strXMLFile;
    ZRString m_strResourcePath;
    ZRString m_strTitle;
    std::vector<ZRString> m_propertyNames;
    bool m_bReadOnly;
    bool m_bDebug = false;
    bool m_bSetDefaults = false;
    const DlgResourceMap* m_pResourceMap = nullptr;
    bool m_bMultiSelect = false;
    bool m_bLuaMode;
    ZRString m_strGlobalFunctions;
    ZRString m_strAfterEventCode;
    CObject* m_pCurrentObject;
    std::vector<ZRDlgVisualProperty*> m_visualProperties;
};
} // namespace zr
