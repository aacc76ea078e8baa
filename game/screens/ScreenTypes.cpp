// Content registration of the game's animated room screens.
#include "app/text/ScriptableTextData.h"
#include "game/screens/ExItemDetailUI.h"
#include "game/screens/ExItemListUI.h"
#include "game/screens/ExItemUnitUI.h"
#include "game/screens/ExMessageUI.h"
#include "game/screens/ExViewScreenUI.h"
#include "platform/content/TypeBuilder.h"
#include "platform/ui/Text.h"

namespace Quince {

// Lists the members that content can set, each under a string key. The running sequences seq and
// playerSeq are left out because they exist only while the screen is in use.
void ExViewScreenUI::Describe(Platform::TypeBuilder<ExViewScreenUI>& type) {
    type.Field("viewWidth", &ExViewScreenUI::viewWidth, "distance of a sideways slide, in interface units")
        .Field("moveDuration", &ExViewScreenUI::moveDuration, "seconds")
        .Field("player", &ExViewScreenUI::player, "the character figure over the main views")
        .Field("playerLeftMove", &ExViewScreenUI::playerLeftMove)
        .Field("playerRightMove", &ExViewScreenUI::playerRightMove);
}

// Nothing to set from content: the switch duration is a constant and both sequences are made at
// run time.
void ExItemDetailUI::Describe(Platform::TypeBuilder<ExItemDetailUI>&) {}

// Covers the pictures, the two objects and the layout numbers. The tweens and the drag state
// belong to a running strip and are not listed, and the durations are constants.
void ExItemListUI::Describe(Platform::TypeBuilder<ExItemListUI>& type) {
    type.Field("obtainSpr1", &ExItemListUI::obtainSpr1)
        .Field("obtainSpr2", &ExItemListUI::obtainSpr2)
        .Field("obtainSpr3", &ExItemListUI::obtainSpr3)
        .Field("scroll", &ExItemListUI::scroll, "the visible strip")
        .Field("content", &ExItemListUI::content, "holds the units; scrolls inside scroll")
        .Field("contentMargin", &ExItemListUI::contentMargin)
        .Field("unitRectSize", &ExItemListUI::unitRectSize)
        .Field("vertical", &ExItemListUI::vertical, "the strip runs top to bottom");
}

// The ring object selectObj is missing here on purpose of its life: DoInit makes it, using the
// picture named by selectSpr.
void ExItemUnitUI::Describe(Platform::TypeBuilder<ExItemUnitUI>& type) {
    type.Field("selectSpr", &ExItemUnitUI::selectSpr, Platform::FieldKind::Picture, "the picture of the selection ring")
        .Field("useMultiple", &ExItemUnitUI::useMultiple)
        .Field("multipleDistance", &ExItemUnitUI::multipleDistance)
        .Field("multipleObjs", &ExItemUnitUI::multipleObjs);
}

// SetOpenDoorFlag is registered as a method, so it can be reached by name. The openDoorFlag it
// sets is not a field, since it lives in memory only.
void ExMessageUI::Describe(Platform::TypeBuilder<ExMessageUI>& type) {
    type.Field("messageBox", &ExMessageUI::messageBox)
        .Field("defaultMessage", &ExMessageUI::defaultMessage)
        .Field("doFirstThingFlag", &ExMessageUI::doFirstThingFlag)
        .Field("room2LampOnFlag", &ExMessageUI::room2LampOnFlag)
        .Field("playerFlag", &ExMessageUI::playerFlag)
        .Method("SetOpenDoorFlag", &ExMessageUI::SetOpenDoorFlag);
}

}  // namespace Quince

// Each screen class described above needs its line here, outside the namespace and therefore with
// its full name. The string is the name the component is registered under.
TWOROOMS_REGISTER_COMPONENT(Quince::ExViewScreenUI, "ExViewScreenUI")
TWOROOMS_REGISTER_COMPONENT(Quince::ExItemDetailUI, "ExItemDetailUI")
TWOROOMS_REGISTER_COMPONENT(Quince::ExItemListUI, "ExItemListUI")
TWOROOMS_REGISTER_COMPONENT(Quince::ExItemUnitUI, "ExItemUnitUI")
TWOROOMS_REGISTER_COMPONENT(Quince::ExMessageUI, "ExMessageUI")
