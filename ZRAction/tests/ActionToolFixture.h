// Test helper: the tools of this library driven by scripted window messages into windowless
// views of the four kinds, over a display whose picks report hits a test gives
// (ScriptedPickDisplay), with a model of box objects, messages answered by script and the
// object choice dialogs replaced by a recording service.
#pragma once

#include "AfxMessageBox.h"
#include "InputApi.h"
#include "InputBackend.h"
#include "MessageQueue.h"
#include "ObjectChoiceService.h"
#include "RegistryInfo.h"
#include "ScriptedMessageSource.h"
#include "SettingsStore.h"
#include "Solid/ZRFace.h"
#include "Solid/ZRGeoBody.h"
#include "Solid/ZRShel.h"
#include "ZRBaseApplication.h"
#include "ZRBaseDocument.h"
#include "ZRBaseFace.h"
#include "ZRBaseFrameWnd.h"
#include "ZRBaseView.h"
#include "ZRCube.h"
#include "ZRDisplayInterface.h"
#include "ZREvent.h"
#include "ZRGeoEntity.h"
#include "ZRGeoGroup.h"
#include "ZRMessage.h"
#include "ZRModel.h"
#include "ZRModmat.h"
#include "ZRNodeInfo.h"
#include "ZRObject.h"
#include "ZRProcEventFactory.h"
#include "ZRProcBase.h"
#include "ZRProcManager.h"
#include "ZRRect.h"
#include "ZRSelectList.h"
#include "ZRSnapManager.h"
#include "ZRSolidNode.h"
#include "ZRTransformNode.h"
#include "ZRViewInfo.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zr::actiontest
{
// One hit a scripted pick of the default layer reports: an object hit for the object selection
// modes, an edge for mode 6, a face for mode 5 (mode 7 and other layers report nothing).
struct Hit
{
    ZRBaseNode* node = nullptr;
    ZRBaseEdge* edge = nullptr;
    ZRBaseFace* face = nullptr;
};

// A display whose picks report the scripted hits to the factory (point picks the hits of the
// next entry of pointPicks, else pointHits; rectangle picks rectHits) and record each pick.
class ScriptedPickDisplay : public ZRDisplayInterface
{
public:
    struct Pick
    {
        bool rect;
        SELECTION_MODE mode;
        std::string layer;
        bool all;
        ZRRect screen;
        ZRRect view;
    };

    std::vector<Hit> pointHits;
    std::deque<std::vector<Hit>> pointPicks;
    std::vector<Hit> rectHits;
    std::vector<Pick> picks;

    int DoSelection(const ZRPoint2D& screen, const ZRPoint2D& view, ZRViewInfo*,
                    ZRBaseSelFactory* factory, const char* layer, bool all) override
    {
        picks.push_back(Pick{false, GetSelectionMode(), layer ? layer : "", all,
                             ZRRect(screen, screen), ZRRect(view, view)});
        // The scripted hits lie in the default layer; points are never scripted.
        if (std::string(layer ? layer : "") != "DefaultLayer" || GetSelectionMode() == 7)
            return 0;
        std::vector<Hit> hits = pointHits;
        if (!pointPicks.empty())
        {
            hits = pointPicks.front();
            pointPicks.pop_front();
        }
        return Report(hits, factory, all);
    }
    int DoSelection(const ZRRect& screen, const ZRRect& view, ZRViewInfo*,
                    ZRBaseSelFactory* factory, const char* layer, bool all) override
    {
        picks.push_back(Pick{true, GetSelectionMode(), layer ? layer : "", all, screen, view});
        return Report(rectHits, factory, all);
    }

private:
    int Report(const std::vector<Hit>& hits, ZRBaseSelFactory* factory, bool all)
    {
        int accepted = 0;
        for (const Hit& hit : hits)
        {
            ZRBaseNode* made = nullptr;
            if (GetSelectionMode() == 5 && hit.face != nullptr)
                made = factory->CreateFaceNode(hit.node, hit.face, all);
            else if (GetSelectionMode() == 6 && hit.edge != nullptr)
                made = factory->CreateEdgeNode(hit.node, hit.edge, all);
            else if (GetSelectionMode() != 5 && GetSelectionMode() != 6 && hit.edge == nullptr &&
                     hit.face == nullptr)
                made = factory->CreateObjectNode(hit.node, all);
            accepted += made != nullptr ? 1 : 0;
        }
        return accepted;
    }
};

// A view state without GL and without a window of its own: it draws into the given view's
// window, with the type, pixel area and view area given.
class ActionViewInfo : public ZRViewInfo
{
public:
    ActionViewInfo(CWnd* wnd, ZRDisplayInterface* display, EViewType type, const ZRRect& screen,
                   const ZRRect& viewArea)
    {
        m_pWnd = wnd;
        m_pDisplayInterface = display;
        m_eViewType = type;
        m_cScreenArea = screen;
        m_cTotalScreenArea = screen;
        if (type == VIEW_PERSP)
        {
            m_dNear = 10.0;
            m_dFar = 10000.0;
        }
        SetViewArea(viewArea, false);
    }
};

class ActionDocument;

// A view of a document with a handle and a windowless view state of 200 x 100 pixels showing
// 2000 x 1000 view units (ten a pixel, pixel y down, view y up).
class ActionView : public ZRBaseView
{
public:
    explicit ActionView(ZRViewInfo::EViewType type) { SetViewType(type); }
    void Make(CFrameWnd* frame, CDocument* doc)
    {
        Create(frame, doc);
        OnInitialUpdate();
    }

    // Called with every message of the view (scripts hand events to waiting tools through it).
    std::function<void(UINT)> onMessage;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (onMessage)
            onMessage(message);
        return ZRBaseView::WindowProc(message, wParam, lParam);
    }

protected:
    ZRViewInfo* CreateViewInfo() override;
    ZRProcViewEventFactory* CreateEventFactory() override
    {
        if (m_eViewType == ZRViewInfo::VIEW_PERSP)
            return new ZRProcPerspViewEventFactory(m_pViewInfo);
        return ZRBaseView::CreateEventFactory();
    }
};

