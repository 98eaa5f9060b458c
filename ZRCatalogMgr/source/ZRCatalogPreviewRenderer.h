// ZRCatalogPreviewRenderer, the hook through which catalogue saving renders the preview picture
// of an object; the preview view installs its renderer there.
#pragma once

#include "ZRCatalogMgrExport.h"
#include "ZRPictureFormat.h"

class ZRAngle;
class ZRArchive;
class ZRBitmapDIB;
class ZRCube;
class ZRGeoEntity;
class ZRString;

class ZRCATALOGMGR_API ZRCatalogPreviewRenderer
{
public:
    virtual ~ZRCatalogPreviewRenderer();

    // Renders the object off screen at width x height and writes the picture in `format` into
    // the stream "Bitmaps\" + the stream part of `streamName` (a "file;stream" name) of
    // `archive`; without angles (or with mode -1) the object's own automatic-preview angles and
    // mode are used. Other arguments as the preview view's CreatePreviewBitmap takes them.
    virtual bool CreatePreviewBitmap(ZRGeoEntity* object, const ZRString& streamName,
                                     ZRArchive* archive, int width, int height, ZRAngle* xAngle,
                                     ZRAngle* zAngle, int mode, double border, ZRCube* extents,
                                     ZRBitmapDIB* bitmap, bool reserved, EPictureFileFormat format,
                                     bool greyBackground, int quality) = 0;

    // The installed renderer; null while none is installed (saving then writes no preview).
    static ZRCatalogPreviewRenderer* Get();
    // Installs the renderer (not owned; null removes it) and returns the one it replaces.
    static ZRCatalogPreviewRenderer* Set(ZRCatalogPreviewRenderer* renderer);
};
