/*
 * Builds a two-room game without a window for the save benchmarks: one data store, an engine
 * running on it, and a scene per room with its own save slot. A write in room 1 triggers a hook
 * that hands its flags to room 2, so one call reaches both slots. Construction deletes the saves
 * already in the data folder, so instances sharing a folder must not overlap.
 */
#include "bench/TwoRoomFlags.h"

#include <filesystem>

#include "app/save/JsonSaveModel.h"
#include "core/flags/BaseDefaultFlag.h"
#include "core/flags/FlagMain.h"
#include "core/main/EscGameMain.h"
#include "core/main/GameDefaults.h"
#include "game/flags/DefaultFlag.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace Bench {
namespace {

// The game's default table on the flag store's object.
class GameDefaultFlag : public EG::BaseDefaultFlag {
public:
    Ember::FlagDictionary GetDictionary() const override { return Quince::DefaultFlag().GetDictionary(); }
};

}  // namespace

namespace {
std::shared_ptr<Platform::DataStore> StoreOn(const std::string& dataFolder, Platform::FileSystem* disk) {
    auto store = std::make_shared<Platform::DataStore>();
    store->SetDataFolder(dataFolder);
    store->Install(disk);
    return store;
}

Platform::EngineServices ServicesOn(std::shared_ptr<Platform::DataStore> store) {
    Platform::EngineServices services;
    services.files = std::move(store);
    return services;
}
}  // namespace

// The engine receives store_, so store_ has to be initialised first.
TwoRoomFlags::TwoRoomFlags(const std::string& dataFolder, Platform::FileSystem* disk)
    : store_(StoreOn(dataFolder, disk)), engine_(ServicesOn(store_)) {
    Ember::JsonSaveModel saves(*store_);
    std::error_code error;
    // With an error code, a missing folder on the first run does not throw.
    std::filesystem::remove_all(saves.SaveFolderMaster(), error);
    saves.CreateSlot(kRoom1Slot);
    saves.CreateSlot(kRoom2Slot);
    room1_ = MakeRoom("Room1Scene", kRoom1Slot);
    room2_ = MakeRoom("Room2Scene", kRoom2Slot);
    // Making room 2 left its slot as the last one set; this sets room 1's again before any write.
    EG::GameDefaults::Set(false, kRoom1Slot);
    EG::FlagMain* room1 = room1_;
    EG::FlagMain* room2 = room2_;
    // One way only: a write made directly in room 2 is not passed back to room 1.
    room1_->SetPostWriteFlagAction([room1, room2] { room2->RewriteFlags(room1->GetFlags()); });
}

TwoRoomFlags::~TwoRoomFlags() = default;

EG::FlagMain* TwoRoomFlags::MakeRoom(const std::string& sceneName, int slot) {
    EG::GameDefaults::Set(false, slot);
    Platform::Scene* scene = engine_.Scenes().AddScene(std::make_unique<Platform::Scene>(sceneName));
    Platform::SceneObject* root = scene->CreateRoot("EscGame");
    auto* main = root->AddComponent<EG::EscGameMain>();
    root->AddComponent<GameDefaultFlag>();
    main->flagMain = root->AddComponent<EG::FlagMain>();
    main->Init();
    // The pointer is borrowed: the component belongs to the scene object.
    return main->flagMain;
}

std::string TwoRoomFlags::FlagRecordPath(int slot) {
    return Ember::JsonSaveModel(*store_).GetSaveFilePath("FlagData", slot);
}

}  // namespace Bench
