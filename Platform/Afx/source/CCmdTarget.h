// CCmdTarget: the framework's base of every object that receives messages and commands.
#pragma once

#include "CObject.h"

// The common base of windows, threads and the application. It carries no state of its own
// yet; message maps and command routing are added on top of it where windows need them.
class PLATFORM_AFX_API CCmdTarget : public CObject
{
    DECLARE_DYNAMIC(CCmdTarget)

public:
    CCmdTarget();
    ~CCmdTarget() override;
};
