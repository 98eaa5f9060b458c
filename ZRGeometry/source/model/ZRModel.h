// ZRModel, the scene of one document: named layers of root objects, the geometry and entity
// layers, global variables, private and public properties, the selection and the undo
// manager, with the iterators over layers, objects, object trees and the selection.
#pragma once

#include "ZRDisplayInterface.h"
#include "ZRGeoLayer.h"
#include "ZRGeometryExport.h"
#include "ZRModelVersion.h"
#include "ZRPropertyColl.h"
#include "ZRSelectList.h"
#include "ZRString.h"

#include <map>
#include <set>
#include <string>
#include <vector>

class ZRAngle;
class ZRBaseDocument;
class ZRGeoEntity;
class ZRLayer;
class ZRObject;
class ZRPerformanceTimer;
class ZRPoint2D;
class ZRProgressBar;
class ZRUndoManager;

namespace zr
{
// Layer names in plain byte order (case counts).
struct LayerNameOrder
{
    bool operator()(const ZRString& a, const ZRString& b) const;
};
} // namespace zr

class ZRGEOMETRY_API ZRModel : public ZRModelVersion
{
    DECLARE_SERIAL(ZRModel)

public:
    typedef std::map<ZRString, ZRLayer*, zr::LayerNameOrder> LayerMap;

    // Root objects of a layer, children of an object, or the objects of a selection.
    class ZRGEOMETRY_API ObjectIterator
    {
    public:
        ObjectIterator() = default;
        // The root objects of the current layer (empty without one).
        explicit ObjectIterator(ZRModel* model);
        // The root objects of the named layer (empty without one).
        ObjectIterator(ZRModel* model, const ZRString& layer);
        explicit ObjectIterator(ZRLayer* layer);
        explicit ObjectIterator(ZRSelectList* selection);
        // The children of the object.
        explicit ObjectIterator(ZRObject* parent);

        ZRObject* operator*() const;
        ZRObject* operator->() const { return **this; }
        ObjectIterator& operator++();
        void operator++(int) { ++*this; }
        ObjectIterator& operator--();
        void operator--(int) { --*this; }
        bool operator==(const ObjectIterator& other) const { return **this == *other; }
        bool operator!=(const ObjectIterator& other) const { return !(*this == other); }
        bool operator==(const ZRObject* object) const { return **this == object; }
        bool operator!=(const ZRObject* object) const { return **this != object; }

    protected:
        ZRObject* m_pCurrent = nullptr;
        ZRSelectList* m_pSelection = nullptr;
        ZRNodeList::iterator m_pos;
    };

    // Every object of a layer or below an object, in pre-order.
    class ZRGEOMETRY_API TreeIterator : public ObjectIterator
    {
    public:
        TreeIterator() = default;
        TreeIterator(ZRModel* model, bool userGroupsOnly);
        TreeIterator(ZRModel* model, const ZRString& layer, bool userGroupsOnly);
        TreeIterator(ZRLayer* layer, bool userGroupsOnly);
        // The objects below `object` (not itself); empty with userGroupsOnly for an object that
        // is not a user group.
        TreeIterator(ZRObject* object, bool userGroupsOnly);

        TreeIterator& operator++();
        void operator++(int) { ++*this; }
        TreeIterator& operator--();
        void operator--(int) { --*this; }

    private:
        bool Descends(const ZRObject* object) const;
        bool m_bUserGroupsOnly = false;
        ZRObject* m_pStop = nullptr;
    };

    // The layers in name order.
    class ZRGEOMETRY_API LayerIterator
    {
    public:
        explicit LayerIterator(ZRModel* model);
        ZRLayer* operator*() const;
        ZRLayer* operator->() const { return **this; }
        LayerIterator& operator++();
        void operator++(int) { ++*this; }
        LayerIterator& operator--();
        void operator--(int) { --*this; }
        bool operator==(const LayerIterator& other) const { return **this == *other; }
        bool operator!=(const LayerIterator& other) const { return !(*this == other); }
        bool operator==(const ZRLayer* layer) const { return **this == layer; }
        bool operator!=(const ZRLayer* layer) const { return !(**this == layer); }

    private:
        ZRModel* m_pModel;
        LayerMap::iterator m_pos;
    };

