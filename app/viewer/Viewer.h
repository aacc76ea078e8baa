#pragma once
// A panel (its object and everything under it) shown and hidden as a whole: the slot
// screen, item detail, hint screen, menus, dialogs. Owners and buttons open and close it.
#include "app/Action.h"
#include "app/audio/AudioID.h"
#include "app/scene/BaseSceneInitTarget.h"

namespace Ember {

class BaseViewerMovie;
class ViewerTouchUI;

// Opening and closing run the owner's four actions around the change, play the panel's
// animation when it has a BaseViewerMovie (else switch it at once) and its sounds.
// Neither checks the current state: opening an open panel runs the whole opening again.
class Viewer : public BaseSceneInitTarget {
public:
    static void Describe(Platform::TypeBuilder<Viewer>& type);

    void DisplayOn();
    void DisplayOff();
    void DisplayToggle() { isOn ? DisplayOff() : DisplayOn(); }
    // Set the state and the panel directly: no actions, sound or animation.
    void VisibleOn();
    void VisibleOff();

    void SetPreOpenAction(Action f) { PreOpen = std::move(f); }
    void SetPostOpenAction(Action f) { PostOpen = std::move(f); }
    void SetPreCloseAction(Action f) { PreClose = std::move(f); }
    void SetPostCloseAction(Action f) { PostClose = std::move(f); }

    bool IsOn() const { return isOn; }
    ViewerTouchUI* GetTouchUI() const;

    bool isDefault = false;  // shown when the scene starts (isOn stays false all the same)
    Action PreOpen, PostOpen, PreClose, PostClose;
    AudioID openAudio;
    AudioID closeAudio;
    bool isOn = false;

protected:
    void DoInit() override;

private:
    BaseViewerMovie* GetMovie() const;
};

}  // namespace Ember
