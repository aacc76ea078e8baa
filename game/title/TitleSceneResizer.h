#pragma once
// The title's layout for tall screens (height / width of 2.0 or more): the logo,
// the button group and the two title buttons move to their tall places. The title
// scene calls Resize once when it starts.
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace Platform {
class SceneObject;
template <class T> class TypeBuilder;
}  // namespace Platform

namespace Quince {

class TitleSceneResizer : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<TitleSceneResizer>& type);

    void Resize();

    static constexpr Platform::Vec3 kLogo{0, 77, 0};
    static constexpr Platform::Vec3 kButtons{0, -130, 0};
    static constexpr Platform::Vec3 kNewGameBtn{0, -302, 0};
    static constexpr Platform::Vec3 kLoadGameBtn{0, -643, 0};

    Platform::SceneObject* logo = nullptr;
    Platform::SceneObject* buttons = nullptr;
    Platform::SceneObject* newGameBtn = nullptr;
    Platform::SceneObject* loadGameBtn = nullptr;
};

}  // namespace Quince
