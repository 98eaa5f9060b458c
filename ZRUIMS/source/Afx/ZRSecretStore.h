// ZRSecretStore: passwords kept in the desktop's secret store instead of the settings.
#pragma once

#include "ZRUIMSExport.h"

#include <string>

namespace zr
{
// A store of secrets, each found by what it is for (a fixed name such as "proxy") and a user
// name. The desktop's store (libsecret) serves unless another one is installed (tests).
class ZRUIMS_API SecretStore
{
public:
    virtual ~SecretStore();
    // Keeps the secret, replacing an earlier one; false when the store refuses or is absent.
    virtual bool Store(const std::string& purpose, const std::string& user,
                       const std::string& secret) = 0;
    // The secret kept for purpose and user; false when there is none or no store.
    virtual bool Lookup(const std::string& purpose, const std::string& user,
                        std::string& secret) = 0;
};

// The installed store, or the desktop's.
ZRUIMS_API SecretStore& GetSecretStore();
// Installs a store (null: the desktop's again) and returns the one installed before (null
// for the desktop's). The store is not owned.
ZRUIMS_API SecretStore* SetSecretStore(SecretStore* store);
} // namespace zr
