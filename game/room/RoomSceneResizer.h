#pragma once
// Moves a room's parts for tall screens (height / width of 2.0 or more): the view
// area and menu background down, the switch button, header, item detail, hint
// window and notice up. RoomSceneInit calls Resize once when the room starts.
#include "platform/scene/Math.h"
#include "platform/scene/Component.h"

namespace Platform {
class SceneObject;
template <class T> class TypeBuilder;
}  // namespace Platform

namespace Quince {

class RoomSceneResizer : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<RoomSceneResizer>& type);

    // Shifts each object once, in layout units; nothing on other screens.
    void Resize();

    static constexpr Platform::Vec3 kEscGameRootShift{0, -100, 0};
    static constexpr Platform::Vec3 kMenuBg2Shift{0, -100, 0};
    static constexpr Platform::Vec3 kRoomSwitchBtnShift{0, 30, 0};
    static constexpr Platform::Vec3 kMenuHeaderShift{0, 58, 0};
    static constexpr Platform::Vec3 kItemDetailWindowShift{0, 16, 0};
    static constexpr Platform::Vec3 kHintWindowShift{0, 16, 0};
    static constexpr Platform::Vec3 kInfoShift{100, 16, 0};

    // Content fields.
    Platform::SceneObject* escGameRoot = nullptr;
    Platform::SceneObject* roomSwitchBtn = nullptr;
    Platform::SceneObject* menuHeader = nullptr;
    Platform::SceneObject* menuBg2 = nullptr;
    Platform::SceneObject* itemDetailWindow = nullptr;
    Platform::SceneObject* hintWindow = nullptr;
    Platform::SceneObject* info = nullptr;

private:
    bool resized_ = false;
};

}  // namespace Quince
