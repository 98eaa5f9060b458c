// libFuzzer target of dialog descriptions: arbitrary bytes are decoded, parsed within the
// reader's bounds, read by the static readers and built into a dialog without windows whose
// values are then moved both ways.
#include "AfxMessageBox.h"
#include "DlgControlContainerCore.h"
#include "DlgXmlReader.h"
#include "ZRDynDialogLayout.h"
#include "ZRPropertyColl.h"

#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace
{
class FuzzContainer : public zr::DlgControlContainerCore
{
public:
    explicit FuzzContainer(ZRPropertyColl* properties)
        : DlgControlContainerCore(properties, false, false, ZRString(), ZRString(), properties,
                                  nullptr)
    {
    }
    UINT AddDlgControl(LPCTSTR className, LPCTSTR caption, DWORD style, DWORD exStyle,
                       const RECT* rect, bool column, void* data, UINT id) override
    {
        return m_layout.Add(className, -1, caption, style, exStyle, rect, column, data, id, false);
    }
    UINT AddSubclassedDlgControl(LPCTSTR className, LPCTSTR caption, DWORD style, DWORD exStyle,
                                 const RECT* rect, bool column, void* data, UINT id) override
    {
        return m_layout.Add(className, -1, caption, style, exStyle, rect, column, data, id, true);
    }
    void* CreateControlObject(ZRDlgVisualProperty&) override { return nullptr; }

    ZRDynDialogLayout m_layout;
};

int DropBox(const char*, UINT)
{
    return IDOK;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    zr::SetMessageBoxHandler(&DropBox);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text =
        zr::DlgXmlReader::DecodeText(reinterpret_cast<const char*>(data), size);
    pugi::xml_document document;
    zr::DlgXmlReader::Parse(text, document);

    ZRString title;
    zr::DlgControlContainerCore::GetDlgTitleFromXML(document, title);
    std::vector<ZRString> resources;
    zr::DlgControlContainerCore::GetDlgResourcesFromXML(document, resources);
    ZRPropertyColl properties;
    zr::DlgControlContainerCore::GetDlgPropertiesFromXML(document, properties);

    FuzzContainer dialog(&properties);
    dialog.CreateDialogFromXML(document, false, true);
    dialog.InitializeControls();
    dialog.UpdatePropertyData(true);
    dialog.SetDefaultValues(true, true);
    return 0;
}
