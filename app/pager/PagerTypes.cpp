// Content registration of the pager, the swapper and their presentations.
#include "app/pager/BasePagerUI.h"
#include "app/pager/BaseSwapperUI.h"
#include "app/pager/DefaultPagerUI.h"
#include "app/pager/Pager.h"
#include "app/pager/Swapper.h"
#include "platform/content/TypeBuilder.h"
#include "platform/ui/Text.h"

namespace Ember {

void Pager::Describe(Platform::TypeBuilder<Pager>& type) {
    type.About("A stepped number from minNum with back and next buttons; gimmicks tie it to flags.")
        .Field("minNum", &Pager::minNum, "the first value")
        .Field("amount", &Pager::amount, "how many values: minNum to minNum + amount - 1")
        .Field("initNum", &Pager::initNum, "the value at the start")
        .Field("repeat", &Pager::repeat, "past the last value comes the first again, and back")
        .Field("dialBackAudio", &Pager::dialBackAudio, "played on a step back")
        .Field("dialNextAudio", &Pager::dialNextAudio, "played on a step forward")
        .Method("PageNext", &Pager::PageNextOne)
        .Method("PageBack", &Pager::PageBackOne)
        .Method("ResetDial", static_cast<void (Pager::*)()>(&Pager::ResetDial));
}

void DefaultPagerUI::Describe(Platform::TypeBuilder<DefaultPagerUI>& type) {
    type.About("The plain look of a pager: a number text with back and next buttons.")
        .Field("backBtn", &DefaultPagerUI::backBtn, "the button that steps back")
        .Field("nextBtn", &DefaultPagerUI::nextBtn, "the button that steps forward")
        .Field("pagerRoot", &DefaultPagerUI::pagerRoot, "the object holding the pager's look")
        .Field("pagerNumText", &DefaultPagerUI::pagerNumText, "shows the value")
        .Field("disableOnEnd", &DefaultPagerUI::disableOnEnd, "hide a button at its end of the range");
}

void Swapper::Describe(Platform::TypeBuilder<Swapper>& type) {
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
