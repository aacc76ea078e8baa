#pragma once
// One page of a hint's conversation: who speaks, the line in both languages, or a
// picture shown instead of the line.
#include <string>

#include "game/hints/PlayerType.h"

namespace Platform {
template <class T> class TypeBuilder;
}

namespace Quince {

struct HintDataItem {
    static void Describe(Platform::TypeBuilder<HintDataItem>& type);

    const std::string& GetTextJP() const { return textJP; }
    const std::string& GetTextEN() const { return textEN; }
    const std::string& GetSprite() const { return spr; }
    bool IsPlayer1() const { return player == PlayerType::P1; }

    PlayerType player = PlayerType::P1;
    std::string textJP;
    std::string textEN;
    // Content path of a picture; empty for a page of text.
    std::string spr;
};

}  // namespace Quince
