/*
 * Decides whether the gimmick on the same object is refused, and runs the effects of a refusal.
 * Match binds the groups to the gimmick's mains first, since the tests read through them, then
 * follows either the unlocker or the conditions.
 */
#include "core/gimmicks/GimmickLock.h"

#include "app/text/ScriptableTextData.h"
#include "core/gimmicks/BaseGimmick.h"
#include "core/gimmicks/BaseMovieGimmick.h"
#include "core/gimmicks/UnlockerGimmick.h"
#include "core/messages/MessageMain.h"
#include "core/views/ViewMain.h"
#include "platform/scene/SceneObject.h"

namespace EG {

BaseGimmick* GimmickLock::GetGimmick() const { return GetObject() ? GetObject()->GetComponent<BaseGimmick>() : nullptr; }

bool GimmickLock::Match() {
    BaseGimmick* gimmick = GetGimmick();
    Bind(gimmick);
    if (useUnlock && abortUnlocker) {
        if (abortUnlocker->IsUnlocked()) return false;
        // Opening the lock still returns true, so this attempt is used up and the gimmick acts on
        // a later one.
        if (abortUnlocker->KeysAreCorrect()) {
            abortUnlocker->Unlock();
            return true;
        }
        Abort(gimmick);
        return true;
    }
    if (MatchConditions()) {
        Abort(gimmick);
        return true;
    }
    return false;
}

void GimmickLock::Bind(BaseGimmick* gimmick) {
    if (!gimmick) return;
    abortAudio.SetAudio(gimmick->GetAudio());
    abortFlagEqualGroup.SetMain(gimmick->fMain());
    notSelectItemGroup.SetMain(gimmick->iMain());
    for (ViewID& view : abortViews) view.SetMain(gimmick->vMain());
}

bool GimmickLock::MatchConditions() {
    bool hit = false;
    if (useFlag && abortFlagEqualGroup.HasGroup()) hit = abortFlagEqualGroup.ReadAtLeastOne();
    if (useView) hit = CurrentViewIsAbortView() || hit;
    // Leaving before the item test matters: that test uses up a fitting item, which must not
    // happen when a flag or view already refuses.
    if (hit) return true;
    // A fitting selected item has been used up here, as its entry says.
    return useItem && notSelectItemGroup.HasGroup() && !notSelectItemGroup.SelectIsMatchAndUse();
}

bool GimmickLock::CurrentViewIsAbortView() const {
    bool hit = false;
    for (const ViewID& view : abortViews) {
        ViewMain* views = view.GetMain();
        if (views && view.GetID() == views->GetViewIDs().item1) hit = true;
    }
    return hit;
}

void GimmickLock::Abort(BaseGimmick* gimmick) {
    BaseGimmick::PlayIfSet(abortAudio);
    if (abortMessage && gimmick) gimmick->ShowMessage(abortMessage);
    for (BaseGimmick* entry : abortGimmicks) BaseGimmick::Trigger(entry);
    if (abortMovie) {
        BaseMovieGimmick* movie = abortMovie;
        // Copies, so that the callback does not depend on this lock.
        bool moviePause = pause, movieHide = hideViewUI;
        BaseGimmick::Trigger(movie, [movie, moviePause, movieHide] { movie->StartPlayMovie(moviePause, movieHide, {}); });
    }
}

}  // namespace EG
