// The record an edit passes to the object protocol, with the codes of edits, undo actions,
// object answers and selection matches that the protocol exchanges.
#pragma once

class ZRObject;

// The kind of an edit. The object layer sends 7, 15, 16, 21, 22, 42, 43, 44, 45, 50 and 52;
// the application and the plug-ins define the meaning of every other code.
enum ZROperations : int
{
};

// How a recorded change is taken back: 0 the object was added (undo deletes it), 1 removed
// (undo rebuilds it), 2 changed (undo rebuilds it as it was), 3 its geometry was replaced
// (undo gives the saved geometry back).
enum ZRUndoAction : int
{
    ZRUNDO_ADDED = 0,
    ZRUNDO_REMOVED = 1,
    ZRUNDO_CHANGED = 2,
    ZRUNDO_GEOREPLACED = 3
};

// Answers of the creation, intelligence and command-status hooks: 0 nothing further, 1
// cancelled, 2 place the new object interactively; from GetMenuStatus 5 handle the command as
// usual, 6 refuse it, 3 turn the object into a plain object first.
enum ZRObjectAction : int
{
};

// The answer of ZRSelectList::FindMatch: 0 no match, 1 the object itself is selected, 2 a
// descendant of it, 3 an ancestor of it.
enum ZRSEL_MATCH : int
{
};

// What an edit tells PreEdit and the four notification hooks, fields in this order.
struct ZREditInfo
{
    ZROperations operation = ZROperations(0);
    // What PreEdit records when asked to.
    ZRUndoAction undoAction = ZRUNDO_ADDED;
    // The second object of the edit (for a replacement the other of the pair), or null.
    ZRObject* other = nullptr;
    // Neither set nor read by the object layer; callers fill it with 0.
    int reserved = 0;

    ZREditInfo() = default;
    ZREditInfo(int op, ZRUndoAction action, ZRObject* otherObject = nullptr)
        : operation(ZROperations(op)), undoAction(action), other(otherObject)
    {
    }
};
