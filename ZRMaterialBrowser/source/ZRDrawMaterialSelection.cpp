// The material selection overlay: its own list of objects drawn by the highlight.
#include "ZRDrawMaterialSelection.h"

#include "ZRColor.h"

ZRDrawMaterialSelection::ZRDrawMaterialSelection()
    : ZRDrawHighlightObject(nullptr, false, false, false)
{
    SetHightlightColor(ZRColorValues::m_ObjectHover);
    m_pSelList = &m_cSelList;
}

ZRDrawMaterialSelection::ZRDrawMaterialSelection(const ZRDrawMaterialSelection& other)
    : ZRDrawHighlightObject(other), m_cSelList(other.m_cSelList)
{
    // The copied highlight part still names the other's list, which may die first.
    m_pSelList = &m_cSelList;
}

ZRDrawMaterialSelection& ZRDrawMaterialSelection::operator=(const ZRDrawMaterialSelection& other)
{
    if (this != &other)
    {
        ZRDrawHighlightObject::operator=(other);
        m_cSelList = other.m_cSelList;
        m_pSelList = &m_cSelList;
    }
    return *this;
}

ZRDrawMaterialSelection::~ZRDrawMaterialSelection()
{
    Clear();
    m_pSelList = nullptr;
}

void ZRDrawMaterialSelection::SetObjectVector(const std::vector<ZRObject*>& objects)
{
    Clear();
    for (ZRObject* object : objects)
    {
        // One node per object.
        if (object != nullptr && !m_cSelList.Find(object, nullptr))
            m_cSelList.Insert(object);
    }
    // The highlight draws within the list's extents.
    m_cSelList.CalcExtents();
}

void ZRDrawMaterialSelection::Clear()
{
    m_cSelList.Clear(true);
}
