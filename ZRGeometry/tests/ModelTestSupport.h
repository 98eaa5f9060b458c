// A model in a private settings store for the scene-object and model tests, with helpers that
// build group and box objects, and a document hook that records what the model tells it.
#pragma once

#include "DocumentHook.h"
#include "Solid/ZRGeoBody.h"
#include "TestRegistryStore.h"
#include "ZRCube.h"
#include "ZRGeoEntity.h"
#include "ZRGeoGroup.h"
#include "ZRModel.h"
#include "ZRObject.h"

#include <memory>
#include <utility>
#include <vector>

namespace zr::test
{

class ModelTest : public RegistryStoreTest
{
protected:
    void SetUp() override
    {
        RegistryStoreTest::SetUp();
        model = std::make_unique<ZRModel>();
        model->Initialize(nullptr);
    }
    void TearDown() override
    {
        model.reset();
        RegistryStoreTest::TearDown();
    }

    // A root object (or a child of `parent`) named `name` whose geometry is an empty group.
    ZRObject* Group(const char* name, ZRObject* parent = nullptr)
    {
        auto* object = new ZRObject(model.get(), parent, nullptr, name, true);
        *object->Geo() = new ZRGeoGroup(model->GeoLayer());
        return object;
    }
    // A plain object named `name` under `parent` (the current layer when null).
    ZRObject* Leaf(const char* name, ZRObject* parent = nullptr)
    {
        return new ZRObject(model.get(), parent, nullptr, name, true);
    }

    // A root object (or a child of `parent`) whose geometry is a solid box.
    ZRObject* Box(const char* name, const ZRPoint3D& min, const ZRPoint3D& max,
                  ZRObject* parent = nullptr)
    {
        auto* object = new ZRObject(model.get(), parent, nullptr, name, true);
        auto* body = new ZRGeoBody(model->GeoLayer());
        body->BuildSolid(ZRCube(min, max));
        body->Update();
        *object->Geo() = body;
        object->Update(true);
        if (ZRObject* root = object->Root(); root != object)
            root->Update(true);
        return object;
    }

    std::unique_ptr<ZRModel> model;
};

// Installed for its lifetime: writes down every modified mark and object-list notice.
class RecordingDocumentHook : public DocumentHook
{
public:
    RecordingDocumentHook() : m_pPrevious(DocumentHook::Install(this)) {}
    ~RecordingDocumentHook() override { DocumentHook::Install(m_pPrevious); }
    RecordingDocumentHook(const RecordingDocumentHook&) = delete;
    RecordingDocumentHook& operator=(const RecordingDocumentHook&) = delete;

    void SetModifiedFlag(bool modified) override { modifiedMarks += modified ? 1 : 0; }
    void NotifyObjectList(ZRModel&, ZRObject* object, int code) override
    {
        notices.emplace_back(object, code);
    }
    // The codes of the notices, in order.
    std::vector<int> Codes() const
    {
        std::vector<int> codes;
        for (const auto& notice : notices)
            codes.push_back(notice.second);
        return codes;
    }

    int modifiedMarks = 0;
    std::vector<std::pair<ZRObject*, int>> notices;

private:
    DocumentHook* m_pPrevious;
};

} // namespace zr::test
