// The objects the application hands out, with a fake application that holds a manager and a
// searcher for the time between its start-up and exit.
#include "ZRApplicationServices.h"

#include "TestFolder.h"
#include "ZRBaseSearcher.h"
#include "ZRSonicManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

class AppServicesTestSearcher : public ZRBaseSearcher
{
public:
    AppServicesTestSearcher() : ZRBaseSearcher(SearcherTypeMaterials) {}
    void PrepareStatements() override {}
    bool HasMaterialColor(ZRString, ZRString) override { return false; }
    bool SearchByEntryColor(ZRString, ZRString, double) override { return false; }
    bool SearchByColor(ZRMaterial*, double, ZRColor*) override { return false; }
};

class AppServicesTestApplication : public ZRApplicationServices
{
public:
    ZRSonicManager* GetSonicManager() const override { return m_sonic.get(); }
    ZRBaseSearcher* GetMaterialSearcher() const override { return m_materials.get(); }

    void Start()
    {
        m_sonic = std::make_unique<ZRSonicManager>();
        m_materials = std::make_unique<AppServicesTestSearcher>();
    }
    void Exit()
    {
        m_sonic.reset();
        m_materials.reset();
    }

private:
    std::unique_ptr<ZRSonicManager> m_sonic;
    std::unique_ptr<ZRBaseSearcher> m_materials;
};

} // namespace

using ZRApplicationServicesTest = zr::test::TestFolder;

TEST_F(ZRApplicationServicesTest, TheManagerIsReachedThroughTheApplication)
{
    EXPECT_EQ(nullptr, ZRApplicationServices::Current());
    {
        AppServicesTestApplication application;
        ZRApplicationServices::SetCurrent(&application);
        EXPECT_EQ(nullptr, ZRApplicationServices::Current()->GetSonicManager());
        application.Start();
        ZRSonicManager* sonic = ZRApplicationServices::Current()->GetSonicManager();
        ASSERT_NE(nullptr, sonic);
        EXPECT_EQ(0, sonic->GetNumberOfRulesets());
        EXPECT_NE(nullptr, ZRApplicationServices::Current()->GetMaterialSearcher());
        EXPECT_EQ(nullptr, ZRApplicationServices::Current()->GetObjectSearcher());
        application.Exit();
        EXPECT_EQ(nullptr, ZRApplicationServices::Current()->GetSonicManager());
    }
    EXPECT_EQ(nullptr, ZRApplicationServices::Current());
}
