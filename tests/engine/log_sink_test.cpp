/*
 * Writes more lines than the log sink can hold and checks that the newest remain, oldest first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/LogSink.h"

using engine::LogSink;

TEST(LogSink, KeepsOnlyTheLatestLinesWhateverIsWritten) {
    LogSink& sink = LogSink::instance();
    sink.setEchoToStderr(false);
    sink.clear();
    // Several times round, and not a multiple of the capacity. If that were 100, 307 lines would
    // leave 207 to 306.
    const std::size_t written = 3 * LogSink::CAPACITY + 7;
    for (std::size_t i = 0; i < written; ++i)
        engine::log("line %zu", i);
    // Restored before the assertions, since the sink is shared.
    sink.setEchoToStderr(true);

    const std::vector<engine::LogLine> kept = sink.lines();
    ASSERT_EQ(kept.size(), LogSink::CAPACITY);
    EXPECT_EQ(kept.front().text, "line " + std::to_string(written - LogSink::CAPACITY));
    EXPECT_EQ(kept.back().text, "line " + std::to_string(written - 1));
}
