// Content registration of the pager, the swapper and their presentations.
#include "app/pager/BasePagerUI.h"
#include "app/pager/BaseSwapperUI.h"
#include "app/pager/DefaultPagerUI.h"
#include "app/pager/Pager.h"
#include "app/pager/Swapper.h"
#include "platform/content/TypeBuilder.h"
#include "platform/ui/Text.h"

namespace Ember {

// The range and the start value come from content; currentNum, the hooks and EnabledFunc are not
// registered and stay with code.
void Pager::Describe(Platform::TypeBuilder<Pager>& type) {
    // The content names PageNext and PageBack lead to the one-step forms, because the methods of
    // those names need a step size. ResetDial is overloaded, so the cast picks the form without
    // arguments, which goes back to initNum.
    type.Field("minNum", &Pager::minNum)
        .Field("amount", &Pager::amount)
        .Field("initNum", &Pager::initNum)
        .Field("repeat", &Pager::repeat)
        .Field("dialBackAudio", &Pager::dialBackAudio)
        .Field("dialNextAudio", &Pager::dialNextAudio)
        .Method("PageNext", &Pager::PageNextOne)
        .Method("PageBack", &Pager::PageBackOne)
        .Method("ResetDial", static_cast<void (Pager::*)()>(&Pager::ResetDial));
}

void DefaultPagerUI::Describe(Platform::TypeBuilder<DefaultPagerUI>& type) {
    // backBtn and nextBtn are inherited from BasePagerUI, which declares no Describe, so the
    // derived presentation registers them. currentPage is left out because it follows the value
    // being shown.
    type.Field("backBtn", &DefaultPagerUI::backBtn)
        .Field("nextBtn", &DefaultPagerUI::nextBtn)
        .Field("pagerRoot", &DefaultPagerUI::pagerRoot)
        .Field("pagerNumText", &DefaultPagerUI::pagerNumText)
        .Field("disableOnEnd", &DefaultPagerUI::disableOnEnd);
}

void Swapper::Describe(Platform::TypeBuilder<Swapper>& type) {
    // Swap is bound to the overload without arguments, which plays the sound and works from either
    // side. ResetDefault takes a bool here: false shows the off side, true the other.
    type.About("One side of a pair of objects of which one is shown at a time; pare names the other side.")
        .Field("pare", &Swapper::pare, "the Swapper of the other side of the pair (it names this one back)")
        .Field("triggerIsSelf", &Swapper::triggerIsSelf, "a touch on this object swaps it")
        .Field("touchAction", &Swapper::touchAction, "the touch that swaps (Click, ...)")
        .Field("trigger", &Swapper::trigger, "the object whose touch swaps, when not this one")
        .Field("isOff", &Swapper::isOff, "the side shown at the start and after a reset (the closed drawer); exactly one side of a pair is off")
        .Field("swapAudio", &Swapper::swapAudio, "played when this side is swapped")
        .Method("Swap", static_cast<void (Swapper::*)()>(&Swapper::Swap))
        .Method("SwapIfActive", &Swapper::SwapIfActive)
        .Method("ResetDefault", &Swapper::ResetDefaultTo);
}

}  // namespace Ember

// BasePagerUI and BaseSwapperUI are abstract, so an object carries a derived presentation such as
// DefaultPagerUI.
TWOROOMS_REGISTER_COMPONENT(Ember::BasePagerUI, "BasePagerUI")
TWOROOMS_REGISTER_COMPONENT(Ember::DefaultPagerUI, "DefaultPagerUI")
TWOROOMS_REGISTER_COMPONENT(Ember::Pager, "Pager")
TWOROOMS_REGISTER_COMPONENT(Ember::BaseSwapperUI, "BaseSwapperUI")
TWOROOMS_REGISTER_COMPONENT(Ember::Swapper, "Swapper")
