// ZRSelectionChangeNotifier: what a selection list tells the document when it changed.
#pragma once

#include "ZRUIMSExport.h"

// The interface a selection list calls after its contents changed; the list does not own the
// object it tells. Copying a notifier copies nothing.
class ZRUIMS_API ZRSelectionChangeNotifier
{
public:
    virtual void NotifySelectionChanged() = 0;

    ZRSelectionChangeNotifier& operator=(const ZRSelectionChangeNotifier&) { return *this; }

protected:
    ZRSelectionChangeNotifier() = default;
    ZRSelectionChangeNotifier(const ZRSelectionChangeNotifier&) = default;
    ~ZRSelectionChangeNotifier() = default;
};
