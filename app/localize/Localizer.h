#pragma once
// The localiser of the device: Japanese exactly when the system language is Japanese.
#include "app/localize/BaseLocalizer.h"

namespace Ember {

class Localizer : public BaseLocalizer {
public:
    bool LangIsJP() const override;
    // The same rule for code that picks texts itself.
    static bool DeviceIsJP();
};

}  // namespace Ember
