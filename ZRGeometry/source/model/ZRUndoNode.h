// ZRUndoNode, one recorded change of a root object: how to take it back and the geometry
// entity to take it back with.
#pragma once

#include "ZREditInfo.h"
#include "ZRGeometryExport.h"

class ZRGeoEntity;
class ZRUndoManager;

// The node holds its entity with one reference; while its action is not 0 the hold is deep:
// one more reference to the entity and one to every entity of its group geometry, down the
// whole group tree, so that copy-on-write keeps all of it as it was.
class ZRGEOMETRY_API ZRUndoNode
{
public:
    ZRUndoNode(ZRUndoManager* manager, ZRUndoAction action, ZRObject* object);
    // Releases the hold (the entity is deleted when nothing else holds it).
    ~ZRUndoNode();
    ZRUndoNode(const ZRUndoNode&) = delete;
    ZRUndoNode& operator=(const ZRUndoNode&) = delete;

    ZRUndoManager* Manager() const { return m_pManager; }
    ZRUndoAction Action() const { return m_nAction; }
    // Adds or releases the deep references as the action moves to or from 0.
    void SetAction(ZRUndoAction action);
    ZRObject* Object() const { return m_pObject; }
    void SetObject(ZRObject* object) { m_pObject = object; }
    ZRGeoEntity* Entity() const { return m_pEntity; }
    // Holds `entity` instead (the same entity again changes nothing).
    void SetEntity(ZRGeoEntity* entity);

    // The node that redoes what applying this node undoes (and the other way round), made
    // before this node is applied.
    ZRUndoNode* MakeReverse() const;
    // Takes the change back: deletes an added object, rebuilds a removed or changed one from
    // the held entity, gives a replaced geometry back.
    void Apply();

private:
    // A new object from the held entity in the model's current layer, in the place of the
    // node's object in every state.
    void Rebuild();
    static void AddDeep(ZRGeoEntity* entity);
    static void ReleaseDeep(ZRGeoEntity* entity);

    ZRUndoManager* m_pManager;
    ZRUndoAction m_nAction;
    ZRObject* m_pObject;
    ZRGeoEntity* m_pEntity = nullptr;
};
