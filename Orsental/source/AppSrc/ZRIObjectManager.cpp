// The table of convertible object classes, filled from the plug-ins on first use.
#include "ZRIObjectManager.h"

#include "ZRDll.h"
#include "ZRObject.h"

#include <cstring>

ZRIObjectManager::ZRIObjectManager()
    : ZRIObjectManager({{"ZRStretchObject", "ZRStretch.dll"},
                        {"ZRAssemblyObject", "ZRAssembly.dll"},
                        {"ZRMOpenObject", "ZRMOpen.dll"},
                        {"ZRProfilObject", "ZRProfil.dll"},
                        {"ZRAutoPosObject", "ZRAutopos.dll"},
                        {"ZRColumnObject", "ZRColumn.dll"},
                        {"ZRColumnrowObject", "ZRColumnrow.dll"},
                        {"ZRGenericStoveObject", "ZRGenericStove.dll"},
                        {"ZRStovetileObject", "ZRStovetile.dll"},
                        {"ZRStovetopObject", "ZRStovetop.dll"},
                        {"ZRDistributeObject", "ZRDistribute.dll"},
                        {"ZRMFloorTileObject", "ZRMFloorTile.dll"},
                        {"ZRFriezeObject", "ZRFrieze.dll"},
                        {"ZRTileBaseObject", "ZRTileBase.dll"},
                        {"ZRRingObject", "ZRRing.dll"},
                        {"ZRLightObject", "ZRAnnotation.dll"}})
{
}

ZRIObjectManager::ZRIObjectManager(std::vector<Row> rows) : m_rows(std::move(rows))
{
}

ZRIObjectManager::~ZRIObjectManager() = default;

ZRIObjectManager& ZRIObjectManager::Instance()
{
    static ZRIObjectManager manager;
    return manager;
}

bool ZRIObjectManager::Init()
{
    if (m_initialised)
        return true;
    bool result = true;
    for (const Row& row : m_rows)
    {
        std::unique_ptr<CObject> created(
            ZRDll::CreateObject(ZRString(row.library), ZRString(row.className), nullptr));
        auto* object = dynamic_cast<ZRObject*>(created.get());
        if (!object || std::strcmp(object->GetRuntimeClass()->m_lpszClassName, row.className) != 0)
        {
            result = false;
            continue;
        }
        auto entry = std::make_unique<Entry>();
        entry->className = row.className;
        entry->library = row.library;
        bool flag = false;
        object->GetIntelligenceIcon(entry->icon, entry->label, flag, true);
        if (entry->label.IsEmpty())
        {
            // "ZRStretchObject" -> "Stretch".
            const std::string name(row.className);
            if (name.size() > 8)
                entry->label = name.substr(2, name.size() - 8).c_str();
        }
        m_entries.push_back(std::move(entry));
    }
    m_initialised = true;
    return result;
}

ZRString ZRIObjectManager::FindLabel(const ZRString& className) const
{
    for (const auto& entry : m_entries)
        if (std::strcmp(entry->className.GetString(), className.GetString()) == 0)
            return entry->label;
    return ZRString();
}
