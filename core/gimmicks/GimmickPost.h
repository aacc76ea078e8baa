#pragma once
// The effects a gimmick runs after its own action, on the gimmick's object: write
// flags, move the view, trigger gimmicks, feed a flag input, play a movie, swap a
// pair, try unlockers, discard items, open a detail, call an event, run sync passes
// and show a message (once per game with a message flag), each behind its switch
// and always in that order. Run by the gimmicks of the same object.
#include <memory>
#include <vector>

#include "core/flags/FlagID.h"
#include "core/groups/FlagEqualListGroup.h"
#include "core/groups/ItemAmountListGroup.h"
#include "core/items/ItemID.h"
#include "core/views/ViewID.h"
#include "platform/content/Event.h"
#include "platform/scene/Component.h"

namespace Ember {
struct ScriptableTextData;
}

namespace EG {

class BaseGimmick;
class BaseMovieGimmick;
class FlagInputGimmick;
class SwapGimmick;
class UnlockerGimmick;

class GimmickPost : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<GimmickPost>& type);

    // Runs the switched-on effects in the fixed order.
    void DoGimmick();
    // The owning gimmick: the first BaseGimmick on this object.
    BaseGimmick* GetGimmick() const;

    // Content fields: the switches.
    bool writeFlag = false;
    bool moveView = false;
    bool doGimmick = false;
    bool discardItem = false;
    bool showDetail = false;
    bool sync = false;
    bool updateMessage = false;
    bool callback = false;
    bool swap = false;
    bool unlock = false;
    bool flagInput = false;
    bool playMovie = false;
    // Content fields: what they act on.
    FlagEqualListGroup flagLists{"Flag List"};
    ViewID viewID = ViewID::CreateNullable();
    bool playStepAudio = false;
    std::vector<BaseGimmick*> postGimmicks;
    FlagInputGimmick* flagInputGimmick = nullptr;
    std::vector<UnlockerGimmick*> unlockers;
    BaseMovieGimmick* movie = nullptr;
    bool pause = true;
    bool hideViewUI = true;
    SwapGimmick* swapGimmick = nullptr;
    ItemAmountListGroup discardItems{"Discard Items"};
    ItemID showDetailItem = ItemID::CreateNullable();
    std::vector<Platform::SceneObject*> syncObjects;
    std::shared_ptr<const Ember::ScriptableTextData> message;
    Platform::Event callbackEvent;
    // Set when the message has been shown; empty: the message shows every time.
    FlagID messageFlag = FlagID::CreateBoolNullable();

private:
    void Bind(BaseGimmick* gimmick);
    void RunGimmickSteps();
    void UpdateMessage(BaseGimmick* gimmick);
};

}  // namespace EG
