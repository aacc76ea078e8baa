#pragma once
// The flag side of a two-room game, built the way the game joins its rooms: a flag
// store in room 1 (slot 1) and one in room 2 (slot 3), each started as a new game
// from the game's 249-entry default table; room 1's after-write listener hands its
// dictionary to room 2, which adopts that very object and saves it into its own
// slot. The save benchmark writes through it until the room scenes exist.
#include <memory>
#include <string>

#include "platform/engine/Engine.h"

namespace EG {
class FlagMain;
}

namespace Bench {

class TwoRoomFlags {
public:
    static constexpr int kRoom1Slot = 1;
    static constexpr int kRoom2Slot = 3;

    // Uses `dataFolder` as the data folder of a store of its own (its SaveData is made
    // afresh), on the disk or on `disk` when given (not owned; must outlive the game).
    explicit TwoRoomFlags(const std::string& dataFolder, Platform::FileSystem* disk = nullptr);
    ~TwoRoomFlags();
    TwoRoomFlags(const TwoRoomFlags&) = delete;
    TwoRoomFlags& operator=(const TwoRoomFlags&) = delete;

    EG::FlagMain& Room1() { return *room1_; }
    EG::FlagMain& Room2() { return *room2_; }
    Platform::DataStore& Store() { return *store_; }
    // The record file of a slot's flags.
    std::string FlagRecordPath(int slot);

private:
    EG::FlagMain* MakeRoom(const std::string& sceneName, int slot);

    std::shared_ptr<Platform::DataStore> store_;
    Platform::Engine engine_;
    EG::FlagMain* room1_ = nullptr;
    EG::FlagMain* room2_ = nullptr;
};

}  // namespace Bench
