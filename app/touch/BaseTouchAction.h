#pragma once
// Which pointer event fires an action of a touch control: chosen by content per
// button in a TouchActionGroup.
#include "platform/content/EnumNames.h"

namespace Ember {

enum class BaseTouchAction {
    Touch = 0,     // pointer down
    Click = 1,     // press and release on the same control
    RollOver = 2,  // pointer enter
    RollOut = 3,   // pointer exit
};

}  // namespace Ember

TWOROOMS_ENUM_NAMES(Ember::BaseTouchAction, {"Touch", Ember::BaseTouchAction::Touch},
                    {"Click", Ember::BaseTouchAction::Click}, {"RollOver", Ember::BaseTouchAction::RollOver},
                    {"RollOut", Ember::BaseTouchAction::RollOut})
