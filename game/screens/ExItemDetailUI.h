#pragma once
// The game's detail screen, on the object of ItemDetail: when the window switches
// from one item to another, the old close-up shrinks away and the new one pops in.
// ItemDetail calls it; the window's own animation covers opening and closing.
#include <memory>

#include "core/items/BaseItemDetailUI.h"

namespace Platform {
class Sequence;
template <class T> class TypeBuilder;
}  // namespace Platform

namespace Quince {

class ExItemDetailUI : public EG::BaseItemDetailUI {
public:
    static void Describe(Platform::TypeBuilder<ExItemDetailUI>& type);

    // Only tgtUnit is active. A switch still running is brought to its end first, so
    // a close-up that was shrinking cannot switch the reopened one off.
    void OpenDetail(const std::vector<EG::ItemDetailUnit*>& allUnits, EG::ItemDetailUnit* tgtUnit) override;
    // Pops tgtUnit in from scale 0 to 1 (0.2 s, out-back).
    void ShowDetail(EG::ItemDetailUnit* tgtUnit) override;
    // Shrinks tgtUnit to 0 (0.2 s, out-expo) letting taps pass; then it is switched
    // off at scale 1 and catches taps again.
    void HideDetail(EG::ItemDetailUnit* tgtUnit) override;

    static constexpr float kSwitchDuration = 0.2f;

    std::shared_ptr<Platform::Sequence> showSeq;
    std::shared_ptr<Platform::Sequence> hideSeq;
};

}  // namespace Quince
