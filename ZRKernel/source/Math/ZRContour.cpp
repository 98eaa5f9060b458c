// The contour: an ordered ring of knots that it owns.
#include "ZRContour.h"

#include "ZRKnot.h"

ZRContour::ZRContour() = default;

ZRContour::ZRContour(const ZRContour* src)
{
    if (src)
        src->DupChildren(this);
}

ZRContour::ZRContour(const ZRContour& src)
{
    src.DupChildren(this);
}

ZRContour& ZRContour::operator=(const ZRContour& src)
{
    // Sharing the source's knots would destroy them twice; the copy gets its own.
    if (this != &src)
    {
        DelChildren();
        src.DupChildren(this);
    }
    return *this;
}

ZRContour::~ZRContour()
{
    DelChildren();
}

void ZRContour::XForm(const ZRModmat2D& m)
{
    for (ZRKnot* k = first; k; k = k->next)
        k->XForm(m);
}

void ZRContour::XForm(const ZRModmat& m)
{
    for (ZRKnot* k = first; k; k = k->next)
        k->XForm(m);
}

unsigned short ZRContour::NumChildren() const
{
    unsigned short n = 0;
    for (ZRKnot* k = first; k; k = k->next)
        ++n;
    return n;
}

ZRKnot* ZRContour::NthKnot(unsigned short n) const
{
    const short index = static_cast<short>(n);
    if (index < 0)
        return nullptr;
    ZRKnot* k = first;
    for (short i = 0; k && i < index; ++i)
        k = k->next;
    return k;
}

void ZRContour::RelinkChildren(ZRContour* c)
{
    if (!c || c == this)
        return;
    while (first)
        first->Relink(c, nullptr);
}

void ZRContour::DelChildren()
{
    while (first)
        delete first;
}

void ZRContour::DupChildren(ZRContour* c) const
{
    // Walks to the knot that was last when the call began, so duplicating into itself ends.
    ZRKnot* end = last;
    for (ZRKnot* k = first; k; k = k->next)
    {
        k->Duplicate(c);
        if (k == end)
            break;
    }
}

bool ZRContour::Link(ZRKnot* k, ZRKnot* before)
{
    if (k->next || k->prev || (k->owner && k->owner->first == k))
        return false;
    if (before)
    {
        k->prev = before->prev;
        k->next = before;
        if (before->prev)
            before->prev->next = k;
        else
            first = k;
        before->prev = k;
    }
    else
    {
        k->prev = last;
        k->next = nullptr;
        if (last)
            last->next = k;
        else
            first = k;
        last = k;
    }
    k->owner = this;
    ++count;
    return true;
}

void ZRContour::Unlink(ZRKnot* k)
{
    if (k->prev)
        k->prev->next = k->next;
    else
        first = k->next;
    if (k->next)
        k->next->prev = k->prev;
    else
        last = k->prev;
    k->next = nullptr;
    k->prev = nullptr;
    --count;
}
