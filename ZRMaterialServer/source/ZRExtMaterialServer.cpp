// The lookups of ZRExtMaterialServer that a server without catalogues answers.
#include "ZRExtMaterialServer.h"

ZRExtMaterialServer::~ZRExtMaterialServer() = default;

bool ZRExtMaterialServer::GetMaterial(ZRMaterial** material, const ZRString&, bool, bool)
{
    if (material)
        *material = nullptr;
    return false;
}

void ZRExtMaterialServer::DeleteMaterial(ZRMaterial*) {}

int ZRExtMaterialServer::GetParFileRootCount() const
{
    return 0;
}

ZRString ZRExtMaterialServer::GetParFileRootDir(int) const
{
    return ZRString();
}

ZRString ZRExtMaterialServer::GetParFileRootName(int) const
{
    return ZRString();
}
