// The material drop target: target collection over the views, the drop and the change of the
// target objects.
#include "ZRMaterialDragHandler.h"

#include "InputApi.h"
#include "SelectionRules.h"
#include "ZRBaseApplication.h"
#include "ZRBaseDocument.h"
#include "ZRBaseFrameWnd.h"
#include "ZRBaseView.h"
#include "ZRBrowserBase.h"
#include "ZRDispListMap.h"
#include "ZRDisplayInterface.h"
#include "ZRDrawMaterialDragEx.h"
#include "ZREditInfo.h"
#include "ZRExtMaterialServer.h"
#include "ZRGeoEntity.h"
#include "ZRMaterial.h"
#include "ZRModel.h"
#include "ZRObject.h"
#include "ZRPoint2D.h"
#include "ZRPoint3D.h"
#include "ZRRandom.h"
#include "ZRSelectNode.h"
#include "ZRViewInfo.h"

#include <algorithm>

namespace
{
constexpr unsigned kAllViewTypes = 0x1E000;
constexpr int kMaterialChanged = 43;

// The screen point in the window's client pixels.
ZRPoint2D ClientPoint(CWnd* window, const CPoint& screenPoint)
{
    POINT point{screenPoint.x, screenPoint.y};
    ::ScreenToClient(window->GetSafeHwnd(), &point);
    return ZRPoint2D(point.x, point.y);
}

ZRBaseDocument* ActiveDocument()
{
    ZRBaseApplication* app = ZRApp();
    return app != nullptr ? app->ActiveDoc() : nullptr;
}
} // namespace

ZRMaterialDragHandler::ZRMaterialDragHandler() : m_cHighlight(nullptr, false, false, false)
{
    m_cHighlight.m_pSelList = &m_cTargetList;
}

ZRMaterialDragHandler::~ZRMaterialDragHandler()
{
    // An animation still running is taken out of its view and document without changing the
    // objects, and gives its picture's reference back.
    m_bDropPending = false;
    if (m_pDropAnimation != nullptr)
    {
        if (m_pDropAnimation->GetAnimationView() != nullptr)
            m_pDropAnimation->StopAnimation();
        if (ZRBaseDocument* doc = ActiveDocument())
            doc->RemoveDrawObject(static_cast<ZRDrawBase*>(m_pDropAnimation.get()));
    }
    ReleaseAnimationMaterial();
    m_cTargetList.Clear(true);
}

void ZRMaterialDragHandler::Initialize(ZRExtMaterialServer* catalogueServer, unsigned kind)
{
    m_cHighlight.SetHightlightColor(ZRColorValues::m_ObjectHover);
    m_nDragKind = kind;
    m_pCatalogueServer = catalogueServer;
    m_pDropAnimation = std::make_unique<ZRDrawMaterialDragEx>(this);
}

void ZRMaterialDragHandler::PrepareForDrag(ZRModel* model, const ZRString& materialName,
                                           const CSize& imageSize, const ZRColor& colour,
                                           bool editorDocument,
                                           const std::vector<ZRString>& allowedClasses)
{
    m_pModel = model;
    m_strMaterialName = materialName;
    m_cImageSize = imageSize;
    m_cColor = colour;
    m_bEditorDocument = editorDocument;
    m_aAllowedClasses = allowedClasses;
    m_pModelSelection = model != nullptr ? &model->SelectList() : nullptr;
    m_pModelServer = model != nullptr && model->DisplayInterface() != nullptr
                         ? &model->DisplayInterface()->GetMaterialServer()
                         : nullptr;
}

ZRBaseView* ZRMaterialDragHandler::ViewOf(CWnd* window)
{
    return dynamic_cast<ZRBaseView*>(window);
}

bool ZRMaterialDragHandler::IsOwnDocument(ZRBaseView* view) const
{
    if (m_nDragKind != 2)
        return true;
    ZRBaseDocument* doc = view->GetDocument();
    return doc != nullptr && m_pModel != nullptr && doc->Model() == m_pModel;
}

ZRString ZRMaterialDragHandler::MaterialNameOf(ZRObject* object) const
{
    ZRString name = object->GetMaterialName();
    if (m_bCompactPolyNames)
        ZRExtMaterialServer::CompactPolyName(name);
    return name;
}

ZRExtMaterialServer* ZRMaterialDragHandler::SourceServer() const
{
    return m_nDragKind == 1 ? m_pCatalogueServer : m_pModelServer;
}

