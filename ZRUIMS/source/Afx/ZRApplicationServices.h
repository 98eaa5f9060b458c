// The objects that the running application hands out to the libraries: the acoustic material
// manager and the searchers of the material and object indexes.
#pragma once

#include "ZRUIMSExport.h"

class ZRBaseSearcher;
class ZRSonicManager;

// The application object answers these; the main program registers it with SetCurrent at
// start-up and clears it at exit. Each getter is null before its object exists and after it
// is gone.
class ZRUIMS_API ZRApplicationServices
{
public:
    virtual ~ZRApplicationServices();

    virtual ZRSonicManager* GetSonicManager() const { return nullptr; }
    virtual ZRBaseSearcher* GetMaterialSearcher() const { return nullptr; }
    virtual ZRBaseSearcher* GetObjectSearcher() const { return nullptr; }

    // The registered application; null when none is.
    static ZRApplicationServices* Current();
    static void SetCurrent(ZRApplicationServices* application);
};
