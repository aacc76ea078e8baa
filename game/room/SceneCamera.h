#pragma once
// What a scene is seen through: the colour behind everything and the interface
// layers drawn in front of it. The host scene has one among its root objects; a room
// scene brings its own for running alone and gives it up inside the host scene,
// where RoomSceneInit binds the room's layer to the host's camera instead.
#include "platform/scene/Math.h"
#include "platform/scene/Component.h"

namespace Platform {
class Canvas;
class Image;
template <class T> class TypeBuilder;
}  // namespace Platform

namespace Quince {

class SceneCamera : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<SceneCamera>& type);

    void Awake() override;
    // Repaints the background (the image on this object) in the colour.
    void SetBackgroundColor(Platform::Color color);
    // The layer draws in front of this camera's background and layers.
    void BindCanvas(Platform::Canvas* canvas) const;

    // Content fields.
    Platform::Color backgroundColor{0, 0, 0, 1};
    // The layer that carries the background; bound canvases sort above it.
    int sortOrder = 0;

private:
    Platform::Image* Background() const;
};

}  // namespace Quince
