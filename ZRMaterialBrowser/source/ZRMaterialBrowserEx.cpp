// The material browser pane's listing and replacing of the materials below an object.
#include "ZRMaterialBrowserEx.h"

#include "ZRExtMaterialServer.h"
#include "ZRModel.h"
#include "ZRObject.h"

#include <vector>

namespace
{
// The objects below `object` in the model's walk order (parent first, children in order).
std::vector<ZRObject*> Descendants(ZRObject* object)
{
    std::vector<ZRObject*> objects;
    if (object == nullptr)
        return objects;
    for (ZRModel::TreeIterator it(object, false); *it != nullptr; ++it)
        objects.push_back(*it);
    return objects;
}
} // namespace

bool ZRMaterialBrowserEx::CollectObjectMaterial(ZRObject* object, ZRMaterialExchangeArray& records)
{
    records.RemoveAll();
    for (ZRObject* child : Descendants(object))
    {
        ZRString name = child->GetMaterialName();
        const ZRColor colour = child->Color();
        // Family members count as one material whatever colours they carry.
        const bool compareColour = !ZRExtMaterialServer::IsExpandedPolyName(name, nullptr, nullptr);
        if (!compareColour)
            ZRExtMaterialServer::CompactPolyName(name);
        if (name.IsEmpty())
            continue;
        bool found = false;
        for (int i = 0; i < records.GetSize() && !found; ++i)
        {
            const ZRMaterialExchangeInfo& record = records[i];
            found = (!compareColour || record.m_cOldColor == colour) &&
                    record.m_strOldMaterial.Compare(name) == 0;
        }
        if (!found)
            records.Add(ZRMaterialExchangeInfo(name, colour, name, colour));
    }
    return records.GetSize() > 0;
}

bool ZRMaterialBrowserEx::ExchangeMaterial(ZRObject* object, const ZRMaterialExchangeArray& records)
{
    std::vector<ZRObject*> treated;
    if (object != nullptr && object->CountChild() == 0)
        treated.push_back(object);
    else
        treated = Descendants(object);

    bool changed = false;
    for (ZRObject* target : treated)
    {
        // Compared against the name before the call, so that every matching record is applied
        // in turn and the last one stays.
        ZRString name = target->GetMaterialName();
        if (name.IsEmpty())
            continue;
        ZRExtMaterialServer::CompactPolyName(name);
        for (int i = 0; i < records.GetSize(); ++i)
        {
            const ZRMaterialExchangeInfo& record = records[i];
            ZRString oldName = record.m_strOldMaterial;
            ZRExtMaterialServer::CompactPolyName(oldName);
            if (oldName.Compare(name) != 0)
                continue;
            target->SetMaterialName(record.m_strNewMaterial, true);
            target->SetColor(record.m_cNewColor);
            changed = true;
        }
    }
    return changed;
}
