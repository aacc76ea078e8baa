#pragma once
// The lock a gimmick may carry on its object: asked before every attempt, it can
// refuse it and then runs its abort effects (sound, message, gimmicks, movie). In
// unlocker mode it follows an UnlockerGimmick: the attempt that finds the keys
// right only opens the lock; in condition mode flags, views and the selected item
// decide. Called by the gimmicks of the same object through Match.
#include <memory>
#include <vector>

#include "app/audio/AudioID.h"
#include "core/groups/FlagEqualListGroup.h"
#include "core/groups/ItemUseListGroup.h"
#include "core/views/ViewID.h"
#include "platform/scene/Component.h"

namespace Ember {
struct ScriptableTextData;
}

namespace EG {

class BaseGimmick;
class BaseMovieGimmick;
class UnlockerGimmick;

class GimmickLock : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<GimmickLock>& type);

    // True when the gimmick is locked for this attempt; the abort effects have then run,
    // except on the attempt that opens an unlocker.
    bool Match();
    // The owning gimmick: the first BaseGimmick on this object.
    BaseGimmick* GetGimmick() const;

    // Content fields.
    bool useFlag = false;
    bool useView = false;
    bool useItem = false;
    bool useUnlock = false;
    FlagEqualListGroup abortFlagEqualGroup{"Abort Flags"};
    std::vector<ViewID> abortViews;
    ItemUseListGroup notSelectItemGroup{"Not Select Items"};
    UnlockerGimmick* abortUnlocker = nullptr;
    std::vector<BaseGimmick*> abortGimmicks;
    bool pause = true;
    bool hideViewUI = true;
    Ember::AudioID abortAudio;
    std::shared_ptr<const Ember::ScriptableTextData> abortMessage;
    BaseMovieGimmick* abortMovie = nullptr;

private:
    void Bind(BaseGimmick* gimmick);
    bool MatchUnlocker();
    bool MatchConditions();
    bool CurrentViewIsAbortView() const;
    void Abort(BaseGimmick* gimmick);
};

}  // namespace EG
