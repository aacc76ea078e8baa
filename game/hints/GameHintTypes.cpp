// Content registration of the game's hint screen, hint pages and speech bubbles.
#include "app/viewer/Viewer.h"
#include "game/hints/HintBubble.h"
#include "game/hints/HintDataItem.h"
#include "game/hints/HintDisplayUI.h"
#include "game/hints/HintUnitUI.h"
#include "game/hints/ScriptableHintData.h"
#include "game/hints/UnlockedHintHost.h"
#include "platform/content/TypeBuilder.h"
#include "platform/ui/Text.h"

namespace Quince {

void HintDataItem::Describe(Platform::TypeBuilder<HintDataItem>& type) {
    type.About("One page of a hint's conversation: who speaks and the line in both languages.")
        .Field("player", &HintDataItem::player, "which character speaks the page: P1 or P2")
        .Field("textJP", &HintDataItem::textJP, "the page in Japanese")
        .Field("textEN", &HintDataItem::textEN, "the page in English")
        .Field("spr", &HintDataItem::spr, Platform::FieldKind::Picture, "the picture shown with the hint");
}

void ScriptableHintData::Describe(Platform::TypeBuilder<ScriptableHintData>& type) {
    type.About("The pages of one hint (a data file).")
        .Field("items", &ScriptableHintData::items, "the pages of the hint's conversation");
}

void HintBubble::Describe(Platform::TypeBuilder<HintBubble>& type) {
    type.About("One speech bubble of a hint's conversation: its line or picture, turned to the speaker's side.")
        .Field("message", &HintBubble::message, "the text element of the line; never mirrored")
        .Field("panelBg", &HintBubble::panelBg, "the bubble's background")
        .Field("imageMask", &HintBubble::imageMask, "the mask of the speaker's picture")
        .Field("image", &HintBubble::image, "the speaker's picture")
        .Field("panel", &HintBubble::panel, "the bubble's panel, mirrored for the other speaker");
}

void HintUnitUI::Describe(Platform::TypeBuilder<HintUnitUI>& type) {
    type.About("The conversation of one hint, one speech bubble per page, on its hint unit's object.")
        .Field("isEvent", &HintUnitUI::isEvent, "the hint stands in for the first bubble as the event bubble")
        .Field("isAnswer", &HintUnitUI::isAnswer, "the hint is an answer: its bubble carries the answer label")
        .Field("hintData", &HintUnitUI::hintData, "the hint's conversation")
        .Field("hintBubble", &HintUnitUI::hintBubble, "the bubble played for each page");
}

void HintDisplayUI::Describe(Platform::TypeBuilder<HintDisplayUI>& type) {
    type.About("The game's hint screen: a floating bubble per active hint and the panel where an opened hint plays.")
        .Field("bubbles", &HintDisplayUI::bubbles, "the floating bubbles, one per active hint")
        .Field("bubbleImages", &HintDisplayUI::bubbleImages, "the picture of each bubble")
        .Field("bubbleEvent", &HintDisplayUI::bubbleEvent, "the event bubble, shown instead of the first when an event hint is active")
        .Field("bubbleSprites", &HintDisplayUI::bubbleSprites, Platform::FieldKind::Picture, "bubble pictures of an unlocked hint, by player")
        .Field("bubbleLockSprites", &HintDisplayUI::bubbleLockSprites, Platform::FieldKind::Picture, "bubble pictures of a locked hint, by player")
        .Field("bubbleAnswerSprites", &HintDisplayUI::bubbleAnswerSprites, Platform::FieldKind::Picture, "bubble pictures of an unlocked answer, by player")
        .Field("bubbleAnswerLockSprites", &HintDisplayUI::bubbleAnswerLockSprites, Platform::FieldKind::Picture, "bubble pictures of a locked answer, by player")
        .Field("bubbleAnswerTexts", &HintDisplayUI::bubbleAnswerTexts, "the answer label of each bubble")
        .Field("detailViewer", &HintDisplayUI::detailViewer, "the panel in which an opened hint plays its conversation");
}

}  // namespace Quince

void Quince::UnlockedHintHost::Describe(Platform::TypeBuilder<Quince::UnlockedHintHost>& type) { type.About("Holds the unlocked hints for a room played on its own (test rooms)."); }
