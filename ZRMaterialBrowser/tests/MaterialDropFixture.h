// Test helper: documents of real models shown in windowless views, over displays whose picks
// report the hits a test gives, with the main frame's two material browser panes recorded, for
// the material drop handler.
#pragma once

#include "CMDIChildWnd.h"
#include "InputBackend.h"
#include "MaterialDropScene.h"
#include "MessageQueue.h"
#include "RegistryInfo.h"
#include "ScriptedMessageSource.h"
#include "SettingsStore.h"
#include "ZRGeoEntity.h"
#include "ZRGeoGroup.h"
#include "ZRModmat.h"
#include "ZRObject.h"
#include "ZRSelectList.h"
#include "ZRTransformNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zr::materialtest
{
// One open document with its model and view.
struct Scene
{
    DropDocument document;
    std::unique_ptr<CMDIChildWnd> child;
    std::unique_ptr<ZRModel> model;
    std::unique_ptr<DropView> view;
};

// The application with its main frame and two documents (the first active), a fresh settings
// store and a scripted message queue.
class MaterialDropTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZRDisplayInterface::m_bHardwareAcceleration = false;
        store = std::make_unique<zr::test::SettingsStore>();
        ASSERT_TRUE(RegistryInfo::SetBaseKey("Software\\TavrimoCAD"));
        source = std::make_shared<zr::ScriptedMessageSource>(std::chrono::milliseconds(2000));
        zr::MessageQueue::Current()->SetSource(source);
        input = std::make_shared<zr::ScriptedInput>();
        zr::InputBackend::Install(input);
        app = std::make_unique<DropApp>();
        frame = std::make_unique<DropFrame>();
        frame->CreateHandle();
        app->m_pMainWnd = frame.get();
        for (int i = 0; i < 2; ++i)
        {
            Scene& scene = scenes[i];
            scene.model = std::make_unique<ZRModel>();
            scene.model->Initialize(&scene.document);
            scene.model->UndoManager()->Enable(true);
            scene.document.model = scene.model.get();
            scene.child = std::make_unique<CMDIChildWnd>();
            ASSERT_TRUE(scene.child->Create("Ansicht", frame.get()));
            scene.view = std::make_unique<DropView>();
            scene.view->Create(scene.child.get(), &scene.document);
            scene.view->OnInitialUpdate();
            scene.child->SetActiveView(scene.view.get(), FALSE);
            // The views lie side by side on the screen.
            input->Place(scene.view->GetSafeHwnd(), RECT{300 * i, 0, 300 * i + 200, 100},
                         frame->GetSafeHwnd());
        }
        frame->MDIActivate(scenes[0].child.get());
        scenes[0].view->SetActive();
        ASSERT_EQ(app->ActiveDoc(), &scenes[0].document);
    }
    void TearDown() override
    {
        for (Scene& scene : scenes)
        {
            scene.model->SelectList().Clear(true);
            scene.model->DeleteAll();
        }
        nodes.clear();
        for (Scene& scene : scenes)
        {
            scene.child->SetActiveView(nullptr, FALSE);
            app->SetActiveView(nullptr);
            scene.view.reset();
            scene.child.reset();
        }
        app->m_pMainWnd = nullptr;
        frame.reset();
        for (Scene& scene : scenes)
            scene.model.reset();
        app.reset();
        zr::InputBackend::Install(nullptr);
        zr::MessageQueue::Current()->SetSource(nullptr);
        ZRDisplayInterface::m_bHardwareAcceleration = true;
        RegistryInfo::BASE_KEY = HKEY_CURRENT_USER;
        RegistryInfo::BASE_KEY_NAME.Empty();
        store.reset();
    }

    ZRModel* Model(int i = 0) { return scenes[i].model.get(); }
    DropDocument& Document(int i = 0) { return scenes[i].document; }
    DropView* View(int i = 0) { return scenes[i].view.get(); }
    // A screen point inside the view.
    static CPoint InView(int i = 0) { return CPoint(300 * i + 50, 50); }

    // A group object (root, or a child of parent), a user group when asked, with its own
    // material name when one is given.
    ZRObject* Group(const char* name, bool userGroup, const char* material,
                    ZRObject* parent = nullptr, int scene = 0)
    {
        auto* object = new ZRObject(Model(scene), parent, nullptr, name, true);
        *object->Geo() = new ZRGeoGroup(Model(scene)->GeoLayer());
        object->MakeUserGroup(userGroup);
        if (*material != '\0')
            object->SetMaterialName(material, true);
        return object;
    }
    // A part with its own material name, or none.
    ZRObject* Part(const char* name, const char* material, ZRObject* parent, int scene = 0)
    {
        auto* object = new ZRObject(Model(scene), parent, nullptr, name, true);
        if (*material != '\0')
            object->SetMaterialName(material, true);
        return object;
    }
    // The next picks of the scene's display hit the object.
    void Hit(ZRObject* object, int scene = 0)
    {
        ZRModmat identity;
        identity.Identity();
        nodes.push_back(std::make_unique<ZRTransformNode>(object->DisplayKey(), identity, 0.0,
                                                          nullptr, nullptr, ZRColor()));
        Document(scene).display.hits = {nodes.back().get()};
    }
    void NoHit(int scene = 0) { Document(scene).display.hits.clear(); }

    std::unique_ptr<zr::test::SettingsStore> store;
    std::shared_ptr<zr::ScriptedMessageSource> source;
    std::shared_ptr<zr::ScriptedInput> input;
    std::unique_ptr<DropApp> app;
    std::unique_ptr<DropFrame> frame;
    Scene scenes[2];
    std::vector<std::unique_ptr<ZRTransformNode>> nodes;
};

} // namespace zr::materialtest
