#pragma once
// One side of a pair of objects of which exactly one is shown (a closed and an open
// door); touching the shown side swaps to the other. Gimmicks hook into the swaps.
#include <functional>

#include "app/Action.h"
#include "app/audio/AudioID.h"
#include "app/scene/BaseSceneInitTarget.h"
#include "app/touch/TouchActionGroup.h"

namespace Ember {

class BaseSwapperUI;

// Nested pairs on the side that goes away fall back to their off side. The off side is
// the one shown after a plain reset.
class Swapper : public BaseSceneInitTarget {
public:
    static void Describe(Platform::TypeBuilder<Swapper>& type);

    // Swaps with sound, from whichever side is called.
    void Swap() { Swap(true, false); }
    void SwapIfActive(bool playSound) { Swap(playSound, true); }
    // Does nothing while EnabledFunc is false. Called on the hidden side: with ifActive
    // nothing happens, otherwise the partner swaps instead, with sound.
    void Swap(bool playSound, bool ifActive);
    void ResetDefault() { ResetDefault(false); }
    // false shows the off side, true the other side; works from either side.
    void ResetDefault(bool changeDefault);
    // Show this side (hide the partner) at once: no hooks, no sound.
    void DefaultShow();
    // Hide this side (show the partner) at once.
    void DefaultHide();

    Swapper* GetPare() const { return pare; }
    bool GetTriggerIsSelf() const { return triggerIsSelf; }
    BaseSwapperUI* GetSwapperUI() const;
    Platform::SceneObject* GetTrigger() const { return trigger; }
    bool GetIsOff() const { return isOff; }
    void SetIsOff(bool value) { isOff = value; }
    bool GetDefaultShow() const { return defaultShow; }
    void SetDefaultShow(bool value) { defaultShow = value; }
    void RegistarPair(Swapper* registarPair) { pare = registarPair; }
    void SetTouchAction(BaseTouchAction value) { touchAction = value; }

    void SetPreSwapOnAction(Action f) { PreSwapOn = std::move(f); }
    void SetPreSwapOffAction(Action f) { PreSwapOff = std::move(f); }
    void SetPostSwapOnAction(Action f) { PostSwapOn = std::move(f); }
    void SetPostSwapOffAction(Action f) { PostSwapOff = std::move(f); }
    void SetEnabledFunc(std::function<bool()> f) { EnabledFunc = std::move(f); }

    // Content-callable form.
    void ResetDefaultTo(bool changeDefault) { ResetDefault(changeDefault); }

    Swapper* pare = nullptr;
    bool triggerIsSelf = true;
    BaseTouchAction touchAction = BaseTouchAction::Click;
    Platform::SceneObject* trigger = nullptr;
    TouchActionGroup touch;
    bool isOff = false;
    bool defaultShow = false;
    AudioID swapAudio;
    Action PreSwapOn, PreSwapOff, PostSwapOn, PostSwapOff;
    std::function<bool()> EnabledFunc;

protected:
    void DoInit() override;

private:
    bool IsEnabled() const { return !EnabledFunc || EnabledFunc(); }
    // Logs once when the pair is broken; true when the partner is there.
    bool HasPare() const;
    void SwapFrom(bool playSound, bool ifActive, bool forwarded);
    void SetShown(bool ownShown) const;

    mutable bool loggedNoPare_ = false;
    bool loggedNeitherShown_ = false;
};

}  // namespace Ember
