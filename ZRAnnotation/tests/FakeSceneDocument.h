// The scene set-up of the main program's document for tests: a model with the layer
// "Annotations" holding a work space of 800 x 600 x 300 with one front and one camera, the two
// work-space overlays and five windowless views; and the fixture that makes it with a fresh
// settings store and a recording main window.
#pragma once

#include "RecordingMainWindow.h"
#include "TestRegistryStore.h"
#include "ZRBaseDocument.h"
#include "ZRBaseView.h"
#include "ZRCameraObject.h"
#include "ZRDrawWorkSpace.h"
#include "ZRFrontObject.h"
#include "ZRLayer.h"
#include "ZRModel.h"
#include "ZRRect.h"
#include "ZRViewInfo.h"
#include "ZRWorkSpaceObject.h"
#include "AnnotationHost.h"

#include <array>
#include <memory>

namespace zranno::test
{
// A view state without GL and without a window, with its type, screen and view area.
class FakeViewInfo : public ZRViewInfo
{
public:
    FakeViewInfo(ZRDisplayInterface* display, EViewType type, const ZRRect& screen,
                 const ZRRect& area)
    {
        m_pDisplayInterface = display;
        m_eViewType = type;
        m_cScreenArea = screen;
        m_cTotalScreenArea = screen;
        if (type == VIEW_PERSP)
        {
            m_dNear = 10.0;
            m_dFar = 10000.0;
        }
        SetViewArea(area, false);
    }
};

// A view without a window; it owns its view state.
class FakeView : public ZRBaseView
{
public:
    explicit FakeView(ZRViewInfo* info) { m_pViewInfo = info; }
};

class FakeSceneDocument : public ZRBaseDocument
{
public:
    enum ViewIndex
    {
        Plan,
        Front,
        Axono,
        Persp,
        Side
    };

    // screen: the screen area every view gets (an empty one tests the fallback).
    explicit FakeSceneDocument(const ZRRect& screen = ZRRect(0, 0, 400, 300))
    {
        const ZRViewInfo::EViewType types[5] = {ZRViewInfo::VIEW_PLAN, ZRViewInfo::VIEW_FRONT,
                                                ZRViewInfo::VIEW_AXONO, ZRViewInfo::VIEW_PERSP,
                                                ZRViewInfo::VIEW_FRONT};
        model = std::make_unique<ZRModel>();
        model->Initialize(this);
        for (int i = 0; i < 5; ++i)
            views[size_t(i)] = std::make_unique<FakeView>(new FakeViewInfo(
                model->DisplayInterface(), types[i], screen, ZRRect(0, 0, 4000, 3000)));
        layer = new ZRLayer(model.get(), ZRWorkSpaceObject::LayerName);
        model->AddLayer(layer, ZRWorkSpaceObject::LayerName, false);
        workSpace =
            new ZRWorkSpaceObject(model.get(), layer, this, ZRPoint3D(800, 600, 300), View(Plan),
                                  View(Front), View(Axono), View(Persp), View(Side));
        workSpace->SetName(model->GetUniqueName(ZRWorkSpaceObject::WorkSpaceNameResource, false));
        ZRString frontName = ZRModel::ResourceText(ZRWorkSpaceObject::FrontNameResource);
        frontName += " ";
        frontName += workSpace->GetName();
        front = new ZRFrontObject(workSpace, frontName);
        camera = new ZRCameraObject(workSpace);
        SetWorkSpace(workSpace);
        drawWorkSpace = new ZRDrawWorkSpace(this);
        drawWorkSpaceHighlighted = new ZRDrawWorkSpaceHighlighted(this);
        AddDrawObject(drawWorkSpace);
        AddDrawObject(drawWorkSpaceHighlighted);
    }
    ~FakeSceneDocument() override
    {
        SetWorkSpace(nullptr);
        model.reset();
    }

    ZRModel* Model() override { return model.get(); }
    ZRDisplayInterface* DisplayInterface() override { return model->DisplayInterface(); }
    ZRBaseView* PlanView() override { return View(Plan); }
    ZRBaseView* FrontView() override { return View(Front); }
    ZRBaseView* AxonoView() override { return View(Axono); }
    ZRBaseView* PerspView() override { return View(Persp); }
    ZRBaseView* SideView() override { return View(Side); }

    FakeView* View(ViewIndex i) { return views[size_t(i)].get(); }
    ZRViewInfo* Info(ViewIndex i) { return views[size_t(i)]->ViewInfo(); }

    // Views first: the model (with the annotations) goes before them.
    std::array<std::unique_ptr<FakeView>, 5> views;
    std::unique_ptr<ZRModel> model;
    ZRLayer* layer = nullptr;
    ZRWorkSpaceObject* workSpace = nullptr;
    ZRFrontObject* front = nullptr;
    ZRCameraObject* camera = nullptr;
    ZRDrawWorkSpace* drawWorkSpace = nullptr;
    ZRDrawWorkSpaceHighlighted* drawWorkSpaceHighlighted = nullptr;
};

// A fresh settings store, a recording main window, a fixed primary display of 1280 x 1024
// and no animated view changes.
class SceneTest : public zr::test::RegistryStoreTest
{
protected:
    void SetUp() override
    {
        zr::test::RegistryStoreTest::SetUp();
        previousHook = zranno::SetPrimaryDisplaySizeHook(&FixedDisplay);
        previousAnimation = ZRViewInfo::s_eAnimationMode;
        ZRViewInfo::s_eAnimationMode = ZRViewInfo::ANIMATION_OFF;
        host = std::make_unique<RecordingApp>();
    }
    void TearDown() override
    {
        doc.reset();
        host.reset();
        ZRViewInfo::s_eAnimationMode = previousAnimation;
        zranno::SetPrimaryDisplaySizeHook(previousHook);
        zr::test::RegistryStoreTest::TearDown();
    }
    FakeSceneDocument& Doc(const ZRRect& screen = ZRRect(0, 0, 400, 300))
    {
        if (!doc)
            doc = std::make_unique<FakeSceneDocument>(screen);
        return *doc;
    }
    static bool FixedDisplay(int& width, int& height)
    {
        width = 1280;
        height = 1024;
        return true;
    }

    std::unique_ptr<RecordingApp> host;
    std::unique_ptr<FakeSceneDocument> doc;
    zranno::PrimaryDisplaySizeHook previousHook = nullptr;
    ZRViewInfo::EAnimationMode previousAnimation = ZRViewInfo::EAnimationMode(0);
};
} // namespace zranno::test