bool ZRMaterialDragHandler::OnDragEnter(CWnd* window, UINT, CPoint, ZRDragData*, UINT, CImageList*)
{
    ZRBaseView* view = ViewOf(window);
    if (view == nullptr || (m_nDragKind != 1 && m_nDragKind != 2))
        return true;
    if (!IsOwnDocument(view))
        return false;
    view->SetActive();
    if (ZRBaseDocument* doc = view->GetDocument())
        doc->AddDrawObject(&m_cHighlight);
    // A floating browser gets out of the way; a docked one stays.
    ZRBaseApplication* app = ZRApp();
    auto* frame = app != nullptr ? dynamic_cast<ZRBaseFrameWnd*>(app->m_pMainWnd) : nullptr;
    if (frame != nullptr)
    {
        ZRBrowserBase* browser =
            m_nDragKind == 1 ? frame->GetMaterialBrowserEx() : frame->GetMaterialListBrowser();
        if (browser != nullptr)
            browser->Show(false, false, true);
    }
    return true;
}

bool ZRMaterialDragHandler::OnDragOver(CWnd* window, UINT, CPoint screenPoint, ZRDragData*, UINT,
                                       CImageList*)
{
    ZRBaseView* view = ViewOf(window);
    if (view == nullptr || (m_nDragKind != 1 && m_nDragKind != 2))
        return true;
    if (!IsOwnDocument(view))
        return false;
    m_cTargetList.Clear(true);
    m_setTargets.clear();
    ZRViewInfo* vi = view->ViewInfo();
    ZRBaseDocument* doc = view->GetDocument();
    ZRDisplayInterface* display = doc != nullptr ? doc->DisplayInterface() : nullptr;
    if (vi == nullptr || display == nullptr)
        return true;

    const ZRPoint2D screen = ClientPoint(window, screenPoint);
    const ZRPoint2D viewPoint = vi->XFormPointScreen2View(screen);
    display->DoSelection(screen, viewPoint, vi, this, ZRDispListMap::DEFLAYER_NAME, false);
    m_cTargetList.FilterPolygonOffset();
    m_setTargets.clear();
    for (auto it = m_cTargetList.EnumObjects(); *it != nullptr; ++it)
        m_setTargets.insert(*it);

    ZRObject* hit = *m_cTargetList.EnumObjects();
    if (hit == nullptr)
    {
        vi->Invalidate(false, 0);
        return true;
    }
    const ZRString name = MaterialNameOf(hit);

    if (m_pModelSelection != nullptr && m_pModelSelection->FindMatch(hit, nullptr) != 0)
    {
        std::vector<ZRObject*> selected;
        for (auto it = m_pModelSelection->EnumObjects(); *it != nullptr; ++it)
            selected.push_back(*it);
        for (ZRObject* object : selected)
            CreateObjectChildNode(object, name);
        vi->Invalidate(false, 0);
        return true;
    }

    // The highest ancestor that is no user group (the hit itself when all are user groups).
    ZRObject* target = hit;
    if (!m_bEditorDocument)
    {
        for (ZRObject* object = hit; !object->IsRoot() && object->Parent() != nullptr;
             object = object->Parent())
        {
            if (!object->Parent()->IsUserGroup())
                target = object->Parent();
        }
    }
    if (!m_aAllowedClasses.empty())
    {
        bool allowed = false;
        for (ZRObject* object = target; object != nullptr && !allowed; object = object->Parent())
        {
            const ZRString className = object->GetRuntimeClass()->m_lpszClassName;
            allowed = std::any_of(m_aAllowedClasses.begin(), m_aAllowedClasses.end(),
                                  [&](const ZRString& c) { return c.Compare(className) == 0; });
            if (object->IsRoot())
                break;
        }
        if (!allowed)
        {
            // The hit alone would still be changed by a drop onto an object of another class.
            m_cTargetList.Clear(true);
            m_setTargets.clear();
            vi->Invalidate(false, 0);
            return true;
        }
    }
    CreateObjectChildNode(target, name);
    vi->Invalidate(false, 0);
    return true;
}

bool ZRMaterialDragHandler::OnDragLeave(CWnd* window, UINT, CPoint, ZRDragData*, UINT, CImageList*)
{
    ZRBaseView* view = ViewOf(window);
    if (view == nullptr || (m_nDragKind != 1 && m_nDragKind != 2))
        return true;
    if (ZRBaseDocument* doc = view->GetDocument())
        doc->RemoveDrawObject(static_cast<ZRDrawBase*>(&m_cHighlight));
    if (ZRViewInfo* vi = view->ViewInfo())
        vi->Invalidate(true, kAllViewTypes);
    return true;
}

