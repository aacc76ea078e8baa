// Content registration of the viewers, modals and their controls.
#include "app/viewer/BaseViewerMovie.h"
#include "app/viewer/DefaultViewer.h"
#include "app/viewer/Modal.h"
#include "app/viewer/TouchChoiceUI.h"
#include "app/viewer/Viewer.h"
#include "app/viewer/ViewerTouchUI.h"
#include "platform/content/TypeBuilder.h"

namespace Ember {

void Viewer::Describe(Platform::TypeBuilder<Viewer>& type) {
    type.About("A panel that opens and closes, with its animation and sounds.")
        .Field("isDefault", &Viewer::isDefault, "shown when the scene starts (isOn stays false all the same)")
        .Field("openAudio", &Viewer::openAudio, "played when the panel opens")
        .Field("closeAudio", &Viewer::closeAudio, "played when the panel closes")
        .Method("DisplayOn", &Viewer::DisplayOn)
        .Method("DisplayOff", &Viewer::DisplayOff)
        .Method("DisplayToggle", &Viewer::DisplayToggle)
        .Method("VisibleOn", &Viewer::VisibleOn)
        .Method("VisibleOff", &Viewer::VisibleOff);
}

void ViewerTouchUI::Describe(Platform::TypeBuilder<ViewerTouchUI>& type) {
    type.About("The buttons that open, close or toggle a viewer.")
        .Field("openUI", &ViewerTouchUI::openUI, "the touch that opens the panel").Field("closeUI", &ViewerTouchUI::closeUI, "the touch that closes the panel").Field("toggleUI", &ViewerTouchUI::toggleUI, "the touch that opens or closes the panel");
}

void TouchChoiceUI::Describe(Platform::TypeBuilder<TouchChoiceUI>& type) { type.About("The choice controls of a dialog: choices 1 to 4, in order.")
        .Field("choices", &TouchChoiceUI::choices, "choices 1 to 4, in order"); }

void Modal::Describe(Platform::TypeBuilder<Modal>& type) {
    type.About("A dialog with up to four choices, each with a default reaction content gives.")
        .Field("choiceEvents", &Modal::choiceEvents, "content reactions to choices 1 to 4").Method("DisplayOn", &Modal::DisplayOn).Method("DisplayOff", &Modal::DisplayOff);
}

void DefaultViewer::Describe(Platform::TypeBuilder<DefaultViewer>& type) {
    type.About("Resets a set of panels to their default visibility: the listed ones shown, every other one hidden.")
        .Field("defaultViewers", &DefaultViewer::defaultViewers, "the panels shown by default; every other one is hidden");
}

}  // namespace Ember
