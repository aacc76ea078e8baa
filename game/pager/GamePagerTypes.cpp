// Content registration of the game's dial presentations.
#include "game/pager/DTDialMovePagerUI.h"
#include "game/pager/DTRotationPagerUI.h"
#include "motion/EaseNames.h"
#include "platform/content/TypeBuilder.h"

// Each axis is paired with the text that names it, and the axis field below is registered with
// this enum type. An axis added to the enum needs its pair here too.
TWOROOMS_ENUM_NAMES(Quince::DTRotationPagerUI::Axis, {"X", Quince::DTRotationPagerUI::Axis::X},
                    {"Y", Quince::DTRotationPagerUI::Axis::Y}, {"Z", Quince::DTRotationPagerUI::Axis::Z})

namespace Quince {

// currentPage is left out because it follows the pager's value at run time. The two buttons are
// members inherited from the base pager.
void DTDialMovePagerUI::Describe(Platform::TypeBuilder<DTDialMovePagerUI>& type) {
    type.Field("backBtn", &DTDialMovePagerUI::backBtn)
        .Field("nextBtn", &DTDialMovePagerUI::nextBtn)
        .Field("pagerRoot", &DTDialMovePagerUI::pagerRoot)
        .Field("disableOnEnd", &DTDialMovePagerUI::disableOnEnd)
        .Field("dialSize", &DTDialMovePagerUI::dialSize, "how far a page travels, in local units along y")
        .Field("duration", &DTDialMovePagerUI::duration, "seconds of one step")
        .Field("easing", &DTDialMovePagerUI::easing);
}

// Every step is StepAngle degrees: with 10 values and value 3 the targets stand at 108, or at 252
// with reverse. The end-of-range overrides are empty, so disabling a direction hides no button
// here.
void DTRotationPagerUI::Describe(Platform::TypeBuilder<DTRotationPagerUI>& type) {
    type.Field("backBtn", &DTRotationPagerUI::backBtn)
        .Field("nextBtn", &DTRotationPagerUI::nextBtn)
        .Field("targetObjs", &DTRotationPagerUI::targetObjs, "turned together")
        .Field("duration", &DTRotationPagerUI::duration)
        .Field("easing", &DTRotationPagerUI::easing)
        .Field("axis", &DTRotationPagerUI::axis)
        .Field("reverse", &DTRotationPagerUI::reverse, "turn the other way");
}

}  // namespace Quince

TWOROOMS_REGISTER_COMPONENT(Quince::DTDialMovePagerUI, "DTDialMovePagerUI")
TWOROOMS_REGISTER_COMPONENT(Quince::DTRotationPagerUI, "DTRotationPagerUI")
