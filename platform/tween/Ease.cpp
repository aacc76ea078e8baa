/*
 * Maps a progress value t, meant to run from 0 to 1, to an eased value through one formula per
 * Ease entry, and converts between entries and their names. ApplyEase picks the formula, and the
 * helpers above it hold those too long for one line or shared by several powers. Many Out curves
 * are the In curve turned around, 1 - In(1 - t), and the InOut curves switch formula at t = 0.5.
 * The functions keep no state.
 */
#include "platform/tween/Ease.h"

#include <array>
#include <cctype>
#include <cmath>
#include <string>

#include "platform/log/Log.h"

namespace Platform {

namespace {

constexpr float kPi = 3.14159265358979f;
// Sets how far the Back curves leave the 0 to 1 range: InBack dips to about -0.1 near t = 0.42,
// and OutBack rises to about 1.1.
constexpr float kBackOvershoot = 1.70158f;

// The position in this table is the numeric value of the Ease entry, since both name functions
// cast between the two. A new entry must take the same place here as in the enum.
constexpr std::array<std::string_view, kEaseCount> kNames = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InBack", "OutBack", "InOutBack",
    "InElastic", "OutElastic", "InOutElastic",
    "InBounce", "OutBounce", "InOutBounce",
};

// The three shapes of a power curve t^n.
float InPower(float t, int n) { return std::pow(t, static_cast<float>(n)); }
float OutPower(float t, int n) { return 1 - std::pow(1 - t, static_cast<float>(n)); }
// The factor 2^(n-1) makes the halves meet at 0.5. For n = 3, t = 0.25 gives 4 * 0.015625 =
// 0.0625, and t = 0.75 gives 1 - 0.125 / 2 = 0.9375.
float InOutPower(float t, int n) {
    return t < 0.5f ? std::pow(2.0f, static_cast<float>(n - 1)) * std::pow(t, static_cast<float>(n))
                    : 1 - std::pow(-2 * t + 2, static_cast<float>(n)) / 2;
}

// The power never reaches zero: at t = 0 it would give 2^-10, about 0.001, so the start is pinned.
// OutExpo pins its end for the same reason, and InOutExpo both.
float InExpo(float t) { return t == 0 ? 0 : std::pow(2.0f, 10 * t - 10); }
float OutExpo(float t) { return t == 1 ? 1 : 1 - std::pow(2.0f, -10 * t); }
float InOutExpo(float t) {
    if (t == 0 || t == 1) return t;
    return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
}

// The circle curves need t within 0 to 1. InCirc above 1 and OutCirc below 0 would take the root
// of a negative number and return NaN.
float InCirc(float t) { return 1 - std::sqrt(1 - t * t); }
float OutCirc(float t) { return std::sqrt(1 - (t - 1) * (t - 1)); }
float InOutCirc(float t) {
    return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                    : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
}

float InBack(float t) { return (kBackOvershoot + 1) * t * t * t - kBackOvershoot * t * t; }
float OutBack(float t) { return 1 - InBack(1 - t); }
float InOutBack(float t) {
    // Each half is drawn at half height, which would shrink the overshoot as well. The larger s,
    // about 2.59, brings it back to roughly 0.1.
    const float s = kBackOvershoot * 1.525f;
    return t < 0.5f ? (4 * t * t * ((s + 1) * 2 * t - s)) / 2
                    : ((2 * t - 2) * (2 * t - 2) * ((s + 1) * (2 * t - 2) + s) + 2) / 2;
}

// A sine with a period of 0.3 in t, growing as 2^(10t - 10). At t = 0 the formula leaves a small
// remainder, so the ends are returned exactly.
float InElastic(float t) {
    if (t == 0 || t == 1) return t;
    return -std::pow(2.0f, 10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * kPi / 3));
}
float OutElastic(float t) { return 1 - InElastic(1 - t); }
float InOutElastic(float t) {
    if (t == 0 || t == 1) return t;
    // The phase makes the sine -1 at t = 0.5, so both branches give 0.5 there and the curve has no
    // jump. The period is 4.5 / 20 = 0.225.
    const float wave = std::sin((20 * t - 11.125f) * (2 * kPi / 4.5f));
    return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * wave) / 2
                    : (std::pow(2.0f, -20 * t + 10) * wave) / 2 + 1;
}

float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
float InBounce(float t) { return 1 - OutBounce(1 - t); }
float InOutBounce(float t) {
    return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
}

bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

// t is not clamped, so values outside 0 to 1 go straight into the formulas. An Ease value that
// matches no case falls past the switch and behaves as Linear.
float ApplyEase(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return InPower(t, 2);
        case Ease::OutQuad: return OutPower(t, 2);
        case Ease::InOutQuad: return InOutPower(t, 2);
        case Ease::InCubic: return InPower(t, 3);
        case Ease::OutCubic: return OutPower(t, 3);
        case Ease::InOutCubic: return InOutPower(t, 3);
        case Ease::InQuart: return InPower(t, 4);
        case Ease::OutQuart: return OutPower(t, 4);
        case Ease::InOutQuart: return InOutPower(t, 4);
        case Ease::InQuint: return InPower(t, 5);
        case Ease::OutQuint: return OutPower(t, 5);
        case Ease::InOutQuint: return InOutPower(t, 5);
        case Ease::InExpo: return InExpo(t);
        case Ease::OutExpo: return OutExpo(t);
        case Ease::InOutExpo: return InOutExpo(t);
        case Ease::InCirc: return InCirc(t);
        case Ease::OutCirc: return OutCirc(t);
        case Ease::InOutCirc: return InOutCirc(t);
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return OutBack(t);
        case Ease::InOutBack: return InOutBack(t);
        case Ease::InElastic: return InElastic(t);
        case Ease::OutElastic: return OutElastic(t);
        case Ease::InOutElastic: return InOutElastic(t);
        case Ease::InBounce: return InBounce(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOutBounce(t);
    }
    return t;
}

// Letter case is ignored, so "outquad" finds OutQuad. An unknown name is logged and replaced by
// the default, so callers get a usable easing either way.
Ease EaseFromName(std::string_view name) {
    for (int i = 0; i < kEaseCount; ++i)
        if (SameLetters(kNames[i], name)) return static_cast<Ease>(i);
    Log::Error("Tween : unknown easing [ " + std::string(name) + " ], using " +
               std::string(EaseName(kDefaultEase)));
    return kDefaultEase;
}

std::string_view EaseName(Ease ease) {
    const int index = static_cast<int>(ease);
    // An enum can hold a number outside its list through a cast, so the index is checked before it
    // reaches the table.
    return index >= 0 && index < kEaseCount ? kNames[index] : std::string_view("Unknown");
}

}  // namespace Platform
