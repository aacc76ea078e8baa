#pragma once
// The game's item strip, on the object of ItemMain: the held items stand in one
// centred row of slots inside a strip that scrolls to show the newest; a found item
// bursts in tiny and turned and grows, a discarded one shrinks away while the others
// close the gap. A finger drags the strip along when it holds more than fit; a drag
// selects nothing. The inventory calls it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/items/BaseItemListUI.h"
#include "platform/input/PointerHandler.h"
#include "platform/scene/Math.h"

namespace Platform {
class SceneObject;
class Sequence;
class Tween;
template <class T> class TypeBuilder;
}  // namespace Platform

namespace Quince {

class ExItemListUI : public EG::BaseItemListUI, public Platform::PointerDragHandler {
public:
    static void Describe(Platform::TypeBuilder<ExItemListUI>& type);

    void ShowInitItem(const std::vector<EG::ItemUnit*>& allUnits, const EG::ItemUnitAmounts& iniUnits) override;
    void ShowUnit(EG::ItemUnit* unit, bool isAgain) override;
    void HideUnit(EG::ItemUnit* unit) override;
    void IncreaseUnit(EG::ItemUnit* unit, int32_t amount, bool isAgain) override;
    void DecreaseUnit(EG::ItemUnit* unit, int32_t amount) override;

    // The content's length becomes contentMargin + n slots, its breadth one slot.
    void ResizeContent();
    // A content longer than the strip slides (1 s, out-expo) to show its far end.
    void AdjustContent();
    // Every held unit slides (1 s, out-expo) to its slot, first obtained first.
    void ArrangeUnits();
    // Where slot i of n lies.
    Platform::Vec3 SlotPosition(int i, int n) const;
    // A drag that starts on the strip (on an item or between them) moves the content
    // with the finger, no further than either end of the row can reach the middle.
    void OnBeginDrag(const Platform::PointerEvent& event) override;
    void OnDrag(const Platform::PointerEvent& event) override;
    void OnEndDrag(const Platform::PointerEvent&) override {}
    // How far the content may move either way from the middle: half its overflow.
    float ScrollReach() const;

    // The burst of the three obtain images behind a unit's icon.
    void PlayObtainMovie(Platform::SceneObject* icon, EG::ItemUnit* unit);

    static constexpr float kArrangeDuration = 1;
    static constexpr float kAppearDuration = 1;
    static constexpr float kDisappearDuration = 0.5f;
    static constexpr float kObtainDuration = 1;
    static constexpr float kObtainBurstDelay = 0.05f;
    static constexpr float kAppearScale = 0.01f;
    static constexpr float kAppearTurn = 120;

    // Content: pictures of the obtain burst (front, middle, the two fading rings).
    std::string obtainSpr1, obtainSpr2, obtainSpr3;
    Platform::SceneObject* scroll = nullptr;   // the visible strip
    Platform::SceneObject* content = nullptr;  // holds the units; scrolls inside scroll
    int32_t contentMargin = 50;
    int32_t unitRectSize = 100;
    bool vertical = false;  // the strip runs top to bottom
    std::shared_ptr<Platform::Sequence> iconSeq;  // the running appear or disappear

private:
    int HeldCount() const;
    Platform::SceneObject* IconOf(EG::ItemUnit* unit);
    void UpdateAmount(EG::ItemUnit* unit) const;

    // The pointer along the strip, in the strip's own units.
    float PointerAlong(const Platform::PointerEvent& event) const;

    std::shared_ptr<Platform::Tween> contentTween;
    float dragFrom_ = 0;         // the pointer along the strip when the drag began
    float dragContentFrom_ = 0;  // the content's position then
    std::vector<std::shared_ptr<Platform::Tween>> arrangeTweens;
    std::vector<const EG::ItemUnit*> reportedNoIcon;
};

}  // namespace Quince
