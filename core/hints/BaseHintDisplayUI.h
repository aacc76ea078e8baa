#pragma once
// The contract of the hint screen, on the object of the hint store: the store hands
// it the active hints each time the hint window opens. The game supplies the
// animated screen (Quince::HintDisplayUI).
#include <vector>

#include "core/main/BaseEscGameInitTarget.h"

namespace EG {

class HintUnit;

class BaseHintDisplayUI : public BaseEscGameInitTarget {
public:
    // The active hints in unit-root order.
    virtual void ShowActiveHints(const std::vector<HintUnit*>& list) = 0;
    // Wires the screen's controls; called once by HintMain::Init.
    virtual void SetTriggerActions() {}

protected:
    void DoInit() override {}
};

}  // namespace EG
