// The material browser library's registered window message.
#include "MsgApi.h"
#include "ZRMaterialBrowserMessages.h"

#include <gtest/gtest.h>

TEST(ZRMaterialBrowserMessagesTest, BeginDragIsRegisteredOnceForTheRun)
{
    const UINT message = zr::GetBeginDragMessage();
    EXPECT_GE(message, 0xC000u);
    // The same name gives the same message; another name another one.
    EXPECT_EQ(RegisterWindowMessage("ZRBN_BEGINDRAG"), message);
    EXPECT_NE(RegisterWindowMessage("ZRBN_SOMETHINGELSE"), message);
    EXPECT_EQ(zr::GetBeginDragMessage(), message);
}
