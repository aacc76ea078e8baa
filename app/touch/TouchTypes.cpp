// Content registration of the touch controls and their records.
#include "app/touch/BaseTouch.h"
#include "app/touch/BaseTouchAudio.h"
#include "app/touch/BaseTouchMovie.h"
#include "app/touch/ButtonAudio.h"
#include "app/touch/ButtonEvent.h"
#include "app/touch/ETButton.h"
#include "app/touch/ETDrag.h"
#include "app/touch/ETLongPressButton.h"
#include "app/touch/PointerButton.h"
#include "app/touch/PointerEntryList.h"
#include "app/touch/TouchActionListGroup.h"
#include "platform/content/TypeBuilder.h"
#include "platform/ui/Image.h"

namespace Ember {

void TouchActionGroup::Describe(Platform::TypeBuilder<TouchActionGroup>& type) {
    type.About("A touch control with the touch kind that runs its owner's action.")
        .Field("touch", &TouchActionGroup::touch, "the touch control; its touch runs the action").Field("touchAction", &TouchActionGroup::touchAction, "which touch runs the action: Touch (pointer down), Click, RollOver or RollOut").Shorthand("touch");
}

void TouchActionListGroup::Describe(Platform::TypeBuilder<TouchActionListGroup>& type) {
    type.About("Several touch controls, each with its own touch kind, that all run one action.")
        .Field("touches", &TouchActionListGroup::touches, "the touch controls").Field("labelText", &TouchActionListGroup::labelText, "a caption for content authors only");
}

void ETDragLinkObjects::Describe(Platform::TypeBuilder<ETDragLinkObjects>& type) {
    type.About("An object that follows an ETDrag, placed at the dragged position times ratio.")
        .Field("linkObject", &ETDragLinkObjects::linkObject, "an object moved along with the dragged one").Field("ratio", &ETDragLinkObjects::ratio, "the linked object is placed at the dragged position times ratio");
}

void ButtonAudio::Describe(Platform::TypeBuilder<ButtonAudio>& type) {
    type.About("The press sounds of a button: one on pointer down, one on release; either may be left out.")
        .Field("pushAudio", &ButtonAudio::pushAudio, "played when the button is pushed").Field("releaseAudio", &ButtonAudio::releaseAudio, "played when the button is released");
}

void ButtonEvent::Describe(Platform::TypeBuilder<ButtonEvent>& type) {
    type.About("Listeners of a button: PushEvent on pointer down, ClickEvent on a click.")
        .Field("PushEvent", &ButtonEvent::PushEvent, "called when the button is pushed").Field("ClickEvent", &ButtonEvent::ClickEvent, "called on a click of the button");
}

void ETButton::Describe(Platform::TypeBuilder<ETButton>& type) {
    type.About("A button: runs its owners' actions on the touch kind each registered for.")
        .Method("DisableTouch", &BaseTouch::DisableTouch).Method("EnableTouch", &BaseTouch::EnableTouch);
}

void ETLongPressButton::Describe(Platform::TypeBuilder<ETLongPressButton>& type) {
    type.About("A button that acts after a press of pressTime seconds, while an image fills up.")
        .Inherit<ETButton>().Field("pressImg", &ETLongPressButton::pressImg, "shows the progress through its fill amount").Field("pressTime", &ETLongPressButton::pressTime, "seconds of pressing that make a long press");
}

void PointerButton::Describe(Platform::TypeBuilder<PointerButton>& type) {
    type.About("Runs actions on the pointer kinds they are listed for (down, up, click, enter, exit).")
        .Method("DisableTouch", &BaseTouch::DisableTouch).Method("EnableTouch", &BaseTouch::EnableTouch);
}

void ETDrag::Describe(Platform::TypeBuilder<ETDrag>& type) {
    type.About("Lets a finger drag the object; the grabbed point stays under the pointer.")
        .Field("setRange", &ETDrag::setRange, "keep the object inside a range")
        .Field("refRect", &ETDrag::refRect, "with setRange: the object whose edges bound the range")
        .Field("beginRangePoint", &ETDrag::beginRangePoint, "smallest x, largest y of the local position")
        .Field("endRangePoint", &ETDrag::endRangePoint, "largest x, smallest y")
        .Field("OnPointerDownEvent", &ETDrag::OnPointerDownEvent, "called when a drag starts")
        .Field("OnPointerUpEvent", &ETDrag::OnPointerUpEvent, "called when a drag ends")
        .Field("linkObjects", &ETDrag::linkObjects, "objects moved along with this one");
}

}  // namespace Ember

void Ember::PointerEntryList::Describe(Platform::TypeBuilder<Ember::PointerEntryList>& type) { type.About("Runs its entries of the matching pointer kind (down, up, click, enter, exit) in list order."); }
