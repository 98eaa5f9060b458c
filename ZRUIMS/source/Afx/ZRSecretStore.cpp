// ZRSecretStore: the desktop's secret store through libsecret, and the installed replacement.
#include "ZRSecretStore.h"

#include <libsecret/secret.h>

#include <atomic>

namespace
{
const SecretSchema* VelmoraSecretSchema()
{
    static const SecretSchema schema = {"com.tavrimocad.Velmora.Password",
                                        SECRET_SCHEMA_NONE,
                                        {{"purpose", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                         {"user", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                         {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                        0,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr};
    return &schema;
}

class DesktopSecretStore : public zr::SecretStore
{
public:
    bool Store(const std::string& purpose, const std::string& user,
               const std::string& secret) override
    {
        GError* error = nullptr;
        const std::string label = "Velmora " + purpose + " password of " + user;
        const gboolean done = secret_password_store_sync(
            VelmoraSecretSchema(), SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(),
            nullptr, &error, "purpose", purpose.c_str(), "user", user.c_str(), nullptr);
        if (error)
            g_error_free(error);
        return done;
    }

    bool Lookup(const std::string& purpose, const std::string& user, std::string& secret) override
    {
        GError* error = nullptr;
        gchar* found =
            secret_password_lookup_sync(VelmoraSecretSchema(), nullptr, &error, "purpose",
                                        purpose.c_str(), "user", user.c_str(), nullptr);
        if (error)
            g_error_free(error);
        if (!found)
            return false;
        secret = found;
        secret_password_free(found);
        return true;
    }
};

std::atomic<zr::SecretStore*> g_installedSecretStore{nullptr};
} // namespace

namespace zr
{
SecretStore::~SecretStore() = default;

SecretStore& GetSecretStore()
{
    if (SecretStore* store = g_installedSecretStore.load())
        return *store;
    static DesktopSecretStore desktop;
    return desktop;
}

SecretStore* SetSecretStore(SecretStore* store)
{
    return g_installedSecretStore.exchange(store);
}
} // namespace zr

// GLib's MIN and MAX macros must not reach sources built after this one in the same unit.
#undef MIN
#undef MAX
