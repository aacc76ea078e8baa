#pragma once
// An object that follows an ETDrag: it is placed at the dragged position times ratio.
namespace Platform {
class SceneObject;
template <class T> class TypeBuilder;
}  // namespace Platform

namespace Ember {

struct ETDragLinkObjects {
    static void Describe(Platform::TypeBuilder<ETDragLinkObjects>& type);

    Platform::SceneObject* GetLinkObject() const { return linkObject; }
    float GetRatio() const { return ratio; }

    Platform::SceneObject* linkObject = nullptr;
    float ratio = 1;
};

}  // namespace Ember
