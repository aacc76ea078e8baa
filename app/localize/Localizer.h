#pragma once
// The localiser of the device: Japanese exactly when the system language is Japanese.
#include "app/localize/BaseLocalizer.h"

namespace Platform {
template <class T> class TypeBuilder;
}  // namespace Platform

namespace Ember {

class Localizer : public BaseLocalizer {
public:
    static void Describe(Platform::TypeBuilder<Localizer>& type);
    bool LangIsJP() const override;
    // The same rule for code that picks texts itself.
    static bool DeviceIsJP();
};

}  // namespace Ember
