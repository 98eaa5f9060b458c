// ZRMaterialDragHandler: the drop target that puts a material dragged from a material browser
// onto the objects in a 3D view.
#pragma once

#include "CSize.h"
#include "ZRColor.h"
#include "ZRDragHandler.h"
#include "ZRDrawHighlightObject.h"
#include "ZRMaterialBrowserExport.h"
#include "ZRSelectList.h"
#include "ZRSelectionEnumerator.h"
#include "ZRString.h"

#include <memory>
#include <unordered_set>
#include <vector>

class CWnd;
class ZRBaseDocument;
class ZRBaseView;
class ZRDrawMaterialDragEx;
class ZRExtMaterialServer;
class ZRMaterial;
class ZRModel;
class ZRObject;
class ZRPoint3D;

// While the cursor moves over a view the objects a drop would change are collected and
// highlighted; the drop starts a small animation of the material, at whose end every target
// gets the material name, the colour and the use-material flag in one undo step
// ("ZREditMaterial"). Drag kind 1 comes from the material browser pane, 2 from the scene's
// material list (whose materials can only go into views of their own document).
class ZRMATERIALBROWSER_API ZRMaterialDragHandler : public ZRDragHandler, public ZRBaseSelFactory
{
public:
    ZRMaterialDragHandler();
    ~ZRMaterialDragHandler() override;
    ZRMaterialDragHandler(const ZRMaterialDragHandler&) = delete;
    ZRMaterialDragHandler& operator=(const ZRMaterialDragHandler&) = delete;

    // Once before the first drag: the browser's material server (not owned) and drag kind.
    void Initialize(ZRExtMaterialServer* catalogueServer, unsigned kind);
    // At the start of each drag: the model of the active document (its selection and material
    // server are used), the dragged name (a "catalogue>name" path or a family "Name*"), the
    // drag image's size, the colour given with the drag, whether the active document edits a
    // single object, and the run-time class names a target must have (all when empty).
    void PrepareForDrag(ZRModel* model, const ZRString& materialName, const CSize& imageSize,
                        const ZRColor& colour, bool editorDocument,
                        const std::vector<ZRString>& allowedClasses);

    // Windows that are no views are ignored (true). Over a view of another document, drags of
    // kind 2 are refused (false).
    bool OnDragOver(CWnd* window, UINT flags, CPoint screenPoint, ZRDragData* data, UINT kind,
                    CImageList* image) override;
    bool OnDrop(CWnd* window, UINT flags, CPoint screenPoint, ZRDragData* data, UINT kind,
                CImageList* image) override;
    bool OnDragEnter(CWnd* window, UINT flags, CPoint screenPoint, ZRDragData* data, UINT kind,
                     CImageList* image) override;
    bool OnDragLeave(CWnd* window, UINT flags, CPoint screenPoint, ZRDragData* data, UINT kind,
                     CImageList* image) override;
    virtual ZRBaseNode* CreateObjectNode(ZRBaseNode* node, ZRPoint3D* point, bool all);

    // The pick collects the hit objects; nothing else is collected. All answer null.
    ZRBaseNode* CreateObjectNode(ZRBaseNode* node, bool all) override;
    ZRBaseNode* CreatePointNode(ZRBaseNode* node, ZRPoint3D* point, bool all) override;
    ZRBaseNode* CreateEdgeNode(ZRBaseNode* node, ZRBaseEdge* edge, bool all) override;
    ZRBaseNode* CreateFaceNode(ZRBaseNode* node, ZRBaseFace* face, bool all) override;

    // The name of a member chosen at random with the 15-bit generator: index n * rand() /
    // 32767, where rand() = 32767 gives n - 1. Nothing without members.
    static void GetRandomPolyName(std::vector<ZRMaterial*>& members, ZRString& name);

    // At the end of the drop animation: changes the target objects (once per drop).
    void ExchangeMaterial();

    const ZRSelectList& GetTargetList() const { return m_cTargetList; }
    ZRDrawHighlightObject& GetHighlight() { return m_cHighlight; }
    ZRDrawMaterialDragEx* GetDropAnimation() const { return m_pDropAnimation.get(); }
    unsigned GetDragKind() const { return m_nDragKind; }

protected:
    // Every object of the model whose own material name is listed reloads its material.
    void RefreshObjectMaterials(const std::vector<ZRString>& names);
    // The object when its material name is the name, else its children's matches.
    void CreateObjectChildNode(ZRObject* object, const ZRString& materialName);

private:
    // The view a window is, or null.
    static ZRBaseView* ViewOf(CWnd* window);
    // Kind 2 only: whether the view's document holds the handler's model.
    bool IsOwnDocument(ZRBaseView* view) const;
    // The object's material name, a family member's as its family's.
    ZRString MaterialNameOf(ZRObject* object) const;
    // The server the dragged materials come from: the browser's (kind 1) or the model's.
    ZRExtMaterialServer* SourceServer() const;
    // Appends the object to the target list unless it is listed.
    void AddTarget(ZRObject* object);
    // Gives back the reference obtained for the animation's picture.
    void ReleaseAnimationMaterial();

    ZRString m_strMaterialName;
    ZRSelectList* m_pModelSelection = nullptr;
    ZRSelectList m_cTargetList;
    // The objects of the target list, while it is filled.
    std::unordered_set<ZRObject*> m_setTargets;
    ZRDrawHighlightObject m_cHighlight;
    bool m_bEditorDocument = false;
    bool m_bCompactPolyNames = true;
    std::vector<ZRString> m_aAllowedClasses;
    ZRExtMaterialServer* m_pCatalogueServer = nullptr;
    ZRModel* m_pModel = nullptr;
    ZRExtMaterialServer* m_pModelServer = nullptr;
    std::unique_ptr<ZRDrawMaterialDragEx> m_pDropAnimation;
    CSize m_cImageSize;
    ZRColor m_cColor;
    unsigned m_nDragKind = 0xFFFFFFFFu;
    // The material the animation shows (one reference, given back when the animation ends).
    ZRMaterial* m_pAnimationMaterial = nullptr;
    // A drop whose animation has not ended yet.
    bool m_bDropPending = false;
};
