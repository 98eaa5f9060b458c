// ZRModel: construction and emptying, layers, global variables, unique names, grid settings
// and the map of shared geometry.
#include "ZRModel.h"

#include "RegistryInfo.h"
#include "ZRModmat.h"
#include "ZRAngle.h"
#include "ZRGeoEntity.h"
#include "ZRLayer.h"
#include "ZRObject.h"
#include "ZRPoint2D.h"
#include "ZRProgressBar.h"
#include "ZRStdAttribs.h"
#include "ZRUndoManager.h"

#include <cassert>
#include <cstring>
#include <stdexcept>

IMPLEMENT_SERIAL(ZRModel, ZRModelVersion, VERSIONABLE_SCHEMA | 1)

double ZRModel::m_sGridSpacing = 10.0;

bool zr::LayerNameOrder::operator()(const ZRString& a, const ZRString& b) const
{
    return std::strcmp(static_cast<const char*>(a), static_cast<const char*>(b)) < 0;
}

ZRModel::ZRModel()
{
    Init();
}

ZRModel::ZRModel(ZREntity* parent) : ZRModelVersion(parent)
{
    Init();
}

ZRModel::ZRModel(ZREntity* parent, const ZRModel* source) : ZRModelVersion(parent, source)
{
    m_cGeoLayer.InitModel(this);
    m_cEntLayer.InitModel(this);
}

ZRModel::~ZRModel()
{
    // Layers and global variables would be lost otherwise.
    if (m_bInitialized || !m_cLayers.empty() || !m_cGlobalVars.empty())
        DeleteAll();
    // Undo states hold entities of the entity layer: they let go first. Entities that are left
    // go before the geometry they refer to; after that no geometry of the geometry layer may
    // still be held.
    if (m_pUndoManager)
        m_pUndoManager->ResetUndoManager();
    m_cEntLayer.DelChildren();
    assert(!m_cGeoLayer.HasSharedChildren());
    delete m_pUndoManager;
}

void ZRModel::Init()
{
    m_cGeoLayer.InitModel(this);
    m_cEntLayer.InitModel(this);
    m_pCurrentLayer = nullptr;
    m_pDefaultGeo = nullptr;
    m_pDocument = nullptr;
    int levels = 10;
    RegistryInfo().GetValue(UndoSettingsKey, "UndoLevels", levels, 10, true);
    if (levels <= 0)
        levels = 1;
    m_pUndoManager = new ZRUndoManager(levels, this);
}

int ZRModel::GetSize() const
{
    return _GetSize() + int(sizeof(ZRModel));
}

ZREntity* ZRModel::Duplicate(ZREntity* parent, bool copy) const
{
    if (!parent)
        parent = m_pParent;
    return copy ? new ZRModel(parent, this) : new ZRModel(parent);
}

void ZRModel::Initialize(ZRBaseDocument* document)
{
    auto* layer = new ZRLayer(this, "Default");
    if (!AddLayer(layer, "Default", true))
        delete layer;
    ZRGeoEntity::sDefStdAttribs.AddRef();
    m_cDisplay.GLInitialize();
    m_pDefaultGeo = new ZRGeoEntity(&m_cEntLayer);
    m_pDefaultGeo->AddRef();
    m_pDocument = document;
    m_bInitialized = true;
}

void ZRModel::DeleteAll()
{
    if (m_pUndoManager)
        m_pUndoManager->ResetUndoManager();
    m_cSelection.Clear(true);
    for (auto& entry : m_cLayers)
        delete entry.second;
    m_cLayers.clear();
    m_pCurrentLayer = nullptr;
    if (m_pDefaultGeo)
    {
        // The entity layer holds it as a child; deleting it takes it out there.
        m_pDefaultGeo->Release();
        delete m_pDefaultGeo;
        m_pDefaultGeo = nullptr;
        ZRGeoEntity::sDefStdAttribs.Release();
    }
    DeleteAllGlobalVarProperties();
    m_cDisplay.GLTerminate();
    m_bInitialized = false;
}

void ZRModel::Clear()
{
    if (m_pCurrentLayer)
        m_pCurrentLayer->DelChildren();
}

void ZRModel::SetTextureSave(const ZRString& path, bool on)
{
    m_strTextureSavePath = path;
    m_flags.set(19, on);
}

bool ZRModel::AddLayer(ZRLayer* layer, const char* name, bool makeCurrent)
{
    const bool entered = m_cLayers.emplace(ZRString(name ? name : ""), layer).second;
    if (makeCurrent)
        m_pCurrentLayer = layer;
    return entered;
}

ZRLayer* ZRModel::FindLayer(const char* name) const
{
    auto it = m_cLayers.find(ZRString(name ? name : ""));
    return it == m_cLayers.end() ? nullptr : it->second;
}

ZRPropertyColl* ZRModel::GetGlobalVarProperties(unsigned index) const
{
    if (index >= m_cGlobalVars.size())
        throw std::out_of_range("invalid vector<T> subscript");
    return m_cGlobalVars[index];
}

