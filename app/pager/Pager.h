#pragma once
// A stepped integer from minNum to minNum + amount - 1 with back and next buttons,
// with or without wrap-around: the base of dials, code locks and drawers.
#include <functional>

#include "app/Action.h"
#include "app/audio/AudioID.h"
#include "app/scene/BaseSceneInitTarget.h"

namespace Ember {

class BasePagerUI;

// It keeps its value in memory only: gimmicks tie it to flags through the hooks and
// EnabledFunc. Its presentation is the BasePagerUI on the same object, if any.
class Pager : public BaseSceneInitTarget {
public:
    static void Describe(Platform::TypeBuilder<Pager>& type);

    // To initNum.
    void ResetDial() { ResetDial(initNum); }
    // Takes the value as given, without a range check.
    void ResetDial(int resetNum);
    void PageNext(int diff);
    void PageBack(int diff);
    int GetAmount() const { return amount; }
    int GetCurrentNum() const { return currentNum; }

    void SetPreNextAction(Action f) { PreNextAction = std::move(f); }
    void SetPostNextAction(Action f) { PostNextAction = std::move(f); }
    void SetPreBackAction(Action f) { PreBackAction = std::move(f); }
    void SetPostBackAction(Action f) { PostBackAction = std::move(f); }
    // Steps are ignored while f answers false; empty means always enabled.
    void SetEnabledFunc(std::function<bool()> f) { EnabledFunc = std::move(f); }

    BasePagerUI* GetPagerUI() const;

    // Content-callable forms (one step).
    void PageNextOne() { PageNext(1); }
    void PageBackOne() { PageBack(1); }

    int minNum = 0;
    int amount = 10;
    int initNum = 0;
    bool repeat = false;
    int currentNum = 0;
    AudioID dialBackAudio;
    AudioID dialNextAudio;
    Action PreNextAction, PostNextAction, PreBackAction, PostBackAction;
    std::function<bool()> EnabledFunc;

protected:
    void DoInit() override;

private:
    bool IsEnabled() const { return !EnabledFunc || EnabledFunc(); }
};

}  // namespace Ember
