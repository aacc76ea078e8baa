/*
 * Pointer down stores the grabbed point, Update moves the object while onDrag is set, and pointer
 * up or disabling ends the drag. The pointer is measured in the object's own coordinates, which
 * move with it, so each frame only the remaining offset is added.
 */
#include "app/touch/ETDrag.h"

#include <algorithm>
#include <memory>

#include "app/touch/PointerEntryList.h"
#include "platform/engine/Engine.h"

namespace Ember {

void ETDrag::Awake() {
    Platform::SceneObject* object = GetObject();
    PointerEntryList* list = PointerEntryList::On(*object);
    downEntry_ = std::make_shared<PointerEntry>(PointerEventKind::PointerDown, [this](const auto&) { PointerDown(); });
    upEntry_ = std::make_shared<PointerEntry>(PointerEventKind::PointerUp, [this](const auto&) { PointerUp(); });
    list->Add(downEntry_);
    list->Add(upEntry_);
    if (refRect) {
        Platform::Vec3 ref = refRect->localPosition;
        Platform::Vec2 refSize = refRect->rectSize, own = object->rectSize;
        // With a reference at 0,0 sized 400 by 200 and an own size of 100 by 50, the range runs
        // from -150,75 to 150,-75.
        beginRangePoint = {ref.x - refSize.x / 2 + own.x / 2, ref.y + refSize.y / 2 - own.y / 2};
        endRangePoint = {ref.x + refSize.x / 2 - own.x / 2, ref.y - refSize.y / 2 + own.y / 2};
    }
}

void ETDrag::OnDestroy() {
    // The list may outlive this component; its entries must not call into it then.
    if (downEntry_) downEntry_->listener = nullptr;
    if (upEntry_) upEntry_->listener = nullptr;
}

Platform::Vec3 ETDrag::PointerInLocal() const {
    Platform::Engine* engine = Platform::Engine::Get();
    if (!engine) return {};
    Platform::Vec2 canvas = engine->Screen().ScreenToCanvas(engine->Input().LastScreenPosition());
    Platform::Vec2 local = GetObject()->WorldMatrix().Inverse().Apply(canvas);
    return {local.x, local.y, 0};
}

void ETDrag::PointerDown() {
    onDrag = true;
    // Stored before the listeners run, so they already see the new drag.
    beginPoint = PointerInLocal();
    OnPointerDownEvent.Invoke();
}

void ETDrag::PointerUp() {
    onDrag = false;
    OnPointerUpEvent.Invoke();
}

void ETDrag::Update(float) {
    if (!onDrag) return;
    Platform::SceneObject* object = GetObject();
    Platform::Vec3 position = object->localPosition + (PointerInLocal() - beginPoint);
    if (setRange) {
        // The end point is applied last on both axes, so it wins if the object is larger than the
        // range.
        position.y = std::max(endRangePoint.y, std::min(beginRangePoint.y, position.y));
        position.x = std::min(endRangePoint.x, std::max(beginRangePoint.x, position.x));
    }
    object->localPosition = position;
    // Linked objects follow the clamped position: at 100,40 a ratio of 0.5 puts one at 50,20.
    for (const ETDragLinkObjects& link : linkObjects)
        if (link.linkObject) link.linkObject->localPosition = position * link.ratio;
}

}  // namespace Ember
