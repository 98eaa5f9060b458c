// A class that only this test plug-in declares; the tests create it by library and class name.
// The plug-in also keeps what it saw of the kernel's globals while its own static objects were
// made, so the tests can tell that the kernel had started by then.
#include "ZRColor.h"
#include "ZREntity.h"
#include "ZRException.h"

class ZRTestPluginObject : public ZREntity
{
    DECLARE_SERIAL(ZRTestPluginObject)
};

IMPLEMENT_SERIAL(ZRTestPluginObject, ZREntity, VERSIONABLE_SCHEMA | 1)

namespace
{
struct SeenAtLoad
{
    // Two unrelated roots count as one kind only while their codes are both still unset.
    bool codesDrawn = !CTX.IsKindOf(&CTX_TEST) && !CTX_TEST.IsKindOf(&CTX);
    unsigned long objectSelected = ZRColorValues::m_ObjectSelected.RGBQuad();
    unsigned long edgeOnEdge = ZRColorValues::m_EdgeOnEdge.RGBQuad();
};

const SeenAtLoad g_seenAtLoad;
} // namespace

// What the plug-in saw at load: whether the error contexts had their codes, and two of the
// display colours in use as RGBQuad words.
extern "C" __attribute__((visibility("default"))) void
ZRTestPluginSeenAtLoad(bool* codesDrawn, unsigned long* objectSelected, unsigned long* edgeOnEdge)
{
    *codesDrawn = g_seenAtLoad.codesDrawn;
    *objectSelected = g_seenAtLoad.objectSelected;
    *edgeOnEdge = g_seenAtLoad.edgeOnEdge;
}
