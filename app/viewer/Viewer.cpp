/*
 * Opens and closes a panel in a fixed order: pre action, state flag, animation or immediate
 * switch, sound, post action. The Visible calls set just the flag and the object, and
 * initialisation binds sounds and buttons before it sets the starting visibility.
 */
#include "app/viewer/Viewer.h"

#include "app/viewer/BaseViewerMovie.h"
#include "app/viewer/ViewerTouchUI.h"
#include "platform/scene/SceneObject.h"

namespace Ember {

ViewerTouchUI* Viewer::GetTouchUI() const { return GetComponent<ViewerTouchUI>(); }
BaseViewerMovie* Viewer::GetMovie() const { return GetComponent<BaseViewerMovie>(); }

void Viewer::DoInit() {
    openAudio.SetAudio(GetAudio());
    closeAudio.SetAudio(GetAudio());
    if (ViewerTouchUI* touchUI = GetTouchUI())
        touchUI->SetTriggerAction(BoundAction::Of(this, &Viewer::DisplayOn), BoundAction::Of(this, &Viewer::DisplayOff),
                                  BoundAction::Of(this, &Viewer::DisplayToggle));
    // As isOn stays false even for a default panel, its first toggle runs DisplayOn and the back
    // key passes it over.
    GetObject()->SetActive(isDefault);
}

void Viewer::DisplayOn() {
    Run(PreOpen);
    isOn = true;
    if (BaseViewerMovie* movie = GetMovie()) {
        // No end action is passed, so PostOpen does not wait for the animation to end.
        movie->Show(GetObject(), nullptr);
    } else {
        GetObject()->SetActive(true);
    }
    openAudio.Play();
    Run(PostOpen);
}

void Viewer::DisplayOff() {
    Run(PreClose);
    isOn = false;
    if (BaseViewerMovie* movie = GetMovie()) {
        // Likewise PostClose may run while the panel is still animating and active, with IsOn()
        // already false.
        movie->Hide(GetObject(), nullptr);
    } else {
        GetObject()->SetActive(false);
    }
    closeAudio.Play();
    Run(PostClose);
}

void Viewer::VisibleOn() {
    isOn = true;
    GetObject()->SetActive(true);
}

void Viewer::VisibleOff() {
    isOn = false;
    GetObject()->SetActive(false);
}

}  // namespace Ember
