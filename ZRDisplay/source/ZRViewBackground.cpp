// Storing the view background in property collections and document streams.
#include "ZRViewBackground.h"

#include "ZRArchive.h"
#include "ZRIOStream.h"
#include "ZRPropertyColl.h"

void ZRViewBackground::SaveToPropColl(ZRPropertyColl& coll) const
{
    coll.Add("BGEnable", m_bEnabled);
    coll.Add("BGMaterial", m_strMaterial);
    coll.Add("BGAVCol", m_cColor);
    coll.Add("BGPosX", m_dX);
    coll.Add("BGPosY", m_dY);
    coll.Add("BGScale", m_dScale);
}

void ZRViewBackground::ReadFromPropColl(const ZRPropertyColl& coll, int)
{
    coll.Get("BGEnable", m_bEnabled);
    coll.Get("BGMaterial", m_strMaterial);
    coll.Get("BGAVCol", m_cColor);
    coll.Get("BGPosX", m_dX);
    coll.Get("BGPosY", m_dY);
    coll.Get("BGScale", m_dScale);
}

void ZRViewBackground::Serialize(ZRArchive& archive, ZRIOStream& stream)
{
    if (archive.IsLoading())
        stream >> m_bEnabled >> m_strMaterial >> m_cColor >> m_dX >> m_dY >> m_dScale;
    else
        stream << m_bEnabled << m_strMaterial << m_cColor << m_dX << m_dY << m_dScale;
}