ZRPropertyColl* ZRModel::GetGlobalVarProperties(const ZRString& name) const
{
    for (ZRPropertyColl* coll : m_cGlobalVars)
        if (coll->Name().CompareNoCase(name) == 0)
            return coll;
    return nullptr;
}

bool ZRModel::SetGlobalVarProperties(ZRPropertyColl* coll)
{
    if (!coll)
        return false;
    ZRPropertyColl* copy = coll->Duplicate();
    for (ZRPropertyColl*& stored : m_cGlobalVars)
        if (stored->Name().CompareNoCase(coll->Name()) == 0)
        {
            delete stored;
            stored = copy;
            return true;
        }
    m_cGlobalVars.push_back(copy);
    return true;
}

void ZRModel::DeleteAllGlobalVarProperties()
{
    while (!m_cGlobalVars.empty())
    {
        delete m_cGlobalVars.back();
        m_cGlobalVars.pop_back();
    }
}

long ZRModel::GetUniqueID(const ZRString& base, bool peek)
{
    const ZRString key = base + "Count";
    long counter = 1;
    m_cPrivate.Get(key, counter);
    if (!peek)
        m_cPrivate.Add(key, counter + 1);
    return counter;
}

ZRString ZRModel::GetUniqueName(const ZRString& base, bool peek)
{
    const long counter = GetUniqueID(base, peek);
    ZRString name = base;
    name += std::to_string(counter).c_str();
    return name;
}

void ZRModel::SetPlanGridParameter(const ZRPoint2D& origin, double spacing, const ZRAngle& angle)
{
    m_cPrivate.Add("GridSpacing", spacing);
    m_cPrivate.Add("GridPlanOrigin", origin);
    m_cPrivate.Add("GridPlanAngle", angle.Rad());
}

bool ZRModel::GetPlanGridParameter(ZRPoint2D& origin, double& spacing, ZRAngle& angle) const
{
    m_cPrivate.Get("GridPlanOrigin", origin);
    // The spacing comes back to the caller; a missing key leaves the caller's value.
    m_cPrivate.Get("GridSpacing", spacing);
    double radians = 0.0;
    m_cPrivate.Get("GridPlanAngle", radians);
    angle.SetRad(radians, true);
    return true;
}

void ZRModel::AddGeoToMap(ZRGeoBase* geometry, const ZRString& streamName)
{
    m_cGeoMap[std::string(static_cast<const char*>(streamName))] = geometry;
}

ZRGeoBase* ZRModel::FindGeoInMap(const ZRString& streamName) const
{
    auto it = m_cGeoMap.find(std::string(static_cast<const char*>(streamName)));
    return it == m_cGeoMap.end() ? nullptr : it->second;
}

void ZRModel::FlushGeoMap()
{
    for (auto& entry : m_cGeoMap)
        if (entry.second)
            entry.second->SetDirty(true);
    m_cGeoMap.clear();
}

void ZRModel::Update()
{
    ZRGeoBase* child = m_cEntLayer.FirstGeo();
    while (child)
    {
        ZRGeoBase* next = child->NextGeo();
        if (child->RefCount() <= 0)
            delete child;
        child = next;
    }
}

ZRString ZRModel::ResourceText(unsigned resourceId)
{
    CString text;
    if (text.LoadString(resourceId))
        return ZRString(static_cast<const char*>(text));
    // The main program's resources carry these texts; a process without them (tools, tests)
    // still gets readable names and progress.
    if (resourceId == DefaultNameResource)
        return ZRString("Object");
    if (resourceId == LayerProgressResource)
        return ZRString("Building the display of the layer");
    return ZRString();
}

ZRString ZRModel::GetUniqueName(unsigned resourceId, bool peek)
{
    return GetUniqueName(ResourceText(resourceId == 0xFFFFFFFFu ? DefaultNameResource : resourceId),
                         peek);
}

long ZRModel::GetUniqueID(unsigned resourceId, bool peek)
{
    return GetUniqueID(ResourceText(resourceId == 0xFFFFFFFFu ? DefaultNameResource : resourceId),
                       peek);
}

void ZRModel::Generate(ZRDisplayInterface& display)
{
    bool prevent = false;
    RegistryInfo().GetValue(DisplaySettingsKey, "PreventDrawing", prevent, false, true);
    if (prevent)
        return;
    // The least selection holds whole objects only, so there are no edge or face selections
    // that a new display would leave pointing at old nodes.
    m_cDisplay.ReadAllRendererSettings();
    for (ZRGeoBase* geometry = m_cGeoLayer.FirstGeo(); geometry; geometry = geometry->NextGeo())
        geometry->SetGenerated(false);
    const ZRModmat identity;
    for (auto& entry : m_cLayers)
        entry.second->Generate(display, nullptr, identity);
    m_cDisplay.SetAllSceneDirtyFlags(true);
    m_cDisplay.SetAllLightDirtyFlags(true);
}