    // The process-wide default grid spacing (centimetres).
    static double m_sGridSpacing;
    // The settings of the number of undo levels.
    static constexpr const char* UndoSettingsKey = "Velmora\\Settings\\Undo";
    // The settings of the display ("PreventDrawing").
    static constexpr const char* DisplaySettingsKey = "Velmora\\Settings\\Display";
    // String resources: the base of unique names, the text while a layer is generated.
    static constexpr unsigned DefaultNameResource = 3766;
    static constexpr unsigned LayerProgressResource = 3149;

    ZRModel();
    explicit ZRModel(ZREntity* parent);
    // Empty members with the source's entity header; no current layer, undo manager, template
    // entity or document.
    ZRModel(ZREntity* parent, const ZRModel* source);
    // Runs DeleteAll when it has not run since the last Initialize, so that nothing is lost.
    ~ZRModel() override;
    ZRModel(const ZRModel&) = delete;
    ZRModel& operator=(const ZRModel&) = delete;

    int GetSize() const override;
    using ZRModelVersion::Serialize;
    // Not part of the file: a model is written and read with Serialize(ZRArchive&).
    void Serialize(ZRArchive& archive, ZRIOStream& stream) override;
    // Stores or loads the model's streams of a project file: "\ModelInfo" (file version, flag
    // word, private properties with the lighting keys), the public property set,
    // "\GlobalVars\...", "\GDMObjects" with the geometry entities (shared geometry in
    // "\Geometries\..."), "\IIMObjects" with the layers and their objects, and "\Materials".
    // A file of a later version stops after the flag word (IsFutureVersion). Archive errors
    // pass on, except in the public property set (ignored) and, loading, in the global
    // variables (reading them stops there).
    void Serialize(ZRArchive& archive);
    // Reads a damaged file part by part, each guarded on its own: geometryRead becomes false
    // when the geometry entities fail, objectsRead when the layers fail or a reference to an
    // entity does not resolve (that object is skipped); a damaged "\ModelInfo" sets the
    // thread's last error to 1. Never raises; always true.
    bool Recover(ZRArchive& archive, bool& geometryRead, bool& objectsRead);
    // Saving draws the names of new geometry streams from the generator seeded with the time;
    // tests fix the seed here (null: the time again).
    static void SetStreamNameSeed(const unsigned* seed);
    using ZRModelVersion::Duplicate;
    ZREntity* Duplicate(ZREntity* parent, bool copy) const override;

    // The "Default" layer (current), the template entity and the document.
    void Initialize(ZRBaseDocument* document);
    // Empties the model: undo states, layers (with their objects), template entity, global
    // variables, selection.
    void DeleteAll();
    // Deletes every object of the current layer.
    void Clear();

    ZRDisplayInterface* DisplayInterface() { return &m_cDisplay; }
    ZRBaseDocument* GetDocument() const { return m_pDocument; }
    ZRLayer* CurrentLayer() const { return m_pCurrentLayer; }
    ZRGeoLayer* GeoLayer() { return &m_cGeoLayer; }
    ZRGeoLayer* EntLayer() { return &m_cEntLayer; }
    // The entity that objects made without one get a copy of.
    ZRGeoEntity* GetDefaultGeoEntity() const { return m_pDefaultGeo; }
    ZRPropertyColl& GetPrivateProperties() { return m_cPrivate; }
    ZRPropertyColl& GetPublicProperties() { return m_cPublic; }
    ZRSelectList& SelectList() { return m_cSelection; }
    ZRUndoManager* UndoManager() const { return m_pUndoManager; }

    void SetMaterialSave(bool on) { m_flags.set(18, on); }
    bool IsMaterialSave() const { return m_flags.test(18); }
    void SetTextureSave(const ZRString& path, bool on);
    bool IsTextureSave() const { return m_flags.test(19); }
    const ZRString& GetTextureSavePath() const { return m_strTextureSavePath; }
    void AddMaterialToStore(const ZRString& path) { m_cMaterialStore.insert(path); }
    const std::set<ZRString>& MaterialStore() const { return m_cMaterialStore; }

