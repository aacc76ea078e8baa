#pragma once
// Content names of the tween settings that edited animations store: easing curves by
// the platform's names ("Linear", "OutExpo", or their numbers) and loop kinds
// ("Restart", "Yoyo", "Incremental"). Include it in the .cpp that describes a type
// with such a field.
#include <string>
#include <utility>
#include <vector>

#include "platform/content/EnumNames.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

template <> struct Platform::EnumTable<Platform::Ease> {
    static const std::vector<std::pair<std::string, Platform::Ease>>& Get() {
        static const std::vector<std::pair<std::string, Platform::Ease>> table = [] {
            std::vector<std::pair<std::string, Platform::Ease>> names;
            for (int i = 0; i < Platform::kEaseCount; ++i) {
                const auto ease = static_cast<Platform::Ease>(i);
                names.emplace_back(std::string(Platform::EaseName(ease)), ease);
            }
            return names;
        }();
        return table;
    }
};

TWOROOMS_ENUM_NAMES(Platform::LoopType, {"Restart", Platform::LoopType::Restart}, {"Yoyo", Platform::LoopType::Yoyo},
                    {"Incremental", Platform::LoopType::Incremental})
