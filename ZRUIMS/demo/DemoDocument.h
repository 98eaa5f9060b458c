// DemoDocument: the document of the user-interface demo, whose display is the demo's own.
#pragma once

#include "ZRBaseDocument.h"

namespace zrdemo
{
class DemoDocument : public ZRBaseDocument
{
public:
    explicit DemoDocument(ZRDisplayInterface* display) : m_pDisplay(display) {}
    ZRDisplayInterface* DisplayInterface() override { return m_pDisplay; }

private:
    ZRDisplayInterface* m_pDisplay;
};
} // namespace zrdemo
