// ZRExportFactory, the base of every exporter: options, file name, objects and the export.
#pragma once

#include "CCmdTarget.h"
#include "CString.h"
#include "ZRGeometryExport.h"

class ZRString;
class ZRObject;
class ZRBaseDocument;

// Callers give the file name and options, call Initialize, add the objects one by one and
// finish with ExportFile, or hand a whole document to InteractiveExport. Every operation of
// the base answers false and does nothing; exporters override what they support.
class ZRGEOMETRY_API ZRExportFactory : public CCmdTarget
{
    DECLARE_SERIAL(ZRExportFactory)

public:
    ZRExportFactory();
    ~ZRExportFactory() override;

    virtual bool SetOption(const ZRString& key, const CString& value);
    virtual bool SetOption(const ZRString& key, double value);
    virtual bool SetOption(const ZRString& key, int value);
    virtual bool SetOption(const ZRString& key, bool value);
    virtual bool SetFileName(const ZRString& path);
    virtual bool Initialize();
    virtual bool AddObject(ZRObject* object);
    virtual bool ExportFile();
    virtual bool InteractiveExport(ZRBaseDocument* document);
};
