// Content registration of the game's dial presentations.
#include "game/pager/DTDialMovePagerUI.h"
#include "game/pager/DTRotationPagerUI.h"
#include "motion/EaseNames.h"
#include "platform/content/TypeBuilder.h"

TWOROOMS_ENUM_NAMES(Quince::DTRotationPagerUI::Axis, {"X", Quince::DTRotationPagerUI::Axis::X},
                    {"Y", Quince::DTRotationPagerUI::Axis::Y}, {"Z", Quince::DTRotationPagerUI::Axis::Z})

namespace Quince {

void DTDialMovePagerUI::Describe(Platform::TypeBuilder<DTDialMovePagerUI>& type) {
    type.About("A pager shown as a counter wheel: the children of pagerRoot are the pages, sliding in from above at every step.")
        .Field("backBtn", &DTDialMovePagerUI::backBtn, "the button that steps back")
        .Field("nextBtn", &DTDialMovePagerUI::nextBtn, "the button that steps forward")
        .Field("pagerRoot", &DTDialMovePagerUI::pagerRoot, "holds the pages: its direct children, one per value")
        .Field("disableOnEnd", &DTDialMovePagerUI::disableOnEnd, "hide a button at its end of the range")
        .Field("dialSize", &DTDialMovePagerUI::dialSize, "how far a page travels, in local units along y")
        .Field("duration", &DTDialMovePagerUI::duration, "seconds of one step")
        .Field("easing", &DTDialMovePagerUI::easing, "the move's easing curve");
}

void DTRotationPagerUI::Describe(Platform::TypeBuilder<DTRotationPagerUI>& type) {
    type.About("A pager shown as a combination dial: its objects turn about one axis by an equal share of a turn per step.")
        .Field("backBtn", &DTRotationPagerUI::backBtn, "the button that steps back")
        .Field("nextBtn", &DTRotationPagerUI::nextBtn, "the button that steps forward")
        .Field("targetObjs", &DTRotationPagerUI::targetObjs, "turned together")
        .Field("duration", &DTRotationPagerUI::duration, "seconds of one turn")
        .Field("easing", &DTRotationPagerUI::easing, "the turn's easing curve")
        .Field("axis", &DTRotationPagerUI::axis, "the axis turned about: X, Y or Z")
        .Field("reverse", &DTRotationPagerUI::reverse, "turn the other way");
}

}  // namespace Quince
