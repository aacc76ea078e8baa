/*
 * Paints the camera's colour onto the image beside it, on waking and on later changes, and lifts
 * bound canvases above its own sort order.
 */
#include "game/room/SceneCamera.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace Quince {

void SceneCamera::Awake() { SetBackgroundColor(backgroundColor); }

void SceneCamera::SetBackgroundColor(Platform::Color color) {
    backgroundColor = color;
    if (Platform::Image* image = Background()) image->color = color;
}

void SceneCamera::BindCanvas(Platform::Canvas* canvas) const {
    // A canvas already in front keeps its order: with sortOrder 0, a canvas at 0 moves to 1 and
    // one at 5 stays.
    if (canvas && canvas->sortOrder <= sortOrder) canvas->sortOrder = sortOrder + 1;
}

Platform::Image* SceneCamera::Background() const { return GetComponent<Platform::Image>(); }

}  // namespace Quince
