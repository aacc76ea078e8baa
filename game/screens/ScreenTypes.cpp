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

void ExViewScreenUI::Describe(Platform::TypeBuilder<ExViewScreenUI>& type) {
    type.About("The game's view screen: left and right moves slide the room while the character walks.")
        .Field("viewWidth", &ExViewScreenUI::viewWidth, "distance of a sideways slide, in interface units")
        .Field("moveDuration", &ExViewScreenUI::moveDuration, "seconds")
        .Field("player", &ExViewScreenUI::player, "the character figure over the main views")
        .Field("playerLeftMove", &ExViewScreenUI::playerLeftMove, "played when the character moves to the left view")
        .Field("playerRightMove", &ExViewScreenUI::playerRightMove, "played when the character moves to the right view");
}

void ExItemDetailUI::Describe(Platform::TypeBuilder<ExItemDetailUI>& type) { type.About("The game's detail screen: the old close-up shrinks away and the new one pops in."); }

void ExItemListUI::Describe(Platform::TypeBuilder<ExItemListUI>& type) {
    type.About("The game's item strip: the held items in one row that scrolls to the newest; found items burst in.")
        .Field("obtainSpr1", &ExItemListUI::obtainSpr1, "picture of the obtain burst's front")
        .Field("obtainSpr2", &ExItemListUI::obtainSpr2, "picture of the obtain burst's middle")
        .Field("obtainSpr3", &ExItemListUI::obtainSpr3, "picture of the obtain burst's fading rings")
        .Field("scroll", &ExItemListUI::scroll, "the visible strip")
        .Field("content", &ExItemListUI::content, "holds the units; scrolls inside scroll")
        .Field("contentMargin", &ExItemListUI::contentMargin, "the strip's length beyond its slots")
        .Field("unitRectSize", &ExItemListUI::unitRectSize, "the size of one item slot")
        .Field("vertical", &ExItemListUI::vertical, "the strip runs top to bottom");
}

void ExItemUnitUI::Describe(Platform::TypeBuilder<ExItemUnitUI>& type) {
    type.About("The game's look of one item in the strip: a turning ring while selected, copies for an item held several times.")
        .Field("selectSpr", &ExItemUnitUI::selectSpr, Platform::FieldKind::Picture, "the picture of the selection ring")
        .Field("useMultiple", &ExItemUnitUI::useMultiple, "an item held several times shows that many copies")
        .Field("multipleDistance", &ExItemUnitUI::multipleDistance, "the space between two copies")
        .Field("multipleObjs", &ExItemUnitUI::multipleObjs, "the copies, as many as the largest amount the item can reach");
}

void ExMessageUI::Describe(Platform::TypeBuilder<ExMessageUI>& type) {
    type.About("The game's message line: types each message, keeps it ten seconds, then types the room's default line.")
        .Field("messageBox", &ExMessageUI::messageBox, "the text element of the message line")
        .Field("defaultMessage", &ExMessageUI::defaultMessage, "texts \"1\" to \"5\" of the default line: default, room 1 start, room 2 dark, drink, door open")
        .Field("doFirstThingFlag", &ExMessageUI::doFirstThingFlag, "until true, room 1 shows default line \"2\"")
        .Field("room2LampOnFlag", &ExMessageUI::room2LampOnFlag, "until true, room 2 shows default line \"3\"")
        .Field("playerFlag", &ExMessageUI::playerFlag, "text flag: what the second character holds; the drink shows default line \"4\"")
        .Method("SetOpenDoorFlag", &ExMessageUI::SetOpenDoorFlag);
}

}  // namespace Quince
