#pragma once
// Turns raw pointer events (screen pixels) into per-object events: hit testing of
// interface elements in draw order, then down, up, click (press and release on the
// same control), enter, exit and drag up the parent chain. A pointer behaves as a
// finger: it enters what it presses and leaves it after the release.
#include <memory>
#include <vector>

#include "platform/input/PointerHandler.h"
#include "platform/input/ScreenSpace.h"

namespace Platform {

class SceneManager;
class SceneObject;

class PointerInput {
public:
    PointerInput(SceneManager& scenes, ScreenSpace& screen) : scenes_(scenes), screen_(screen) {}

    // Queue raw events; they are delivered by Dispatch during the frame.
    void Down(Vec2 screenPx);
    void Move(Vec2 screenPx);
    void Up(Vec2 screenPx);
    void Dispatch();

    // The topmost element that a pointer at the canvas position would hit, or null.
    SceneObject* HitTest(Vec2 canvasPosition) const;
    // Every element that could be hit, topmost first (for tools and tests).
    std::vector<SceneObject*> HitTargetsInDrawOrder() const;
    bool IsPressed() const { return pressed_; }
    // Raw events queued and not yet dispatched.
    bool HasQueuedEvents() const { return !queue_.empty(); }
    Vec2 LastScreenPosition() const { return lastPx_; }
    // Screen centre (pixels) of an object's rect, or of its position when it has none.
    Vec2 ScreenCenterOf(const SceneObject& object) const;

    static constexpr float kDragThresholdPx = 12.0f;

private:
    enum class Kind { Down, Move, Up };
    struct Raw {
        Kind kind;
        Vec2 px;
    };
    void HandleDown(const PointerEvent& e);
    void HandleMove(const PointerEvent& e);
    void HandleUp(const PointerEvent& e);
    void SetHovered(SceneObject* hit, const PointerEvent& e);
    PointerEvent MakeEvent(Vec2 px) const;

    SceneManager& scenes_;
    ScreenSpace& screen_;
    std::vector<Raw> queue_;
    bool pressed_ = false;
    Vec2 lastPx_;
    Vec2 pressPx_;
    bool dragging_ = false;
    std::vector<std::weak_ptr<void>> hoveredTokens_;
    std::vector<SceneObject*> hovered_;  // the hovered chain, hit object first
    std::weak_ptr<void> downToken_, clickToken_, dragToken_;
    SceneObject* downTarget_ = nullptr;
    SceneObject* clickTarget_ = nullptr;
    SceneObject* dragTarget_ = nullptr;
};

}  // namespace Platform
