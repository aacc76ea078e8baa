#include <gtest/gtest.h>

#include <string>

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

// A debug build prints the place after the text; a release build prints the text alone.
TEST(LogTest, DebugBuildsPrintTheFileAndLineAfterTheText) {
    Log::SetPrintLevel(LogLevel::Info);
    testing::internal::CaptureStderr();
    Log::Error("printed where");
    [[maybe_unused]] const unsigned line = __LINE__ - 1;
    const std::string printed = testing::internal::GetCapturedStderr();
#ifdef NDEBUG
    EXPECT_EQ(printed, "[error] printed where\n");
#else
    EXPECT_EQ(printed, "[error] printed where (tests/platform/log/LogTest.cpp:" + std::to_string(line) + ")\n");
#endif
}
