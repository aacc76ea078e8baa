#pragma once
// Makes an object draggable by the pointer, optionally kept inside a rectangle and
// with linked objects moved along by a ratio; puzzles listen to its down and up events.
#include <memory>
#include <vector>

#include "app/touch/ETDragLinkObjects.h"
#include "app/touch/PointerEntry.h"
#include "platform/content/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace Platform {
template <class T> class TypeBuilder;
}

namespace Ember {

// The grabbed point stays under the pointer. Built on the object's PointerEntryList
// (one down and one up entry).
class ETDrag : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<ETDrag>& type);

    void Awake() override;
    void Update(float deltaTime) override;
    bool WantsFrames() const override { return onDrag; }
    void OnDisable() override { onDrag = false; }
    void OnDestroy() override;

    void AddOnPointerDownAction(std::function<void()> f) { OnPointerDownEvent.AddListener(std::move(f)); }
    void AddOnPointerUpAction(std::function<void()> f) { OnPointerUpEvent.AddListener(std::move(f)); }

    bool setRange = false;
    // When set, the range points are the positions where the object's edges touch its edges.
    Platform::SceneObject* refRect = nullptr;
    Platform::Vec2 beginRangePoint;  // smallest x, largest y of the local position
    Platform::Vec2 endRangePoint;    // largest x, smallest y
    Platform::Event OnPointerDownEvent;
    Platform::Event OnPointerUpEvent;
    std::vector<ETDragLinkObjects> linkObjects;
    Platform::Vec3 beginPoint;  // the pointer at pointer down, in the object's own coordinates
    bool onDrag = false;

private:
    void PointerDown();
    void PointerUp();
    // The pointer's screen position in the object's own local coordinates.
    Platform::Vec3 PointerInLocal() const;

    std::shared_ptr<PointerEntry> downEntry_, upEntry_;  // this drag's entries on the list
};

}  // namespace Ember
