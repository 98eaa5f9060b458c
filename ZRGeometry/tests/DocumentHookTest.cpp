// Scope: the default document hook reaches the framework's documents: a model's own document
// is told of its objects; a model without a document tells no one.
#include "DocumentHook.h"

#include "ZRBaseDocument.h"
#include "ZRModel.h"
#include "ZRObserver.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{

class ListeningDocument : public ZRBaseDocument
{
public:
    std::vector<std::pair<ZRObject*, EObserverCode>> notices;
    void NotifyObjectList(ZRObject* object, EObserverCode code) override
    {
        notices.emplace_back(object, code);
    }
};

TEST(DocumentHook, TheDefaultHookTellsTheModelsOwnDocument)
{
    ASSERT_NE(zr::DocumentHook::Get(), nullptr);
    ListeningDocument document;
    ZRModel shown;
    shown.Initialize(&document);
    auto* marker = reinterpret_cast<ZRObject*>(&shown);
    zr::DocumentHook::Notify(&shown, marker, 2);
    zr::DocumentHook::Notify(&shown, marker, 0);
    ASSERT_EQ(document.notices.size(), 2u);
    EXPECT_EQ(document.notices[0], std::make_pair(marker, OBSERVER_ADDED));
    EXPECT_EQ(document.notices[1], std::make_pair(marker, OBSERVER_REMOVED));

    ZRModel alone;
    alone.Initialize(nullptr);
    zr::DocumentHook::Notify(&alone, marker, 1);
    // Without an application there is no active document to mark: nothing happens.
    zr::DocumentHook::MarkModified();
    EXPECT_EQ(document.notices.size(), 2u);
    EXPECT_FALSE(document.IsModified());
    alone.DeleteAll();
    shown.DeleteAll();
}

} // namespace
