// The exporter base: every operation refuses until an exporter overrides it.
#include "ZRExportFactory.h"

IMPLEMENT_SERIAL(ZRExportFactory, CObject, VERSIONABLE_SCHEMA | 1)

ZRExportFactory::ZRExportFactory() = default;

ZRExportFactory::~ZRExportFactory() = default;

bool ZRExportFactory::SetOption(const ZRString&, const CString&)
{
    return false;
}

bool ZRExportFactory::SetOption(const ZRString&, double)
{
    return false;
}

bool ZRExportFactory::SetOption(const ZRString&, int)
{
    return false;
}

bool ZRExportFactory::SetOption(const ZRString&, bool)
{
    return false;
}

bool ZRExportFactory::SetFileName(const ZRString&)
{
    return false;
}

bool ZRExportFactory::Initialize()
{
    return false;
}

bool ZRExportFactory::AddObject(ZRObject*)
{
    return false;
}

bool ZRExportFactory::ExportFile()
{
    return false;
}

bool ZRExportFactory::InteractiveExport(ZRBaseDocument*)
{
    return false;
}
