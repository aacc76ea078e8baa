#pragma once
// The game defaults: whether the rooms continue their saved records and which save
// slot they use, as chosen at the title (the title's GameEntry component hands the
// choice over) and carried into the rooms. Also set by a room root in debug mode and
// by the second room; read by the room roots and their stores. Process-wide; never
// reset between scenes.
#include <cstdint>

namespace EG {

class GameDefaults {
public:
    static void Set(bool isContinue, int32_t saveNo);
    // True when the rooms load their records, false when they start from their defaults.
    static bool IsContinue();
    // The save slot of the game (1 at the start of a run).
    static int32_t SaveSlotNo();
};

}  // namespace EG
