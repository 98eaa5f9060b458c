// ZRMaterialInfoEx: the record behind one listed material, which follows the material's life.
#pragma once

#include "ZRColor.h"
#include "ZRMaterialBrowserExport.h"
#include "ZRObserver.h"
#include "ZRString.h"

class ZRMaterial;

// Holds one counted reference on its material while it observes it; when the material is
// destroyed first the record stays valid with a null material.
class ZRMATERIALBROWSER_API ZRMaterialInfoEx : public ZRObserver
{
public:
    // With a material: one reference is added and the record observes it (state 1).
    ZRMaterialInfoEx(ZRMaterial* material, const ZRColor& colour, const ZRString& listKey,
                     const ZRString& materialName);
    // The copy takes its own reference and observes the material itself.
    ZRMaterialInfoEx(const ZRMaterialInfoEx& other);
    ZRMaterialInfoEx& operator=(const ZRMaterialInfoEx& other);
    // Stops observing and gives the reference back.
    virtual ~ZRMaterialInfoEx();

    // Code 0 (the material goes away) forgets the material; always true.
    bool OnNotifyObserver(EObserverCode code, ZRObserverSubject* subject) override;

    ZRMaterial* GetMaterial() const { return m_pMaterial; }
    // Takes a reference on the new material before giving up the previous one, so that
    // setting the record's own material never frees it; null allowed.
    void SetMaterial(ZRMaterial* material);

    int m_nState;
    ZRColor m_cColor;
    // The name as the scene objects carry it.
    ZRString m_strMaterialName;
    // The entry's key in its list: the compacted material name, or for a plain colour the
    // name made from name and colour.
    ZRString m_strListKey;

private:
    ZRMaterial* m_pMaterial = nullptr;
};
