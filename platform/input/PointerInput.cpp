/*
 * Raw events wait in a queue until Dispatch turns each into a PointerEvent and hands it to the
 * handler for its kind. A press hit-tests the layers and fixes the targets for down, click and
 * drag, which moves and the release then use until the pointer is up. Handlers may destroy
 * objects, so each stored object pointer is paired with a life token that is checked before the
 * object is used again.
 */
#include "platform/input/PointerInput.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Group.h"
#include "platform/ui/HitTester.h"
#include "platform/ui/RectClip.h"

namespace Platform {
namespace {

// Brings the point into the object's own space, so the test also holds for moved, scaled or turned
// objects; the edges count as inside.
bool InsideRect(const SceneObject& object, Vec2 canvasPosition) {
    Vec2 local = object.WorldMatrix().Inverse().Apply(canvasPosition);
    Vec2 lo = object.RectMin(), hi = object.RectMax();
    return local.x >= lo.x && local.x <= hi.x && local.y >= lo.y && local.y <= hi.y;
}

// Whether an element can take hits at all: its layer's hit tester is on, no group
// above lets hits pass, and every clipping rect above contains the point.
bool AcceptsHit(const SceneObject& object, Vec2 canvasPosition) {
    // Stays false when no Canvas is found on the way up, so an element outside any layer is never
    // hit.
    bool testerOn = false;
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        for (Group* group : o->GetComponents<Group>())
            if (group->Enabled() && !group->blocksHits) return false;
        // An element's own clip does not limit hits on itself, only on what lies below it in the
        // tree.
        RectClip* clip = o != &object ? o->GetComponent<RectClip>() : nullptr;
        if (clip && clip->Enabled() && o->hasRect && !InsideRect(*o, canvasPosition))
            return false;
        // The nearest Canvas decides and ends the walk: groups and clips above it have no say
        // here.
        if (o->GetComponent<Canvas>()) {
            HitTester* tester = o->GetComponent<HitTester>();
            testerOn = tester && tester->IsOn();
            break;
        }
    }
    return testerOn;
}

// Whether a group above the element has its controls switched off (a panel on its way
// out): the element still catches the pointer, and nothing under it hears of it.
bool UnderInertGroup(const SceneObject& object) {
    // Unlike AcceptsHit, this walk goes on past the Canvas up to the root.
    for (const SceneObject* o = &object; o; o = o->Parent())
        for (Group* group : o->GetComponents<Group>())
            if (group->Enabled() && !group->interactable) return true;
    return false;
}

// Interface layers in draw order: by sort order, then scene and tree order.
std::vector<SceneObject*> LayersInDrawOrder(const SceneManager& scenes) {
    std::vector<std::pair<int, SceneObject*>> layers;
    for (Scene* scene : scenes.Scenes())
        for (Canvas* canvas : scene->FindComponents<Canvas>(false))
            if (canvas->Enabled()) layers.push_back({canvas->sortOrder, canvas->GetObject()});
    // The sort must be stable: layers with equal sortOrder keep the scene and tree order in which
    // they were collected.
    std::stable_sort(layers.begin(), layers.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<SceneObject*> out;
    for (auto& l : layers) out.push_back(l.second);
    return out;
}

// Finds the nearest object, start included, with an active component of the Handler type; a null
// start gives null.
template <class Handler> SceneObject* FindHandlerUp(SceneObject* start) {
    for (SceneObject* o = start; o; o = o->Parent())
        for (int i = 0; i < o->ComponentCount(); ++i) {
            Component* c = o->ComponentAt(i);
            if (c->IsActiveAndEnabled() && dynamic_cast<Handler*>(c)) return o;
        }
    return nullptr;
}

template <class Handler, class F> void SendTo(SceneObject* object, F&& call) {
    if (!object) return;
    // The handlers are gathered before the first call, so a component that one of them adds does
    // not hear this event.
    std::vector<Handler*> handlers;
    for (int i = 0; i < object->ComponentCount(); ++i) {
        Component* c = object->ComponentAt(i);
        if (!c->IsActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<Handler*>(c)) handlers.push_back(h);
    }
    // A handler may destroy the object and its components with it; the token then expires and the
    // remaining pointers are not called.
    std::weak_ptr<void> token = object->LifeToken();
    for (Handler* h : handlers) {
        if (token.expired()) return;
        call(h);
    }
}

bool Alive(const std::weak_ptr<void>& token, SceneObject* object) { return object && !token.expired(); }

}  // namespace

void PointerInput::Down(Vec2 px) { queue_.push_back({Kind::Down, px}); }
void PointerInput::Move(Vec2 px) { queue_.push_back({Kind::Move, px}); }
void PointerInput::Up(Vec2 px) { queue_.push_back({Kind::Up, px}); }

// The canvas position is worked out at dispatch, so it follows the screen size of that moment, not
// of the time the event was queued.
PointerEvent PointerInput::MakeEvent(Vec2 px) const { return {px, screen_.ScreenToCanvas(px), 0}; }

namespace {

// Elements of one layer in draw order; a nested layer is drawn on its own, not here.
void CollectLayer(SceneObject* object, bool isLayerRoot, std::vector<SceneObject*>& drawn) {
    if (!object->ActiveSelf()) return;
    if (!isLayerRoot) {
        Canvas* nested = object->GetComponent<Canvas>();
        if (nested && nested->Enabled()) return;
    }
    if (object->hasRect)
        for (Graphic* g : object->GetComponents<Graphic>())
            if (g->Enabled() && g->hitTarget) {
                // One hit-target graphic is enough; stopping here lists the object once however
                // many it has.
                drawn.push_back(object);
                break;
            }
    // Children come after their parent because they are drawn over it: a parent A with children B
    // and C gives A, B, C.
    for (SceneObject* child : object->Children()) CollectLayer(child, false, drawn);
}

}  // namespace

std::vector<SceneObject*> PointerInput::HitTargetsInDrawOrder() const {
    std::vector<SceneObject*> drawn;
    for (SceneObject* layer : LayersInDrawOrder(scenes_)) CollectLayer(layer, true, drawn);
    // Reversed, the list starts with the topmost element, so HitTest can return the first match.
    std::reverse(drawn.begin(), drawn.end());
    return drawn;
}

SceneObject* PointerInput::HitTest(Vec2 canvasPosition) const {
    for (SceneObject* o : HitTargetsInDrawOrder())
        if (InsideRect(*o, canvasPosition) && AcceptsHit(*o, canvasPosition)) return o;
    return nullptr;
}

Vec2 PointerInput::ScreenCenterOf(const SceneObject& object) const {
    Vec2 centre{0, 0};
    if (object.hasRect) {
        Vec2 lo = object.RectMin(), hi = object.RectMax();
        centre = {(lo.x + hi.x) / 2, (lo.y + hi.y) / 2};
    }
    return screen_.CanvasToScreen(object.WorldMatrix().Apply(centre));
}

void PointerInput::Dispatch() {
    // The queue is emptied before any handler runs, so events queued by a handler wait for the
    // next Dispatch.
    auto events = std::move(queue_);
    queue_.clear();
    for (const Raw& raw : events) {
        PointerEvent e = MakeEvent(raw.px);
        lastPx_ = raw.px;
        switch (raw.kind) {
            case Kind::Down: HandleDown(e); break;
            case Kind::Move: HandleMove(e); break;
            case Kind::Up: HandleUp(e); break;
        }
    }
}

void PointerInput::SetHovered(SceneObject* hit, const PointerEvent& e) {
    std::vector<SceneObject*> chain;
    std::vector<std::weak_ptr<void>> tokens;
    for (SceneObject* o = hit; o; o = o->Parent()) {
        chain.push_back(o);
        tokens.push_back(o->LifeToken());
    }
    // The new chain is stored before any exit or enter is sent, so the members already describe
    // the new state while handlers run.
    auto oldChain = hovered_;
    auto oldTokens = hoveredTokens_;
    hovered_ = chain;
    hoveredTokens_ = tokens;
    for (size_t i = 0; i < oldChain.size(); ++i) {
        if (oldTokens[i].expired()) continue;
        // Parents common to both chains hear nothing: moving between two buttons of one panel
        // leaves the first and enters the second, but not the panel.
        if (std::find(chain.begin(), chain.end(), oldChain[i]) != chain.end()) continue;
        SendTo<PointerExitHandler>(oldChain[i], [&](PointerExitHandler* h) { h->OnPointerExit(e); });
    }
    // Enters run from the outermost object inwards, the reverse of the exits above.
    for (size_t i = chain.size(); i-- > 0;) {
        if (tokens[i].expired()) continue;
        if (std::find(oldChain.begin(), oldChain.end(), chain[i]) != oldChain.end()) continue;
        SendTo<PointerEnterHandler>(chain[i], [&](PointerEnterHandler* h) { h->OnPointerEnter(e); });
    }
}

void PointerInput::HandleDown(const PointerEvent& e) {
    pressed_ = true;
    dragging_ = false;
    pressPx_ = e.screenPosition;
    SceneObject* hit = HitTest(e.canvasPosition);
    // With hit cleared, the three targets below become null too, so the press has no effect but
    // still does not reach what lies underneath.
    if (hit && UnderInertGroup(*hit)) hit = nullptr;
    SetHovered(hit, e);
    // Each target is searched for separately, so a press can click the element itself and drag a
    // parent.
    downTarget_ = FindHandlerUp<PointerDownHandler>(hit);
    clickTarget_ = FindHandlerUp<PointerClickHandler>(hit);
    dragTarget_ = FindHandlerUp<PointerDragHandler>(hit);
    // A null target gets an empty token, which counts as expired.
    downToken_ = downTarget_ ? downTarget_->LifeToken() : std::weak_ptr<void>{};
    clickToken_ = clickTarget_ ? clickTarget_->LifeToken() : std::weak_ptr<void>{};
    dragToken_ = dragTarget_ ? dragTarget_->LifeToken() : std::weak_ptr<void>{};
    SendTo<PointerDownHandler>(downTarget_, [&](PointerDownHandler* h) { h->OnPointerDown(e); });
}

void PointerInput::HandleMove(const PointerEvent& e) {
    if (!pressed_) return;
    SetHovered(HitTest(e.canvasPosition), e);
    // Without a live drag target dragging_ is never set, so a long move can still end as a click
    // if the release finds the same click target.
    if (!Alive(dragToken_, dragTarget_)) return;
    float dx = e.screenPosition.x - pressPx_.x, dy = e.screenPosition.y - pressPx_.y;
    // The distance is measured from the press in screen pixels: a move by (8, 8) is about 11.3 and
    // does not start a drag, (9, 8) is about 12.04 and does. Once started, the drag goes on even
    // if the pointer returns.
    if (!dragging_ && std::hypot(dx, dy) >= kDragThresholdPx) {
        dragging_ = true;
        SendTo<PointerDragHandler>(dragTarget_, [&](PointerDragHandler* h) { h->OnBeginDrag(e); });
    }
    // The move that starts a drag also sends its first OnDrag, unless OnBeginDrag destroyed the
    // target.
    if (dragging_ && Alive(dragToken_, dragTarget_))
        SendTo<PointerDragHandler>(dragTarget_, [&](PointerDragHandler* h) { h->OnDrag(e); });
}

void PointerInput::HandleUp(const PointerEvent& e) {
    if (!pressed_) return;
    pressed_ = false;
    if (Alive(downToken_, downTarget_))
        SendTo<PointerUpHandler>(downTarget_, [&](PointerUpHandler* h) { h->OnPointerUp(e); });
    // Tested after OnPointerUp, which may have changed what lies under the pointer. Comparing
    // handlers instead of hit objects lets a release on another child of the same control count as
    // a click.
    SceneObject* hit = HitTest(e.canvasPosition);
    // A drag is not a click.
    if (!dragging_ && Alive(clickToken_, clickTarget_) && FindHandlerUp<PointerClickHandler>(hit) == clickTarget_)
        SendTo<PointerClickHandler>(clickTarget_, [&](PointerClickHandler* h) { h->OnPointerClick(e); });
    if (dragging_ && Alive(dragToken_, dragTarget_))
        SendTo<PointerDragHandler>(dragTarget_, [&](PointerDragHandler* h) { h->OnEndDrag(e); });
    dragging_ = false;
    // Lifting the pointer leaves the whole hovered chain, innermost object first.
    SetHovered(nullptr, e);
    downTarget_ = clickTarget_ = dragTarget_ = nullptr;
}

}  // namespace Platform
