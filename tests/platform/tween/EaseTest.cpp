#include <gtest/gtest.h>

#include <string>

#include "platform/log/Log.h"
#include "platform/tween/Ease.h"

using namespace Platform;

namespace {

Ease EaseAt(int index) { return static_cast<Ease>(index); }

}  // namespace

// Every curve starts at 0 and ends at 1, and its formula runs into those ends without a
// jump (a wrong constant in one branch of a piecewise curve shows up here; Circ is steep
// at its ends, hence the probes very close to them).
TEST(EaseTest, EveryCurveRunsFromZeroToOne) {
    for (int i = 0; i < kEaseCount; ++i) {
        const Ease ease = EaseAt(i);
        SCOPED_TRACE(std::string(EaseName(ease)));
        EXPECT_NEAR(ApplyEase(ease, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(ApplyEase(ease, 1.0f), 1.0f, 1e-6f);
        EXPECT_NEAR(ApplyEase(ease, 1e-5f), 0.0f, 0.01f);
        EXPECT_NEAR(ApplyEase(ease, 1 - 1e-5f), 1.0f, 0.01f);
    }
}

struct MidCase {
    Ease ease;
    float t;
    float expected;
};

TEST(EaseTest, MidValuesFollowTheirCurves) {
    const MidCase kCases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutSine, 1.0f / 3.0f, 0.5f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.6f, 0.2f},
        {Ease::InBack, 0.5f, -0.0876975f},      // dips below 0 by the 1.70158 overshoot
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const MidCase& c : kCases) {
        SCOPED_TRACE(std::string(EaseName(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(ApplyEase(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(EaseTest, NamesFindTheirCurvesAndUnknownNamesFallBackToOutQuad) {
    for (int i = 0; i < kEaseCount; ++i) EXPECT_EQ(EaseFromName(EaseName(EaseAt(i))), EaseAt(i));
    EXPECT_EQ(EaseFromName("inOutSine"), Ease::InOutSine);

    LogCapture log;
    EXPECT_EQ(EaseFromName("OutWobble"), Ease::OutQuad);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "OutWobble"));
    EXPECT_EQ(EaseFromName(""), Ease::OutQuad);
    EXPECT_EQ(log.Lines().size(), 2u);
}
