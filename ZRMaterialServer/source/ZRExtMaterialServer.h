// ZRExtMaterialServer as far as the material itself calls it: the lookup by name that repairs
// moved pictures, the deletion of a released material, and the catalogue roots.
#pragma once

#include "ZRMaterialServerExport.h"
#include "ZRString.h"

class ZRMaterial;

// The lookups answer "nothing" here; the server with its cache and catalogue index overrides
// them.
class ZRMATERIALSERVER_API ZRExtMaterialServer
{
public:
    ZRExtMaterialServer() = default;
    virtual ~ZRExtMaterialServer();

    // The material of that name with one new reference for the caller (bitmaps loaded as
    // asked); false when there is none.
    virtual bool GetMaterial(ZRMaterial** material, const ZRString& name, bool loadTexture,
                             bool loadPreview);
    // Deletes the material when the server's cache holds it.
    virtual void DeleteMaterial(ZRMaterial* material);
    // The catalogue roots of the index: count, path and display name.
    virtual int GetParFileRootCount() const;
    virtual ZRString GetParFileRootDir(int index) const;
    virtual ZRString GetParFileRootName(int index) const;
};
