// The overlay base's defaults.
#include "ZRDrawBase.h"

#include <algorithm>

ZRDrawBase::~ZRDrawBase() = default;

bool ZRDrawBase::Show(ZRViewInfo*)
{
    return true;
}

void zr::AddDrawObject(std::list<ZRDrawBase*>& list, ZRDrawBase* draw)
{
    if (draw == nullptr)
        return;
    list.remove(draw);
    list.push_back(draw);
}

void zr::RemoveDrawObject(std::list<ZRDrawBase*>& list, ZRDrawBase*& draw)
{
    if (draw == nullptr)
        return;
    list.remove(draw);
    if (draw->IsManaged())
    {
        delete draw;
        draw = nullptr;
    }
}

bool zr::HasDrawObject(const std::list<ZRDrawBase*>& list, const ZRDrawBase* draw)
{
    return std::find(list.begin(), list.end(), draw) != list.end();
}
