// Two object classes that only this test plug-in declares: one that names itself on the ribbon
// and one that leaves its label to the class name.
#include "ZRObject.h"

class ZRLabelledTestObject : public ZRObject
{
    DECLARE_SERIAL(ZRLabelledTestObject)

public:
    bool GetIntelligenceIcon(CBitmap& bitmap, ZRString& text, bool& flag, bool large) override
    {
        text = "Own label";
        return true;
    }
};

IMPLEMENT_SERIAL(ZRLabelledTestObject, ZRObject, VERSIONABLE_SCHEMA | 1)

class ZRUnnamedTestObject : public ZRObject
{
    DECLARE_SERIAL(ZRUnnamedTestObject)
};

IMPLEMENT_SERIAL(ZRUnnamedTestObject, ZRObject, VERSIONABLE_SCHEMA | 1)
