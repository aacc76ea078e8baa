#include <gtest/gtest.h>

#include "platform/log/Log.h"

using namespace Platform;

// Every line knows where it was logged, named from the repository root, with no
// change at the call site.
TEST(LogTest, LinesKnowTheFileAndLineTheyWereLoggedAt) {
    LogCapture capture;
    Log::Warning("where");
    const unsigned line = __LINE__ - 1;
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_STREQ(capture.Lines()[0].file, "tests/platform/log/LogTest.cpp");
    EXPECT_EQ(capture.Lines()[0].line, line);
}
