#pragma once
// One line of a talk: who says it, in Japanese and in English.
#include <string>

#include "game/talk/ActorType.h"
#include "platform/scene/Math.h"

namespace Platform {
template <class T> class TypeBuilder;
}

namespace Quince {

struct TalkDataItem {
    static void Describe(Platform::TypeBuilder<TalkDataItem>& type);

    ActorType GetActor() const { return actor; }
    const std::string& GetTextJP() const { return textJP; }
    const std::string& GetTextEN() const { return textEN; }
    // The row tint of the content editor: A1 reddish, A2 bluish, otherwise white.
    Platform::Color PlayerColor() const;

    ActorType actor = ActorType::None;
    std::string textJP;
    std::string textEN;
};

}  // namespace Quince
