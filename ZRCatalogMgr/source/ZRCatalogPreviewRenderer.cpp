// ZRCatalogPreviewRenderer: the installed renderer.
#include "ZRCatalogPreviewRenderer.h"

#include <atomic>

namespace
{
std::atomic<ZRCatalogPreviewRenderer*> s_renderer{nullptr};
}

ZRCatalogPreviewRenderer::~ZRCatalogPreviewRenderer() = default;

ZRCatalogPreviewRenderer* ZRCatalogPreviewRenderer::Get()
{
    return s_renderer.load();
}

ZRCatalogPreviewRenderer* ZRCatalogPreviewRenderer::Set(ZRCatalogPreviewRenderer* renderer)
{
    return s_renderer.exchange(renderer);
}
