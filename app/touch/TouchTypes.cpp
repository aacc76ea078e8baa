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

// Each Describe in this file ties the names that content uses to members of one type, and the
// registrations at the end give the component classes their content names. A member without a
// Field here stays plain runtime state.
void TouchActionGroup::Describe(Platform::TypeBuilder<TouchActionGroup>& type) {
    // Without a touchAction the group keeps its initial Click.
    type.Field("touch", &TouchActionGroup::touch).Field("touchAction", &TouchActionGroup::touchAction).Shorthand("touch");
}

void TouchActionListGroup::Describe(Platform::TypeBuilder<TouchActionListGroup>& type) {
    // The order of touches matters: SetTriggerAction and GetAllTouches both walk it from front to
    // back.
    type.Field("touches", &TouchActionListGroup::touches).Field("labelText", &TouchActionListGroup::labelText, "a caption for content authors only");
}

void ETDragLinkObjects::Describe(Platform::TypeBuilder<ETDragLinkObjects>& type) {
    // A ratio of 0.5 puts the linked object at (20, 10) when the dragged one is at (40, 20); the
    // initial 1 copies the position.
    type.Field("linkObject", &ETDragLinkObjects::linkObject).Field("ratio", &ETDragLinkObjects::ratio);
}

void ButtonAudio::Describe(Platform::TypeBuilder<ButtonAudio>& type) {
    type.Field("pushAudio", &ButtonAudio::pushAudio).Field("releaseAudio", &ButtonAudio::releaseAudio);
}

void ButtonEvent::Describe(Platform::TypeBuilder<ButtonEvent>& type) {
    type.Field("PushEvent", &ButtonEvent::PushEvent).Field("ClickEvent", &ButtonEvent::ClickEvent);
}

void ETButton::Describe(Platform::TypeBuilder<ETButton>& type) {
    // Both methods are virtual, so a call through these BaseTouch pointers still reaches an
    // override in a derived control.
    type.Method("DisableTouch", &BaseTouch::DisableTouch).Method("EnableTouch", &BaseTouch::EnableTouch);
}

void ETLongPressButton::Describe(Platform::TypeBuilder<ETLongPressButton>& type) {
    // pressTime is in seconds and starts at 10. The press progress (onPush, fillRate, fillMax) is
    // left out because it changes during play.
    type.Inherit<ETButton>().Field("pressImg", &ETLongPressButton::pressImg, "shows the progress through its fill amount").Field("pressTime", &ETLongPressButton::pressTime);
}

void PointerButton::Describe(Platform::TypeBuilder<PointerButton>& type) {
    // Named again here because PointerButton derives from BaseTouch directly, not from ETButton.
    type.Method("DisableTouch", &BaseTouch::DisableTouch).Method("EnableTouch", &BaseTouch::EnableTouch);
}

void ETDrag::Describe(Platform::TypeBuilder<ETDrag>& type) {
    // With setRange on, begin (-100, 50) and end (100, -50) allow x from -100 to 100 and y from
    // -50 to 50.
    type.Field("setRange", &ETDrag::setRange)
        .Field("refRect", &ETDrag::refRect)
        .Field("beginRangePoint", &ETDrag::beginRangePoint, "smallest x, largest y of the local position")
        .Field("endRangePoint", &ETDrag::endRangePoint, "largest x, smallest y")
        .Field("OnPointerDownEvent", &ETDrag::OnPointerDownEvent)
        .Field("OnPointerUpEvent", &ETDrag::OnPointerUpEvent)
        .Field("linkObjects", &ETDrag::linkObjects);
}

}  // namespace Ember

// The plain records have no line here, as they are not components. BaseTouch, BaseTouchMovie and
// BaseTouchAudio are abstract, so an object carries a derived class instead.
TWOROOMS_REGISTER_COMPONENT(Ember::PointerEntryList, "PointerEntryList")
TWOROOMS_REGISTER_COMPONENT(Ember::BaseTouch, "BaseTouch")
TWOROOMS_REGISTER_COMPONENT(Ember::BaseTouchMovie, "BaseTouchMovie")
TWOROOMS_REGISTER_COMPONENT(Ember::BaseTouchAudio, "BaseTouchAudio")
TWOROOMS_REGISTER_COMPONENT(Ember::ButtonAudio, "ButtonAudio")
TWOROOMS_REGISTER_COMPONENT(Ember::ButtonEvent, "ButtonEvent")
TWOROOMS_REGISTER_COMPONENT(Ember::ETButton, "ETButton")
TWOROOMS_REGISTER_COMPONENT(Ember::ETLongPressButton, "ETLongPressButton")
TWOROOMS_REGISTER_COMPONENT(Ember::PointerButton, "PointerButton")
TWOROOMS_REGISTER_COMPONENT(Ember::ETDrag, "ETDrag")
