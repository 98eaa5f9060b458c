// Test helpers of the HTTP transfers: the fake status-bar progress host and a fake secret
// store (the test machines have no desktop keyring).
#pragma once

#include "ZRProgressBarExHost.h"
#include "ZRSecretStore.h"

#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace zr::test
{
// Records what the transfers ask of the status bar while it is installed.
class FakeProgressHost : public zr::ProgressBarExHost
{
public:
    FakeProgressHost() { m_previous = zr::SetProgressBarExHost(this); }
    ~FakeProgressHost() override { zr::SetProgressBarExHost(m_previous); }

    bool Create(UINT labelId, int maximum, bool withCancel, CCmdTarget* target) override
    {
        if (shown)
            return false;
        ++creates;
        this->labelId = labelId;
        this->maximum = maximum;
        this->withCancel = withCancel;
        this->target = target;
        shown = true;
        return true;
    }
    void SetPos(int position) override { positions.push_back(position); }
    void Remove() override
    {
        ++removes;
        shown = false;
        target = nullptr;
    }

    bool shown = false;
    int creates = 0;
    int removes = 0;
    UINT labelId = 0;
    int maximum = 0;
    bool withCancel = false;
    CCmdTarget* target = nullptr;
    std::vector<int> positions;

private:
    zr::ProgressBarExHost* m_previous = nullptr;
};

// Keeps secrets in memory while it is installed; `refuse` makes it fail every store.
class FakeSecretStore : public zr::SecretStore
{
public:
    FakeSecretStore() { m_previous = zr::SetSecretStore(this); }
    ~FakeSecretStore() override { zr::SetSecretStore(m_previous); }

    bool Store(const std::string& purpose, const std::string& user,
               const std::string& secret) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (refuse)
            return false;
        m_secrets[{purpose, user}] = secret;
        return true;
    }
    bool Lookup(const std::string& purpose, const std::string& user, std::string& secret) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_secrets.find({purpose, user});
        if (it == m_secrets.end())
            return false;
        secret = it->second;
        return true;
    }
    std::string Secret(const std::string& purpose, const std::string& user)
    {
        std::string secret;
        Lookup(purpose, user, secret);
        return secret;
    }

    bool refuse = false;

private:
    std::mutex m_mutex;
    std::map<std::pair<std::string, std::string>, std::string> m_secrets;
    zr::SecretStore* m_previous = nullptr;
};
} // namespace zr::test
