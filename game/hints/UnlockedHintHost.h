#pragma once
// Holds the unlocked-hint list for a room scene played on its own (test rooms),
// where no game scene is around to own it. Content only.
#include "game/hints/UnlockedHintList.h"
#include "platform/scene/Component.h"

namespace Platform {
template <class T> class TypeBuilder;
}  // namespace Platform

namespace Quince {

class UnlockedHintHost : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<UnlockedHintHost>& type);
    void Awake() override { list.Attach(*GetObject()); }
    UnlockedHintList list;
};

}  // namespace Quince
