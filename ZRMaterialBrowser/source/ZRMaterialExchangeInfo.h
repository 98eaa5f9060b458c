// ZRMaterialExchangeInfo: one line of a table that replaces a material and colour by another.
#pragma once

#include "CObject.h"
#include "ZRColor.h"
#include "ZRMaterialBrowserExport.h"
#include "ZRString.h"

class ZRMATERIALBROWSER_API ZRMaterialExchangeInfo : public CObject
{
public:
    // Empty names, white colours.
    ZRMaterialExchangeInfo() = default;
    ZRMaterialExchangeInfo(const ZRString& oldName, const ZRColor& oldColour,
                           const ZRString& newName, const ZRColor& newColour)
        : m_strOldMaterial(oldName), m_strNewMaterial(newName), m_cOldColor(oldColour),
          m_cNewColor(newColour)
    {
    }
    ZRMaterialExchangeInfo(const ZRMaterialExchangeInfo&) = default;
    ZRMaterialExchangeInfo& operator=(const ZRMaterialExchangeInfo&) = default;
    ~ZRMaterialExchangeInfo() override = default;

    ZRString m_strOldMaterial;
    ZRString m_strNewMaterial;
    ZRColor m_cOldColor;
    ZRColor m_cNewColor;
};
