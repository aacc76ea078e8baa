#pragma once
// The room's two forms of menu access: a header bar on tall screens, a single menu
// button otherwise. RoomSceneInit calls Init once when the room starts.
#include "platform/scene/Component.h"

namespace Platform {
class SceneObject;
template <class T> class TypeBuilder;
}  // namespace Platform

namespace Quince {

class GameMenu : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<GameMenu>& type);

    // Shows exactly one of the two forms.
    void Init();

    // Content fields.
    Platform::SceneObject* header = nullptr;
    Platform::SceneObject* menuBtn = nullptr;
};

}  // namespace Quince
