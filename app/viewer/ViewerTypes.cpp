// Content registration of the viewers, modals and their controls.
#include "app/viewer/BaseViewerMovie.h"
#include "app/viewer/DefaultViewer.h"
#include "app/viewer/Modal.h"
#include "app/viewer/TouchChoiceUI.h"
#include "app/viewer/Viewer.h"
#include "app/viewer/ViewerTouchUI.h"
#include "platform/content/TypeBuilder.h"

namespace Ember {

// Each Describe hands its TypeBuilder pairs of a quoted name and a member pointer, which ties a
// class's fields and methods to names. The registrations at the end of the file do the same for
// whole component types. The quoted names are plain strings, so renaming a C++ member does not
// change them and the compiler does not notice a mismatch.
void Viewer::Describe(Platform::TypeBuilder<Viewer>& type) {
    type.Field("isDefault", &Viewer::isDefault, "shown when the scene starts (isOn stays false all the same)")
        .Field("openAudio", &Viewer::openAudio)
        .Field("closeAudio", &Viewer::closeAudio)
        .Method("DisplayOn", &Viewer::DisplayOn)
        .Method("DisplayOff", &Viewer::DisplayOff)
        .Method("DisplayToggle", &Viewer::DisplayToggle)
        .Method("VisibleOn", &Viewer::VisibleOn)
        .Method("VisibleOff", &Viewer::VisibleOff);
}

void ViewerTouchUI::Describe(Platform::TypeBuilder<ViewerTouchUI>& type) {
    // These keys are the member names, not the labels such as "Open UI" that the groups are
    // constructed with.
    type.Field("openUI", &ViewerTouchUI::openUI).Field("closeUI", &ViewerTouchUI::closeUI).Field("toggleUI", &ViewerTouchUI::toggleUI);
}

void TouchChoiceUI::Describe(Platform::TypeBuilder<TouchChoiceUI>& type) { type.Field("choices", &TouchChoiceUI::choices); }

void Modal::Describe(Platform::TypeBuilder<Modal>& type) {
    // Unlike Viewer, a modal registers no toggle or visibility methods here, only on and off.
    type.Field("choiceEvents", &Modal::choiceEvents, "content reactions to choices 1 to 4").Method("DisplayOn", &Modal::DisplayOn).Method("DisplayOff", &Modal::DisplayOff);
}

void DefaultViewer::Describe(Platform::TypeBuilder<DefaultViewer>& type) {
    type.Field("defaultViewers", &DefaultViewer::defaultViewers);
}

}  // namespace Ember

// The registrations stand outside the namespace, so each type is written with its Ember::
// qualifier while its string name goes without.
TWOROOMS_REGISTER_COMPONENT(Ember::BaseViewerMovie, "BaseViewerMovie")
TWOROOMS_REGISTER_COMPONENT(Ember::Viewer, "Viewer")
TWOROOMS_REGISTER_COMPONENT(Ember::ViewerTouchUI, "ViewerTouchUI")
TWOROOMS_REGISTER_COMPONENT(Ember::TouchChoiceUI, "TouchChoiceUI")
TWOROOMS_REGISTER_COMPONENT(Ember::Modal, "Modal")
TWOROOMS_REGISTER_COMPONENT(Ember::DefaultViewer, "DefaultViewer")
