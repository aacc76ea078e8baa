#pragma once
// A rack of four test tubes in four places: touching a standing tube lifts it,
// touching another place swaps the two tubes, touching the lifted tube puts it back.
// The arrangement lives in four text flags (the tube number standing in each place);
// flag conditions in the room content decide what an arrangement opens.
#include <set>
#include <string>
#include <vector>

#include "app/audio/AudioID.h"
#include "core/flags/FlagID.h"
#include "core/gimmicks/BaseExtraGimmick.h"

namespace Platform {
class Image;
class SceneObject;
}  // namespace Platform

namespace Quince {

class TestTubeGimmick : public EG::BaseExtraGimmick {
public:
    static void Describe(Platform::TypeBuilder<TestTubeGimmick>& type);

    static constexpr int kPlaces = 4;

    // The flag of place 1, 2 or 3, and of place 4 for any other value.
    const EG::FlagID& GetFlagID(int pos) const;
    // A standing tube was touched: lift it, or put the lifted one there (swapping).
    void TouchTube(int pos);
    // The lifted tube was touched: put it back (also while the rack is locked).
    void TouchTubeRaise(int pos);
    // Drops any lift and shows every place with the tube its flag names.
    void Sync() override;
    int NowRaise() const { return nowRaise; }

    // Content fields: index i is place i + 1 (for tubeSprites, tube i + 1).
    std::vector<std::string> tubeSprites;
    std::vector<Platform::SceneObject*> tubes;
    std::vector<Platform::SceneObject*> tubeRaises;
    std::vector<Platform::Image*> tubeRaiseImages;
    EG::FlagID tubeFlagID1 = EG::FlagID::CreateString();
    EG::FlagID tubeFlagID2 = EG::FlagID::CreateString();
    EG::FlagID tubeFlagID3 = EG::FlagID::CreateString();
    EG::FlagID tubeFlagID4 = EG::FlagID::CreateString();
    Ember::AudioID raiseAudio;
    Ember::AudioID putAudio;
    EG::FlagID lockFlag = EG::FlagID::CreateBool();
    EG::FlagID onRaiseFlag = EG::FlagID::CreateBool();
    Platform::SceneObject* syncObject = nullptr;

protected:
    void DoInit() override;

private:
    // The display of place pos (1 to 4) in a list; null when content left it out.
    static Platform::SceneObject* At(const std::vector<Platform::SceneObject*>& list, int pos);
    // In the standing display of place pos, only the child named by its flag is active.
    void ShowTubeIn(int pos);
    void SetShown(Platform::SceneObject* object, bool shown) const;
    void SyncDependents() const;
    // Logs a content fault once per text.
    void Report(const std::string& text) const;

    int nowRaise = 0;  // the place of the lifted tube, 0 when none
    mutable std::set<std::string> reported_;
};

}  // namespace Quince
