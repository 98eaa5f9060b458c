// The process-wide document hook.
#include "DocumentHook.h"

namespace zr
{
namespace
{
DocumentHook* g_hook = nullptr;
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
