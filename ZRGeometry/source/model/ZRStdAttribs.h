// ZRStdAttribs, the "Standard" property collection of an object's identity and catalogue data
// that geometry entities share by reference count.
#pragma once

#include "OleTypes.h"
#include "ZRCube.h"
#include "ZRGeometryExport.h"
#include "ZRPropertyColl.h"

class ZRColor;

// Twelve fixed texts and the original extents, plus optional typed properties kept in the
// collection itself. The record never copies itself on write: a setter called directly changes
// every holder; entities make a private copy before they call one.
class ZRGEOMETRY_API ZRStdAttribs : public ZRPropertyColl
{
    DECLARE_SERIAL(ZRStdAttribs)

public:
    // The settings key of the object-save preview whose angles and render mode are the
    // defaults of the automatic texture mapping.
    static constexpr const char* ViewSettingsKey = "Velmora\\Settings\\Browsers\\ObjectSave\\View";

    // Count 0, ClassName "ZRObject", every other text empty, the empty original extents.
    ZRStdAttribs();
    explicit ZRStdAttribs(const ZRString& name);
    // Defaults, then assignment (the count stays 0).
    ZRStdAttribs(const ZRStdAttribs& other);
    ~ZRStdAttribs() override;
    // Texts, original extents and properties; the reference count is kept.
    ZRStdAttribs& operator=(const ZRStdAttribs& other);
    ZRStdAttribs* Duplicate() const override;

    // Count 0 and ClassName "ZRObject".
    void Init();

    using ZRPropertyColl::Serialize;
    // The twelve texts in field order, the original extents (read only when the record's
    // schema, taken from the archive, is above 2 or unknown), then the collection's own record.
    void Serialize(ZRArchive& archive, ZRIOStream& stream) override;
    // Both answer the new count; the holder that brings it to 0 or less deletes the record.
    int AddRef() { return ++m_nRefCount; }
    int Release() { return --m_nRefCount; }
    int RefCount() const { return m_nRefCount; }

    const ZRString& Name() const { return m_strName; }
    const ZRString& DeclText() const { return m_strDeclText; }
    const ZRString& ExplText() const { return m_strExplText; }
    const ZRString& DllName() const { return m_strDllName; }
    const ZRString& ClassName() const { return m_strClassName; }
    const ZRString& CatalogName() const { return m_strCatalogName; }
    const ZRString& CatalogFileName() const { return m_strCatalogFileName; }
    const ZRString& IconFileName() const { return m_strIconFileName; }
    const ZRString& HelpFileName() const { return m_strHelpFileName; }
    const ZRString& Key() const { return m_strKey; }
    const ZRString& FamilyName() const { return m_strFamilyName; }
    const ZRString& FamilyIndexName() const { return m_strFamilyIndexName; }
    void SetName(const ZRString& v) { m_strName = v; }
    void SetDeclText(const ZRString& v) { m_strDeclText = v; }
    void SetExplText(const ZRString& v) { m_strExplText = v; }
    void SetDllName(const ZRString& v) { m_strDllName = v; }
    void SetClassName(const ZRString& v) { m_strClassName = v; }
    void SetCatalogName(const ZRString& v) { m_strCatalogName = v; }
    void SetCatalogFileName(const ZRString& v) { m_strCatalogFileName = v; }
    void SetIconFileName(const ZRString& v) { m_strIconFileName = v; }
    void SetHelpFileName(const ZRString& v) { m_strHelpFileName = v; }
    void SetKey(const ZRString& v) { m_strKey = v; }
    void SetFamilyName(const ZRString& v) { m_strFamilyName = v; }
    void SetFamilyIndexName(const ZRString& v) { m_strFamilyIndexName = v; }
    const ZRCube& ExtentsOriginal() const { return m_cExtentsOriginal; }
    void SetExtentsOriginal(const ZRCube& box) { m_cExtentsOriginal = box; }

    // Optional properties; the getters give the documented value when the key is absent.
    ZRString FamilyGroup() const;
    ZRString ManufacturerName() const;
    ZRString ArticleNo() const;
    ZRString CountFlags() const;
    ZRString Layer() const;
    // 1.0 when absent.
    float LineWidth() const;
    // The foreground colour when absent.
    ZRColor LineColor() const;
    // The stored angle, else the setting ("x-angle" -70, "z-angle" 30, written back when
    // missing); above 180 one turn is taken off.
    double AutoBitmapXAngle() const;
    double AutoBitmapZAngle() const;
    // The stored mode, else the setting "RenderMode" (0, written back when missing).
    int AutoBitmapMode() const;
    void SetFamilyGroup(const ZRString& v);
    void SetManufacturerName(const ZRString& v);
    void SetArticleNo(const ZRString& v);
    void SetCountFlags(const ZRString& v);
    void SetLayer(const ZRString& v);
    void SetLineWidth(float width);
    void SetLineColor(const ZRColor& colour);
    void SetAutoBitmapXAngle(double angle);
    void SetAutoBitmapZAngle(double angle);
    void SetAutoBitmapMode(int mode);

    // Stores a new time-based identifier under "UUID" (16 bytes in the GUID layout: Data1,
    // Data2, Data3 little-endian, then Data4); false only when the system cannot make one.
    bool GenUUID();
    // The stored identifier, all zero when there is none.
    GUID GetUUID() const;
    bool HasUUID() const;
    void ClearUUID();

private:
    int m_nRefCount = 0;
    ZRString m_strName;
    ZRString m_strDeclText;
    ZRString m_strExplText;
    ZRString m_strDllName;
    ZRString m_strClassName;
    ZRString m_strCatalogName;
    ZRString m_strCatalogFileName;
    ZRString m_strIconFileName;
    ZRString m_strHelpFileName;
    ZRString m_strKey;
    ZRString m_strFamilyName;
    ZRString m_strFamilyIndexName;
    ZRCube m_cExtentsOriginal;
};
