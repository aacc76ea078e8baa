#pragma once
// Easing curves that shape a tween's progress, and their lookup by the names content
// files use ("OutQuad", "InOutSine", "Linear"...).
#include <string_view>

namespace Platform {

// The numbers are stored in content; append new curves at the end only.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// The curve of tweens that set none, and the answer for unknown names.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// Progress t in 0..1 shaped by the curve; 0 maps to 0 and 1 to 1, values between may
// overshoot (Back, Elastic).
float ApplyEase(Ease ease, float t);

// "OutQuad" -> Ease::OutQuad, letter case ignored. An unknown name is logged as an
// error and answered with kDefaultEase.
Ease EaseFromName(std::string_view name);
std::string_view EaseName(Ease ease);

}  // namespace Platform
