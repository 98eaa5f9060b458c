// ZRUndoManager, the undo manager of a model in the least form the model needs: it knows its
// number of levels, starts disabled and records nothing yet.
#pragma once

#include "ZRGeometryExport.h"

class ZRModel;

class ZRGEOMETRY_API ZRUndoManager
{
public:
    ZRUndoManager(ZRModel* model, int levels) : m_pModel(model), m_nLevels(levels) {}

    ZRModel* Model() const { return m_pModel; }
    int GetLevels() const { return m_nLevels; }
    bool IsEnabled() const { return m_bEnabled; }
    void Enable(bool on) { m_bEnabled = on; }
    // Forget every undo or redo state (there are none to forget yet).
    void ResetUndoMachine() {}
    void ResetRedoMachine() {}

private:
    ZRModel* m_pModel;
    int m_nLevels;
    bool m_bEnabled = false;
};
