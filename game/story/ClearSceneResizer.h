#pragma once
// The clear scene's layout for tall screens (height / width of 2.0 or more): the
// buttons and the two texts move to their tall places. ClearSceneInit calls Resize
// once when the scene starts.
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace Platform {
class SceneObject;
template <class T> class TypeBuilder;
}  // namespace Platform

namespace Quince {

class ClearSceneResizer : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<ClearSceneResizer>& type);

    void Resize();

    static constexpr Platform::Vec3 kButtons{0, -153, 0};
    static constexpr Platform::Vec3 kText1{0, 778, 0};
    static constexpr Platform::Vec3 kText2{0, -623, 0};

    Platform::SceneObject* buttons = nullptr;
    Platform::SceneObject* text1 = nullptr;
    Platform::SceneObject* text2 = nullptr;
};

}  // namespace Quince
