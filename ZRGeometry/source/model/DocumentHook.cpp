// The process-wide document hook, by default the application's documents.
#include "DocumentHook.h"

#include "ZRBaseApplication.h"
#include "ZRBaseDocument.h"
#include "ZRModel.h"
#include "ZRObserver.h"

namespace zr
{
namespace
{
// The documents of the framework: the active one is marked, a model's own one is told.
class FrameworkDocuments final : public DocumentHook
{
public:
    void SetModifiedFlag(bool modified) override
    {
        if (ZRBaseApplication* app = ZRApp())
            if (ZRBaseDocument* doc = app->ActiveDoc())
                doc->SetModifiedFlag(modified ? TRUE : FALSE);
    }
    void NotifyObjectList(ZRModel& model, ZRObject* object, int code) override
    {
        if (ZRBaseDocument* doc = model.GetDocument())
            doc->NotifyObjectList(object, static_cast<EObserverCode>(code));
    }
};

FrameworkDocuments g_framework;
DocumentHook* g_hook = &g_framework;
} // namespace

DocumentHook::~DocumentHook() = default;

DocumentHook* DocumentHook::Get()
{
    return g_hook;
}

DocumentHook* DocumentHook::Install(DocumentHook* hook)
{
    DocumentHook* previous = g_hook;
    g_hook = hook;
    return previous;
}

void DocumentHook::MarkModified()
{
    if (g_hook)
        g_hook->SetModifiedFlag(true);
}

void DocumentHook::Notify(ZRModel* model, ZRObject* object, int code)
{
    if (g_hook && model)
        g_hook->NotifyObjectList(*model, object, code);
}

} // namespace zr
