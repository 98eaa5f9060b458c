// ZRUndoManager, the undo manager of a model: the last states of the model's commands in a
// ring for undo and the undone ones in a stack for redo.
#pragma once

#include "ZREditInfo.h"
#include "ZRGeometryExport.h"
#include "ZRString.h"

#include <map>
#include <memory>
#include <vector>

class ZRGeoEntity;
class ZRModel;
class ZRUndoNode;
class ZRUndoState;

// A command opens a state (AddUndoState, or AddUndoNode / ZRObject::SaveState with a new
// state), the objects it touches record themselves in it, and CloseUndoState ends it (an
// empty state is dropped). Opening a state from a command clears the redo stack, so undo and
// redo states together never exceed the number of levels. While disabled nothing is recorded.
// Recording, closing or reverting before any state was opened does nothing.
class ZRGEOMETRY_API ZRUndoManager
{
public:
    // Operation name to the label shown to the user, read once from text resource 2977.
    static std::map<ZRString, ZRString> m_mCommandLabels;
    // The label of operations without an entry.
    static constexpr unsigned UnknownLabelResource = 3589;
    static constexpr unsigned LabelTextResource = 2977;

    // At least one level; starts disabled.
    ZRUndoManager(int levels, ZRModel* model);
    ~ZRUndoManager();
    ZRUndoManager(const ZRUndoManager&) = delete;
    ZRUndoManager& operator=(const ZRUndoManager&) = delete;

    ZRModel* Model() const { return m_pModel; }
    int GetLevels() const { return m_nLevels; }
    bool IsEnabled() const { return m_bEnabled; }
    void Enable(bool on) { m_bEnabled = on; }

    void AddUndoState(const char* operation, const char* command);
    // Records the object's root in the current state (a new one first with newState) and
    // marks the active document modified.
    void AddUndoNode(ZRUndoAction action, ZRObject* object, bool newState, const char* operation,
                     const char* command);
    // False (the state dropped) when the command recorded nothing; else the document hears of
    // every change and the answer is true.
    bool CloseUndoState();
    void ClearUndoState();
    void UndoState();
    void RedoState();
    // Takes the open state's changes back without a redo state.
    void RevertState();
    bool CanUndo() const;
    bool CanRedo() const;
    int GetNoOfUndoStates() const;
    int GetNoOfRedoStates() const;
    // 0 is the oldest undoable state; the newest is GetNoOfUndoStates() - 1.
    ZRString GetUndoStateLabel(int index) const;
    // 0 is the bottom of the stack; GetNoOfRedoStates() - 1 is what the next redo applies.
    ZRString GetRedoStateLabel(int index) const;
    // Nodes naming `oldObject` (action not 3) name `newObject`; with an entity they hold it.
    // False while disabled.
    bool ReplaceUndoObject(ZRObject* oldObject, ZRObject* newObject, ZRGeoEntity* entity);
    // The same whatever the flag: undo and redo keep the states' identities right with it.
    bool ReplaceObjectInStates(ZRObject* oldObject, ZRObject* newObject, ZRGeoEntity* entity);
    bool ReplaceUndoAction(ZRObject* object, ZRUndoAction action);
    void AddUndoNodeFromRedo(ZRUndoNode* node);
    void AddRedoNodeFromUndo(ZRUndoNode* node);
    void ResetUndoManager();

    // Tells the model's document that the object went (action 0: code 0 when applied), or of
    // the change a node stands for.
    void NotifyDocument(ZRObject* object, ZRUndoAction action);

private:
    void InitStateMachine(int levels);
    void DestroyStateMachine();
    void ResetUndoMachine();
    void ResetRedoMachine();
    ZRUndoState* CurUndoState() const;
    ZRUndoState* PrevUndoState() const;
    ZRUndoState* CurRedoState() const;
    ZRUndoState* PrevRedoState() const;
    void PushUndoState(const char* operation, const char* command);
    void PushRedoState(const char* operation, const char* command);
    ZRUndoState* PopUndoState();
    ZRUndoState* PopRedoState();
    static void InitLabelMap();
    static ZRString Label(const ZRString& operation);
    // Records the action for the object's root in the state (see the merge rules there).
    void Record(ZRUndoState& state, ZRUndoAction action, ZRObject* object);
    // Records a prepared node (a reverse node), merging with the state's node of its object.
    static void Record(ZRUndoState& state, ZRUndoNode* node);
    // Applies every node of the state, head to tail.
    static void ApplyAll(ZRUndoState& state);
    int Wrap(int index) const;

    int m_nLevels;
    int m_nUndoTop = -1;
    int m_nRedoTop = -1;
    mutable int m_nUndoWalk = -1;
    mutable int m_nRedoWalk = -1;
    std::vector<std::unique_ptr<ZRUndoState>> m_undoStates;
    std::vector<std::unique_ptr<ZRUndoState>> m_redoStates;
    ZRModel* m_pModel;
    bool m_bEnabled = false;
};
