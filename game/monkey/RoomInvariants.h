#pragma once
// What must hold in every loaded room at any frame of play: one shown current view, an
// inventory and selection that agree, and no touch left blocked once sequences end.
#include <string>

namespace Platform {
class Engine;
}  // namespace Platform

namespace Quince {

class RoomInvariants {
public:
    // Empty when everything holds; otherwise what is wrong, naming the room.
    // settled: no tween runs except endless loops (touch and hidden views are checked then).
    static std::string Check(Platform::Engine& engine, bool settled);
};

}  // namespace Quince