bool ZRMaterialDragHandler::OnDrop(CWnd* window, UINT, CPoint screenPoint, ZRDragData*, UINT,
                                   CImageList*)
{
    ZRBaseView* view = ViewOf(window);
    if (view == nullptr || (m_nDragKind != 1 && m_nDragKind != 2))
        return true;
    if (!IsOwnDocument(view))
        return false;
    ZRBaseDocument* doc = ActiveDocument();
    if (doc == nullptr)
        return false;
    doc->RemoveDrawObject(static_cast<ZRDrawBase*>(&m_cHighlight));
    if (m_cTargetList.empty())
        return true;
    if (m_pDropAnimation == nullptr)
        return true;

    // The picture shows the material, or the first member of a family.
    ZRString name = m_strMaterialName;
    if (ZRExtMaterialServer::IsCompactedPolyName(name, nullptr) && m_pCatalogueServer != nullptr)
    {
        std::vector<ZRString> members;
        if (m_pCatalogueServer->GetPolyMaterialNames(name, members) && !members.empty())
            name = members.front();
    }
    // A previous drop whose animation never ended gives its picture back now.
    ReleaseAnimationMaterial();
    if (ZRExtMaterialServer* server = SourceServer())
    {
        ZRMaterial* material = nullptr;
        if (server->GetMaterial(&material, name, true, false))
            m_pAnimationMaterial = material;
    }
    m_pDropAnimation->SetColor(m_cColor);
    m_pDropAnimation->SetMaterial(m_pAnimationMaterial);
    m_pDropAnimation->SetSize(m_cImageSize.cx);
    doc->AddDrawObject(m_pDropAnimation.get());

    ZRViewInfo* vi = view->ViewInfo();
    const ZRPoint2D viewPoint =
        vi != nullptr ? vi->XFormPointScreen2View(ClientPoint(window, screenPoint)) : ZRPoint2D();
    m_pDropAnimation->Init(viewPoint, ZRPoint3D());
    m_bDropPending = true;
    m_pDropAnimation->Drop(vi);

    if (ZRDisplayInterface* display = doc->DisplayInterface())
        display->SetAllSceneDirtyFlags(true);
    doc->UpdateAllViews(nullptr);
    return true;
}

void ZRMaterialDragHandler::ReleaseAnimationMaterial()
{
    if (m_pDropAnimation != nullptr)
        m_pDropAnimation->SetMaterial(nullptr);
    if (m_pAnimationMaterial != nullptr)
        m_pAnimationMaterial->Release();
    m_pAnimationMaterial = nullptr;
}

ZRBaseNode* ZRMaterialDragHandler::CreateObjectNode(ZRBaseNode*, ZRPoint3D*, bool)
{
    return nullptr;
}

ZRBaseNode* ZRMaterialDragHandler::CreateObjectNode(ZRBaseNode* node, bool)
{
    if (ZRObject* object = zr::action::ObjectOfNode(node))
        AddTarget(object);
    return nullptr;
}

void ZRMaterialDragHandler::AddTarget(ZRObject* object)
{
    // The index spares a search of the list for each of thousands of parts.
    if (m_setTargets.insert(object).second)
        m_cTargetList.Append(new ZRObjectSelectNode(object));
}

ZRBaseNode* ZRMaterialDragHandler::CreatePointNode(ZRBaseNode*, ZRPoint3D*, bool)
{
    return nullptr;
}

ZRBaseNode* ZRMaterialDragHandler::CreateEdgeNode(ZRBaseNode*, ZRBaseEdge*, bool)
{
    return nullptr;
}

ZRBaseNode* ZRMaterialDragHandler::CreateFaceNode(ZRBaseNode*, ZRBaseFace*, bool)
{
    return nullptr;
}

void ZRMaterialDragHandler::CreateObjectChildNode(ZRObject* object, const ZRString& materialName)
{
    if (object == nullptr)
        return;
    if (MaterialNameOf(object).Compare(materialName) != 0)
    {
        for (ZRObject* child = object->FirstChild(); child != nullptr; child = child->NextObj())
            CreateObjectChildNode(child, materialName);
        return;
    }
    AddTarget(object);
}

