// The seam through which model code reaches the document that shows a model: the modified
// flag of the active document and the document's list of objects.
#pragma once

#include "ZRGeometryExport.h"

class ZRModel;
class ZRObject;

namespace zr
{

// One process-wide hook. By default it reaches the framework's documents: the application's
// active document is marked modified, and the document a model names is told of its objects;
// without an application or a document the calls do nothing. Tests install their own.
class ZRGEOMETRY_API DocumentHook
{
public:
    virtual ~DocumentHook();

    // The hook in use (the framework's documents unless another was installed), or null.
    static DocumentHook* Get();
    // Installs `hook` (null removes it) and answers the previous one. Not owned.
    static DocumentHook* Install(DocumentHook* hook);

    // Marks the application's active document modified (or not).
    virtual void SetModifiedFlag(bool modified) = 0;
    // Tells the document that shows `model` (nothing when the model has none) that `object`
    // was removed (code 0), changed (1) or added (2).
    virtual void NotifyObjectList(ZRModel& model, ZRObject* object, int code) = 0;

    // The calls model code makes: through the installed hook, nothing without one.
    static void MarkModified();
    static void Notify(ZRModel* model, ZRObject* object, int code);
};

} // namespace zr