// The document of the scene: the scripted display, the model and the four views.
class ActionDocument : public ZRBaseDocument
{
public:
    ScriptedPickDisplay display;
    ZRModel* model = nullptr;
    ZRBaseView* views[4] = {nullptr, nullptr, nullptr, nullptr};

    ZRDisplayInterface* DisplayInterface() override { return &display; }
    ZRModel* Model() override { return model; }
    ZRBaseView* PlanView() override { return views[0]; }
    ZRBaseView* FrontView() override { return views[1]; }
    ZRBaseView* AxonoView() override { return views[2]; }
    ZRBaseView* PerspView() override { return views[3]; }
};

inline ZRViewInfo* ActionView::CreateViewInfo()
{
    auto* doc = dynamic_cast<ActionDocument*>(GetDocument());
    return new ActionViewInfo(this, doc != nullptr ? &doc->display : nullptr, m_eViewType,
                              ZRRect(0, 0, 200, 100), ZRRect(0, 0, 2000, 1000));
}

class ActionApp : public ZRBaseApplication
{
};

// The object choice dialogs replaced: each call is recorded and answered by the test.
class RecordingChoices : public zr::action::ObjectChoiceService
{
public:
    struct Call
    {
        bool subgroup;
        bool tree;
        CPoint screen;
        std::vector<ZRObject*> candidates;
        bool ignoreUserGroup;
    };
    std::vector<Call> calls;
    // The answer of an object choice; null: cancelled.
    ZRObject* answer = nullptr;
    // What a subgroup choice does to the list.
    std::function<void(ZRSelectList&)> subgroup;

    void ChooseSubgroup(bool tree, const CPoint& screen, ZRSelectList* list, ZRDisplayInterface*,
                        bool ignoreUserGroup) override
    {
        std::vector<ZRObject*> listed;
        for (auto it = list->EnumObjects(); *it != nullptr; ++it)
            listed.push_back(*it);
        calls.push_back(Call{true, tree, screen, listed, ignoreUserGroup});
        if (subgroup)
            subgroup(*list);
    }
    ZRObject* ChooseObject(bool tree, const CPoint& screen, ZRDisplayInterface*, unsigned,
                           const std::vector<ZRObject*>& candidates) override
    {
        calls.push_back(Call{false, tree, screen, candidates, false});
        return answer;
    }
};

// A tool on the stack that owns a view, for overlays that work in their tool's view; it records
// the notifications it is sent.
class ViewTool : public ZRProcBase
{
public:
    std::vector<UINT> codes;
    void Take(ZRViewInfo* vi) { TakeView(vi); }
    bool OnEventNotify(const ZREventNotify& e) override
    {
        codes.push_back(e.m_nCode);
        return true;
    }
};

// User messages answered by script: each shown text is recorded.
class RecordingMessages : public zr::MessageService
{
public:
    std::vector<std::string> texts;
    int answer = IDOK;
    zr::MessageAnswer Show(const zr::MessageRequest& request) override
    {
        texts.emplace_back(static_cast<const char*>(request.text));
        return zr::MessageAnswer{answer, false};
    }
};

