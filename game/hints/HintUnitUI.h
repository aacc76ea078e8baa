#pragma once
// The conversation of one hint, on its hint unit's object: StartMessage builds one
// speech bubble per page under a new "MessageArea" with a full-panel tap target
// ("NextBtn") above them; each tap brings the next bubble up and pushes the earlier
// ones away; the tap after the last page removes it all and calls CloseHintAction.
// HintDisplayUI starts it when a hint is opened.
#include <memory>
#include <vector>

#include "app/Action.h"
#include "core/main/BaseEscGameInitTarget.h"

namespace Platform {
class Sequence;
class SceneObject;
template <class T> class TypeBuilder;
}  // namespace Platform

namespace Quince {

struct ScriptableHintData;

class HintUnitUI : public EG::BaseEscGameInitTarget {
public:
    static void Describe(Platform::TypeBuilder<HintUnitUI>& type);

    static constexpr float kFirstPageDelay = 0.5f;
    static constexpr float kPageSeconds = 0.2f;
    static constexpr float kComeUp = 200;   // a new bubble rises this far into place
    static constexpr float kPushUp = 500;   // earlier bubbles move up this far per page

    void StartMessage();
    void SetCloseHintAction(Ember::Action f) { CloseHintAction = std::move(f); }
    bool GetIsEvent() const { return isEvent; }
    bool GetIsAnswer() const { return isAnswer; }
    int GetPage() const { return page; }
    const std::vector<Platform::SceneObject*>& GetBubbles() const { return bubbleList; }

    // Content fields.
    bool isEvent = false;
    bool isAnswer = false;
    std::shared_ptr<const ScriptableHintData> hintData;
    Platform::SceneObject* hintBubble = nullptr;

    Ember::Action CloseHintAction;

protected:
    void DoInit() override {}

private:
    // The tap on the panel: the next page, or the end after the last one.
    void TouchMessage();
    Platform::SceneObject* MakeBubble(int index);
    void RemoveMessageArea();
    void TouchOff();
    void TouchOn();

    Platform::SceneObject* messageArea = nullptr;
    int page = 0;
    std::vector<Platform::SceneObject*> bubbleList;
    std::shared_ptr<Platform::Sequence> pageSeq;
};

}  // namespace Quince