void ZRMaterialDragHandler::GetRandomPolyName(std::vector<ZRMaterial*>& members, ZRString& name)
{
    const int n = static_cast<int>(members.size());
    if (n == 0)
        return;
    int index = static_cast<int>(n * (zr::Rand() / 32767.0));
    index = std::clamp(index, 0, n - 1);
    if (members[size_t(index)] != nullptr)
        name = members[size_t(index)]->GetName();
}

void ZRMaterialDragHandler::ExchangeMaterial()
{
    // Runs once per drop: a view that stops the animation again finishes it again.
    if (!m_bDropPending)
        return;
    m_bDropPending = false;
    ReleaseAnimationMaterial();
    ZRBaseDocument* doc = ActiveDocument();
    if (doc == nullptr)
        return;
    doc->RemoveDrawObject(static_cast<ZRDrawBase*>(m_pDropAnimation.get()));

    std::vector<ZRMaterial*> collected;
    std::vector<ZRMaterial*> extra;
    if (ZRExtMaterialServer* server = SourceServer())
        server->GetMaterial(&collected, m_strMaterialName, false, false);
    collected.erase(std::remove(collected.begin(), collected.end(), nullptr), collected.end());
    if (m_nDragKind == 2 && collected.empty() && m_pModelServer != nullptr)
    {
        // A scene entry without material stands for a plain colour.
        auto* material = new ZRMaterial(m_strMaterialName, m_cColor);
        m_pModelServer->AddMaterialToCache(material);
        material->AddRef();
        extra.push_back(material);
    }

    doc->AddUndoState("ZREditMaterial", nullptr);
    std::vector<ZRString> changedNames;
    for (ZRMaterial* material : collected)
    {
        if (m_pCatalogueServer != nullptr)
            m_pCatalogueServer->AddToHistory(material);
        if (m_pModelServer == nullptr)
            continue;
        ZRMaterial* own = nullptr;
        if (!m_pModelServer->IsMaterialInCache(material->GetName(), &own) || own == nullptr)
        {
            m_pModelServer->AddMaterialToCache(material->Clone());
        }
        else if (own != material && *own != *material)
        {
            // The scene's copy takes the values, keeping its server and its holders' count.
            ZRExtMaterialServer* server = own->GetServer();
            const unsigned long holders = own->RefCount();
            own->SetServer(nullptr);
            own->Init(*material);
            while (own->RefCount() > holders)
                own->Release();
            while (own->RefCount() < holders)
                own->AddRef();
            own->SetServer(server);
            changedNames.push_back(own->GetName());
            own->AddRef();
            extra.push_back(own);
        }
    }

    ZREditInfo edit(kMaterialChanged, ZRUNDO_CHANGED);
    const bool family = ZRExtMaterialServer::IsCompactedPolyName(m_strMaterialName, nullptr);
    std::vector<ZRObject*> targets;
    for (auto it = m_cTargetList.EnumObjects(); *it != nullptr; ++it)
        targets.push_back(*it);
    for (ZRObject* object : targets)
    {
        if (!object->PreEdit(edit, true))
            continue;
        object->PreNotifyParent(edit, nullptr);
        object->PreNotifyChild(edit, nullptr);
        object->DuplicateSubTree(0);
        ZRString name = m_strMaterialName;
        if (family && !collected.empty())
            GetRandomPolyName(collected, name);
        if (object->Geo() != nullptr)
            object->Geo()->SetUseMaterial(true);
        object->SetColor(m_cColor);
        object->SetMaterialName(name, true);
        object->PostNotifyParent(edit, nullptr);
        object->PostNotifyChild(edit, nullptr);
        object->Display(true);
    }
    RefreshObjectMaterials(changedNames);

    for (ZRMaterial* material : collected)
        material->Release();
    for (ZRMaterial* material : extra)
        material->Release();
    doc->CloseUndoState();
}

void ZRMaterialDragHandler::RefreshObjectMaterials(const std::vector<ZRString>& names)
{
    if (names.empty() || m_pModel == nullptr)
        return;
    for (ZRModel::TreeIterator it(m_pModel, false); *it != nullptr; ++it)
    {
        ZRObject* object = *it;
        const ZRString& own = object->Geo() != nullptr ? object->Geo()->MaterialName() : ZRString();
        if (own.IsEmpty())
            continue;
        if (std::any_of(names.begin(), names.end(),
                        [&](const ZRString& n) { return n.Compare(own) == 0; }))
            object->ReloadMaterial();
    }
}