// The fixture: the application with its main frame, a document with a model and the four
// views (plan active), the scripted queue and input, a fresh settings store, message boxes and
// messages recorded, the choice dialogs replaced.
class ActionToolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZRDisplayInterface::m_bHardwareAcceleration = false;
        Drain();
        store = std::make_unique<zr::test::SettingsStore>();
        ASSERT_TRUE(RegistryInfo::SetBaseKey("Software\\TavrimoCAD"));
        source = std::make_shared<zr::ScriptedMessageSource>(std::chrono::milliseconds(2000));
        zr::MessageQueue::Current()->SetSource(source);
        input = std::make_shared<zr::ScriptedInput>();
        zr::InputBackend::Install(input);
        app = std::make_unique<ActionApp>();
        frame = std::make_unique<ZRBaseFrameWnd>();
        frame->CreateHandle();
        app->m_pMainWnd = frame.get();
        model = std::make_unique<ZRModel>();
        model->Initialize(&document);
        document.model = model.get();
        const ZRViewInfo::EViewType types[] = {ZRViewInfo::VIEW_PLAN, ZRViewInfo::VIEW_FRONT,
                                               ZRViewInfo::VIEW_AXONO, ZRViewInfo::VIEW_PERSP};
        for (int i = 0; i < 4; ++i)
        {
            views[i] = std::make_unique<ActionView>(types[i]);
            views[i]->Make(frame.get(), &document);
            input->Place(views[i]->GetSafeHwnd(), RECT{300 * i, 0, 300 * i + 200, 100},
                         frame->GetSafeHwnd());
            document.views[i] = views[i].get();
        }
        Manager().SnapManager()->SetSnapModes(0);
        views[0]->SetActive();
        Boxes().clear();
        previousBoxHandler = zr::SetMessageBoxHandler(&RecordBox);
        previousMessages = zr::SetMessageService(&messages);
        previousChoices = zr::action::ObjectChoiceService::Install(&choices);
        time = source->Now();
    }
    void TearDown() override
    {
        zr::action::ObjectChoiceService::Install(previousChoices);
        zr::SetMessageService(previousMessages);
        zr::SetMessageBoxHandler(previousBoxHandler);
        Manager().FlushEventQueue();
        for (auto& view : views)
            view->onMessage = nullptr;
        model->SelectList().Clear(true);
        nodes.clear();
        faces.clear();
        model->DeleteAll();
        for (auto& view : views)
            view.reset();
        app->m_pMainWnd = nullptr;
        frame.reset();
        model.reset();
        app.reset();
        Drain();
        zr::InputBackend::Install(nullptr);
        zr::MessageQueue::Current()->SetSource(nullptr);
        ZRDisplayInterface::m_bHardwareAcceleration = true;
        RegistryInfo::BASE_KEY = HKEY_CURRENT_USER;
        RegistryInfo::BASE_KEY_NAME.Empty();
        store.reset();
    }

    static void Drain()
    {
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
        {
        }
    }

    ZRProcManager& Manager() { return app->GetProcManager(); }
    ActionView* Plan() { return views[0].get(); }
    ActionView* Front() { return views[1].get(); }
    ActionView* View(int i) { return views[size_t(i)].get(); }
    ScriptedPickDisplay& Display() { return document.display; }

    // Messages for a modal run, 10 ms apart.
    void Script(CWnd* view, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        source->Script(time += 10, view->GetSafeHwnd(), message, wParam, lParam);
    }
    void ScriptPress(CWnd* view, int x, int y, WPARAM keys = 0)
    {
        Script(view, WM_LBUTTONDOWN, MK_LBUTTON | keys, MAKELPARAM(x, y));
    }
    void ScriptRelease(CWnd* view, int x, int y)
    {
        Script(view, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    }
    void ScriptMove(CWnd* view, int x, int y, WPARAM keys = 0)
    {
        Script(view, WM_MOUSEMOVE, keys, MAKELPARAM(x, y));
    }
    void ScriptClick(CWnd* view, int x, int y, WPARAM keys = 0)
    {
        ScriptPress(view, x, y, keys);
        ScriptRelease(view, x, y);
    }
    // A drag from one pixel to another, with a move to the end between press and release.
    void ScriptDrag(CWnd* view, int x0, int y0, int x1, int y1)
    {
        ScriptPress(view, x0, y0);
        ScriptMove(view, x1, y1, MK_LBUTTON);
        ScriptRelease(view, x1, y1);
    }
    void ScriptEscape(CWnd* view) { Script(view, WM_CHAR, 27, 1); }
    // An event for the waiting tool, made when its turn in the script comes.
    void ScriptEvent(ActionView* view, std::function<ZREvent*()> make)
    {
        injected.push_back(std::move(make));
        view->onMessage = [this](UINT message)
        {
            if (message == WM_USER && nextInjected < injected.size())
                Manager().CreateEvent(injected[nextInjected++]());
        };
        Script(view, WM_USER);
    }
    // The OK of the tool's dialog bar.
    void ScriptOk(ActionView* view)
    {
        ScriptEvent(view, [] { return new ZREventNotify(66, 0); });
    }

    // The view point of a pixel of the views (ten view units a pixel, y up).
    static ZRPoint2D ViewOf(int x, int y) { return ZRPoint2D(10.0 * x, 10.0 * (100 - y)); }

    // A box object (root, or a child of parent).
    ZRObject* Box(const char* name, const ZRPoint3D& min, const ZRPoint3D& max,
                  ZRObject* parent = nullptr)
    {
        auto* object = new ZRObject(model.get(), parent, nullptr, name, true);
        auto* body = new ZRGeoBody(model->GeoLayer());
        body->BuildSolid(ZRCube(min, max));
        body->Update();
        *object->Geo() = body;
        object->Update(true);
        for (ZRObject* up = object->Parent(); up != nullptr; up = up->Parent())
            up->Update(false);
        return object;
    }
    // A group object (root, or a child of parent), a user group when asked.
    ZRObject* Group(const char* name, bool userGroup, ZRObject* parent = nullptr)
    {
        auto* object = new ZRObject(model.get(), parent, nullptr, name, true);
        *object->Geo() = new ZRGeoGroup(model->GeoLayer());
        object->MakeUserGroup(userGroup);
        return object;
    }
    // A display node that stands for the object in picks (kept by the fixture).
    ZRBaseNode* NodeOf(ZRObject* object)
    {
        ZRModmat identity;
        identity.Identity();
        nodes.push_back(std::make_unique<ZRTransformNode>(object->DisplayKey(), identity, 0.0,
                                                          nullptr, nullptr, ZRColor()));
        return nodes.back().get();
    }
    Hit ObjectHit(ZRObject* object) { return Hit{NodeOf(object), nullptr, nullptr}; }
    // A display face of the box object's solid face whose normal is the given one (kept by
    // the fixture); null when the box has no such face.
    ZRBaseFace* SolidFace(ZRObject* box, const ZRPoint3D& normal)
    {
        auto* body = dynamic_cast<ZRGeoBody*>(box->Geo()->RefGeo());
        for (ZRShel* shell = body != nullptr ? body->shels.first : nullptr; shell != nullptr;
             shell = shell->next)
            for (ZRFace* f = shell->faces.first; f != nullptr; f = f->next)
                if (f->plane.Normal().IsNear(normal, 1e-9))
                {
                    ZRFaceInfo info(f->id, 0xFFFFFFFFu, &f->plane.Normal());
                    faces.push_back(std::make_unique<ZRBaseFace>(nullptr, &info));
                    return faces.back().get();
                }
        return nullptr;
    }
    Hit FaceHit(ZRObject* object, ZRBaseFace* face) { return Hit{NodeOf(object), nullptr, face}; }

    // The texts of the message boxes shown since the test began (answered OK).
    static std::vector<std::string>& Boxes()
    {
        static std::vector<std::string> boxes;
        return boxes;
    }
    static int RecordBox(const char* text, UINT)
    {
        Boxes().emplace_back(text);
        return IDOK;
    }
    static std::string Text(UINT id)
    {
        CString text;
        text.LoadString(id);
        return text.GetString();
    }

    std::unique_ptr<zr::test::SettingsStore> store;
    std::shared_ptr<zr::ScriptedMessageSource> source;
    std::shared_ptr<zr::ScriptedInput> input;
    std::unique_ptr<ActionApp> app;
    std::unique_ptr<ZRBaseFrameWnd> frame;
    ActionDocument document;
    std::unique_ptr<ZRModel> model;
    std::unique_ptr<ActionView> views[4];
    std::vector<std::unique_ptr<ZRTransformNode>> nodes;
    std::vector<std::unique_ptr<ZRBaseFace>> faces;
    std::vector<std::function<ZREvent*()>> injected;
    size_t nextInjected = 0;
    RecordingChoices choices;
    RecordingMessages messages;
    uint64_t time = 0;
    zr::MessageBoxHandler previousBoxHandler = nullptr;
    zr::MessageService* previousMessages = nullptr;
    zr::action::ObjectChoiceService* previousChoices = nullptr;
};
} // namespace zr::actiontest
