// ZRProcObjSelect: the tool that picks one object of given classes under a clicked point, with
// a choice dialog when several qualify.
#pragma once

#include "ZRActionExport.h"
#include "ZRProcPoint.h"
#include "ZRSelectionEnumerator.h"

#include <vector>

struct CRuntimeClass;
class ZRObject;

// Each press picks at the point: every object on the way from the hit up to its top-level
// object that is of one of the classes, top-level or a child of a user group and not the
// excluded object is a candidate. One candidate is selected at once; among several the user
// chooses in the object choice dialog at the cursor. The tool ends confirmed once an object is
// selected; a press that finds none shows the no-hit message and the tool goes on.
class ZRACTION_API ZRProcObjSelect : public ZRProcPoint, public ZRBaseSelFactory
{
public:
    // The caption of the object choice dialogs.
    static constexpr unsigned CaptionId = 3581;

    // msgId -1: no prompt of its own; noHitMsgId -1: no message. The layer is the caller's
    // (kept, not copied).
    ZRProcObjSelect(CRuntimeClass* cls, UINT msgId, UINT noHitMsgId, ZRObject* excluded,
                    const char* layer);
    ZRProcObjSelect(CRuntimeClass** classes, int count, UINT msgId, UINT noHitMsgId,
                    ZRObject* excluded, const char* layer);
    ~ZRProcObjSelect() override;

    ZRObject* GetSelectedObject() const { return m_pSelected; }
    const std::vector<ZRObject*>& GetCandidates() const { return m_arrCandidates; }

    int PostSelect() override;

    ZRBaseNode* CreateObjectNode(ZRBaseNode* node, bool all) override;
    ZRBaseNode* CreatePointNode(ZRBaseNode* node, ZRPoint3D* point, bool all) override;
    ZRBaseNode* CreateEdgeNode(ZRBaseNode* node, ZRBaseEdge* edge, bool all) override;
    ZRBaseNode* CreateFaceNode(ZRBaseNode* node, ZRBaseFace* face, bool all) override;

protected:
    // Sets the fields again and forgets the selected object.
    void Init(CRuntimeClass** classes, int count, UINT msgId, UINT noHitMsgId, ZRObject* excluded,
              const char* layer);

    std::vector<ZRObject*> m_arrCandidates;
    UINT m_nNoHitMsgId = UINT(-1);
    ZRObject* m_pExcluded = nullptr;
    CRuntimeClass* m_pOneClass = nullptr;
    CRuntimeClass** m_ppClasses = nullptr;
    int m_nClasses = 0;
    ZRObject* m_pSelected = nullptr;
    const char* m_pszLayer = nullptr;
};
