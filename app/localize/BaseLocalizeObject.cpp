/*
 * Asks the scene's localiser for the language, and the device only without one.
 */
#include "app/localize/BaseLocalizeObject.h"

#include "app/localize/Localizer.h"

namespace Ember {

bool BaseLocalizeObject::LangIsJP() const {
    if (BaseLocalizer* localizer = GetLocalizer()) return localizer->LangIsJP();
    return Localizer::DeviceIsJP();
}

}  // namespace Ember