    // Enters `layer` under `name`; false when the name is taken (the map keeps its layer).
    // With makeCurrent the given layer becomes current either way.
    bool AddLayer(ZRLayer* layer, const char* name, bool makeCurrent);
    ZRLayer* FindLayer(const char* name) const;
    LayerIterator EnumLayers() { return LayerIterator(this); }
    ObjectIterator EnumObjects() { return ObjectIterator(this); }
    ObjectIterator EnumObjects(const ZRString& layer) { return ObjectIterator(this, layer); }
    ObjectIterator EnumSelObjects() { return ObjectIterator(&m_cSelection); }

    unsigned GetGlobalVarPropertiesCount() const { return unsigned(m_cGlobalVars.size()); }
    // An index at or beyond the count throws std::out_of_range("invalid vector<T> subscript").
    ZRPropertyColl* GetGlobalVarProperties(unsigned index) const;
    ZRPropertyColl* GetGlobalVarProperties(const ZRString& name) const;
    // Stores a duplicate, in place of a collection of the same name (case ignored).
    bool SetGlobalVarProperties(ZRPropertyColl* coll);
    void DeleteAllGlobalVarProperties();

    // base + counter (from base + "Count", 1 at first); unless peek the counter moves on.
    ZRString GetUniqueName(const ZRString& base, bool peek);
    long GetUniqueID(const ZRString& base, bool peek);
    // The same with the string resource of that number as base (DefaultNameResource for
    // 0xFFFFFFFF).
    ZRString GetUniqueName(unsigned resourceId, bool peek);
    long GetUniqueID(unsigned resourceId, bool peek);
    // The text of a string resource, or the model's own wording of the few resources it
    // names when no loaded module has them.
    static ZRString ResourceText(unsigned resourceId);
    // Builds the display nodes of every layer into `display`, unless drawing is prevented by
    // the setting "PreventDrawing"; then marks the model's scene and lights for redrawing.
    void Generate(ZRDisplayInterface& display);

    void SetPlanGridParameter(const ZRPoint2D& origin, double spacing, const ZRAngle& angle);
    // Origin, spacing and angle as stored; missing keys leave the origin and spacing as they
    // are and give the angle 0. Always true.
    bool GetPlanGridParameter(ZRPoint2D& origin, double& spacing, ZRAngle& angle) const;

    void AddGeoToMap(ZRGeoBase* geometry, const ZRString& streamName);
    ZRGeoBase* FindGeoInMap(const ZRString& streamName) const;
    // Marks every mapped geometry dirty and empties the map.
    void FlushGeoMap();

    // Deletes the entities of the entity layer that no object uses any more.
    virtual void Update();

private:
    friend class LayerIterator;
    void Init();
    // Parts of the model's streams (ZRModelStreams.cpp).
    void StoreLightingKeys();
    void ApplyLightingKeys();
    void StoreGlobalVars(ZRArchive& archive);
    void LoadGlobalVars(ZRArchive& archive);
    void StoreLayers(ZRArchive& archive, ZRIOStream& stream, ZRIOStream& entities,
                     ZRProgressBar& bar);
    // Reads the layers and rebuilds their objects from the entities read into the entity
    // layer. Recovering, a reference that names no such entity skips its object and clears
    // objectsRead, and no progress, log or version adjustment takes place; otherwise it is an
    // archive error.
    void LoadLayers(ZRArchive& archive, ZRIOStream& stream, ZRIOStream& entities, bool recovering,
                    bool& objectsRead, ZRProgressBar* bar, const ZRPerformanceTimer* timer);
    // The layer that objects of a stored layer of that name join.
    ZRLayer* LayerForLoading(const ZRString& name);

    ZRDisplayInterface m_cDisplay;
    LayerMap m_cLayers;
    ZRLayer* m_pCurrentLayer = nullptr;
    // The geometry layer goes after the entity layer: entities let go of geometry there.
    ZRGeoLayer m_cGeoLayer;
    ZRGeoLayer m_cEntLayer;
    std::map<std::string, ZRGeoBase*> m_cGeoMap;
    ZRGeoEntity* m_pDefaultGeo = nullptr;
    ZRPropertyColl m_cPrivate;
    ZRPropertyColl m_cPublic;
    std::vector<ZRPropertyColl*> m_cGlobalVars;
    std::set<ZRString> m_cMaterialStore;
    ZRString m_strTextureSavePath;
    ZRBaseDocument* m_pDocument = nullptr;
    ZRSelectList m_cSelection;
    ZRUndoManager* m_pUndoManager = nullptr;
    bool m_bInitialized = false;
};
