// A class that only this test plug-in declares; the tests create it by library and class name.
#include "ZREntity.h"

class ZRTestPluginObject : public ZREntity
{
    DECLARE_SERIAL(ZRTestPluginObject)
};

IMPLEMENT_SERIAL(ZRTestPluginObject, ZREntity, VERSIONABLE_SCHEMA | 1)
