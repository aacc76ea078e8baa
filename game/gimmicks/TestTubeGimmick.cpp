/*
 * Runs a lift-and-swap puzzle whose lasting state is the four text flags; nowRaise holds only the
 * place of a lifted tube. DoInit routes touches to TouchTube and TouchTubeRaise with the place
 * number. Those change flags and displays, then synchronise the dependent object and play a sound.
 * Sync rebuilds the displays from the flags and drops any lift.
 */
#include "game/gimmicks/TestTubeGimmick.h"

#include "app/touch/BaseTouch.h"
#include "app/touch/ETButton.h"
#include "core/main/Sync.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"

namespace Quince {

void TestTubeGimmick::DoInit() {
    for (EG::FlagID* flag : {&tubeFlagID1, &tubeFlagID2, &tubeFlagID3, &tubeFlagID4, &lockFlag, &onRaiseFlag})
        flag->SetMain(fMain());
    BindAudio(raiseAudio);
    BindAudio(putAudio);
    if (tubes.size() != kPlaces || tubeRaises.size() != kPlaces || tubeRaiseImages.size() != kPlaces ||
        tubeSprites.size() != kPlaces)
        Report("tubes, tubeRaises, tubeRaiseImages と tubeSprites は 4 つずつのはずだよ");
    // Places count from 1, and At turns them into list indexes. Each action captures its own copy
    // of pos, so it keeps its place after the loop has moved on.
    for (int pos = 1; pos <= kPlaces; ++pos) {
        auto bind = [this, pos](Platform::SceneObject* object, const char* name, void (TestTubeGimmick::*touch)(int)) {
            if (!object) return;
            Ember::BaseTouch* button = object->GetComponent<Ember::BaseTouch>();
            // A touch component already on the object is reused; an ETButton is added only when
            // there is none.
            if (!button) button = object->AddComponent<Ember::ETButton>();
            button->SetTouchAction(Ember::BoundAction(this, name + std::to_string(pos), [this, touch, pos] {
                (this->*touch)(pos);
            }));
        };
        bind(At(tubes, pos), "TouchTube", &TestTubeGimmick::TouchTube);
        bind(At(tubeRaises, pos), "TouchTubeRaise", &TestTubeGimmick::TouchTubeRaise);
    }
}

const EG::FlagID& TestTubeGimmick::GetFlagID(int pos) const {
    switch (pos) {
        case 1: return tubeFlagID1;
        case 2: return tubeFlagID2;
        case 3: return tubeFlagID3;
        default: return tubeFlagID4;
    }
}

Platform::SceneObject* TestTubeGimmick::At(const std::vector<Platform::SceneObject*>& list, int pos) {
    if (pos < 1 || pos > static_cast<int>(list.size())) return nullptr;
    return list[pos - 1];
}

void TestTubeGimmick::SetShown(Platform::SceneObject* object, bool shown) const {
    if (object) object->SetActive(shown);
}

void TestTubeGimmick::TouchTube(int pos) {
    if (pos < 1 || pos > kPlaces) return;
    if (lockFlag.Read()) return;
    // The first touch only lifts: the place's flag keeps its tube number, so putting the tube back
    // needs no flag change.
    if (nowRaise == 0) {
        nowRaise = pos;
        onRaiseFlag.Write(true);
        std::string tube = GetFlagID(pos).ReadString();
        int number = 0;
        // Only the exact texts "1" to "4" give a number. Anything else leaves 0, which is
        // reported; the tube is still lifted, with its old picture.
        for (int n = 1; n <= kPlaces; ++n)
            if (tube == std::to_string(n)) number = n;
        if (number >= 1 && number <= static_cast<int>(tubeSprites.size()) && pos <= static_cast<int>(tubeRaiseImages.size()) &&
            tubeRaiseImages[pos - 1])
            tubeRaiseImages[pos - 1]->picture = tubeSprites[number - 1];
        else
            Report("場所 " + std::to_string(pos) + " の試験管 \"" + tube + "\" の絵がないよ");
        SetShown(At(tubes, pos), false);
        SetShown(At(tubeRaises, pos), true);
        SyncDependents();
        PlayIfSet(raiseAudio);
        return;
    }
    // Both texts are read before either is written, or one tube would be lost. With "3" lifted
    // from place 1 and place 2 holding "1", place 2 becomes "3" and place 1 becomes "1". If pos is
    // the raised place itself, the same text is written back and the tube just goes down.
    int raised = nowRaise;
    std::string here = GetFlagID(pos).ReadString();
    std::string lifted = GetFlagID(raised).ReadString();
    GetFlagID(pos).Write(lifted);
    GetFlagID(raised).Write(here);
    nowRaise = 0;
    onRaiseFlag.Write(false);
    ShowTubeIn(pos);
    ShowTubeIn(raised);
    // Only the raised place had its standing display hidden by the lift, so only that one has to
    // be shown again.
    SetShown(At(tubes, raised), true);
    SetShown(At(tubeRaises, raised), false);
    SyncDependents();
    PlayIfSet(putAudio);
}

// The four tube flags are untouched, since lifting never changed them.
void TestTubeGimmick::TouchTubeRaise(int pos) {
    if (pos < 1 || pos > kPlaces) return;
    nowRaise = 0;
    onRaiseFlag.Write(false);
    SetShown(At(tubes, pos), true);
    SetShown(At(tubeRaises, pos), false);
    SyncDependents();
    PlayIfSet(putAudio);
}

void TestTubeGimmick::Sync() {
    nowRaise = 0;
    onRaiseFlag.Write(false);
    for (int pos = 1; pos <= kPlaces; ++pos) {
        SetShown(At(tubes, pos), true);
        SetShown(At(tubeRaises, pos), false);
        ShowTubeIn(pos);
    }
}

void TestTubeGimmick::ShowTubeIn(int pos) {
    Platform::SceneObject* place = At(tubes, pos);
    if (!place) return;
    std::string tube = GetFlagID(pos).ReadString();
    bool found = false;
    // Children are matched by name against the flag text, so child "2" stands for tube 2. With no
    // match every child is hidden and the place looks empty, which is reported.
    for (Platform::SceneObject* child : place->Children()) {
        bool named = child->Name() == tube;
        child->SetActive(named);
        found = found || named;
    }
    if (!found) Report("場所 " + std::to_string(pos) + " に試験管 \"" + tube + "\" の子がないよ");
}

// If syncObject's synchronisation reached this gimmick, Sync would put down a tube that was just
// lifted, so content has to keep this gimmick out of it.
void TestTubeGimmick::SyncDependents() const {
    if (syncObject) EG::Sync::EGSync(syncObject);
}

void TestTubeGimmick::Report(const std::string& text) const {
    // insert gives false for a text already in the set. Place and tube are part of some texts, so
    // each such combination is logged separately.
    if (!reported_.insert(text).second) return;
    Platform::Log::Error("Quince : TestTubeGimmick [ " + (GetObject() ? GetObject()->Path() : std::string{}) +
                         " ] > " + text);
}

}  // namespace Quince
