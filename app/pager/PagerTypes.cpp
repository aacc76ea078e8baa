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
    type.Field("backBtn", &DefaultPagerUI::backBtn)
        .Field("nextBtn", &DefaultPagerUI::nextBtn)
        .Field("pagerRoot", &DefaultPagerUI::pagerRoot)
        .Field("pagerNumText", &DefaultPagerUI::pagerNumText)
        .Field("disableOnEnd", &DefaultPagerUI::disableOnEnd);
}

void Swapper::Describe(Platform::TypeBuilder<Swapper>& type) {
    type.Field("pare", &Swapper::pare)
        .Field("triggerIsSelf", &Swapper::triggerIsSelf)
        .Field("touchAction", &Swapper::touchAction)
        .Field("trigger", &Swapper::trigger)
        .Field("isOff", &Swapper::isOff)
        .Field("swapAudio", &Swapper::swapAudio)
        .Method("Swap", static_cast<void (Swapper::*)()>(&Swapper::Swap))
        .Method("SwapIfActive", &Swapper::SwapIfActive)
        .Method("ResetDefault", &Swapper::ResetDefaultTo);
}

}  // namespace Ember
