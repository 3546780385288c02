#include <gtest/gtest.h>

#include "minigames/framework/MiniGameUtil.h"
#include "support/ScriptedDraws.h"
#include "support/TestHost.h"

// Each helper queues exactly the one draw that gives the value asked for.
TEST(ScriptedDraws, EachQueuedValueComesBackFromItsEntryPointInOneDraw) {
    testsupport::TestHost host;
    host.random().clear();
    testsupport::queueRandomInt(3);
    testsupport::queueRandomModulo(7);
    testsupport::queueUniform(0.25);

    EXPECT_EQ(createRandomInt(1, 5), 3);
    EXPECT_EQ(host.random().randomInteger() % 10, 7);
    EXPECT_FLOAT_EQ(host.random().uniform(), 0.25f);
    EXPECT_EQ(host.random().drawCount(), 3u);
}
