#pragma once
// The game's look of one item in the strip, on the item unit's object: a slowly
// turning ring pops in while the item is selected, and an item held several times
// shows that many copies of its icon fanned out side by side. ItemUnit calls Select
// and Deselect; the item list screen calls UpdateIconByAmount.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/items/BaseItemUnitUI.h"

namespace Platform {
class SceneObject;
class Sequence;
template <class T> class TypeBuilder;
}  // namespace Platform

namespace Quince {

class ExItemUnitUI : public EG::BaseItemUnitUI {
public:
    static void Describe(Platform::TypeBuilder<ExItemUnitUI>& type);

    // Pops the ring in: scale 0 to 1 over 0.3 s, out-back.
    void Select() override;
    // Shrinks the ring to 0 over 0.3 s (out-quint), then switches it off.
    void Deselect() override;
    // With useMultiple: as many copies as the room holds of the item, slid over 0.5 s to
    // x = ((a - 1) * d) / 2 - i * d. An amount beyond the copies shows (and centres) the
    // copies there are, logged once. Nothing without useMultiple.
    void UpdateIconByAmount();

    static constexpr float kRingSize = 220;
    static constexpr float kRingTurnSeconds = 30;
    static constexpr float kSelectDuration = 0.3f;
    static constexpr float kMultipleDuration = 0.5f;

    std::string selectSpr;                    // content: the ring's picture
    Platform::SceneObject* selectObj = nullptr;  // the ring, made by DoInit
    std::shared_ptr<Platform::Sequence> selectSeq;
    bool useMultiple = false;
    int32_t multipleDistance = 30;
    // Content: the copies, as many as the largest amount the item can reach.
    std::vector<Platform::SceneObject*> multipleObjs;
    std::shared_ptr<Platform::Sequence> multipleSeq;

protected:
    // Makes the ring "Select" (first child, behind the icon, off) and starts its turn;
    // the unit clips its children to its rect.
    void DoInit() override;

private:
    int32_t HeldAmount() const;

    bool reportedFewCopies = false;
};

}  // namespace Quince
