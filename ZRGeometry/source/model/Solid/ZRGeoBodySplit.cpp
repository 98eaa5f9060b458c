// The plane split of a body: the road chosen by its flags, on a copy in world coordinates.
#include "ZRGeoBody.h"

#include "ZRModmat.h"
#include "ZRPlane.h"
#include "aBDYOPSPLIT.h"

#include <memory>

bool ZRGeoBody::Split(const ZRPlane& plane, ZRGeoBase*& first, ZRGeoBase*& second, int,
                      const ZRModmat& m)
{
    aBDYOPSPLIT context;
    std::unique_ptr<ZRGeoBody> q(new ZRGeoBody(static_cast<ZREntity*>(nullptr), this));
    q->m_flags = m_flags;
    q->XForm(m, true);
    ZRGeoBody* positive = nullptr;
    ZRGeoBody* negative = nullptr;
    bool result = true;
    if (IsBroken() || (IsTwoSided() && !IsLamina()))
    {
        aBDYOPSPLIT::clipOpenBody(q.get(), &negative, plane, 1);
        aBDYOPSPLIT::clipOpenBody(q.get(), &positive, plane, -1);
        for (ZRGeoBody* part : {positive, negative})
        {
            part->m_flags.set(FlagBroken, IsBroken());
            part->m_flags.set(FlagTwoSided, IsTwoSided());
        }
    }
    else
        result = context.split(q.get(), &positive, &negative, plane);
    if (!result)
        return false;
    const ZRModmat inverse(!m);
    for (ZRGeoBody* part : {positive, negative})
        if (part)
        {
            part->XForm(inverse, true);
            part->SetGenerated(false);
            part->Update();
        }
    first = positive;
    second = negative;
    return true;
}
