// The overlay base's defaults.
#include "ZRDrawBase.h"

ZRDrawBase::~ZRDrawBase() = default;

bool ZRDrawBase::Show(ZRViewInfo*)
{
    return true;
}
