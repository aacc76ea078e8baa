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

// Each string is the key that content uses for the member beside it, so a renamed key has to be
// renamed in the content too. The member spr is a plain string like textJP and textEN; only
// FieldKind::Picture marks it as a picture.
void HintDataItem::Describe(Platform::TypeBuilder<HintDataItem>& type) {
    type.Field("player", &HintDataItem::player)
        .Field("textJP", &HintDataItem::textJP)
        .Field("textEN", &HintDataItem::textEN)
        .Field("spr", &HintDataItem::spr, Platform::FieldKind::Picture, "the picture shown with the hint");
}

// Each entry of items is a HintDataItem with the keys above, and GetDataAmount is the length of
// this list, so a page is added without a separate count.
void ScriptableHintData::Describe(Platform::TypeBuilder<ScriptableHintData>& type) {
    type.Field("items", &ScriptableHintData::items);
}

void HintBubble::Describe(Platform::TypeBuilder<HintBubble>& type) {
    type.Field("message", &HintBubble::message)
        .Field("panelBg", &HintBubble::panelBg)
        .Field("imageMask", &HintBubble::imageMask)
        .Field("image", &HintBubble::image)
        .Field("panel", &HintBubble::panel);
}

// CloseHintAction is public but stays out, because code hands it over through SetCloseHintAction;
// page and bubbleList are run-time state.
void HintUnitUI::Describe(Platform::TypeBuilder<HintUnitUI>& type) {
    type.Field("isEvent", &HintUnitUI::isEvent)
        .Field("isAnswer", &HintUnitUI::isAnswer)
        .Field("hintData", &HintUnitUI::hintData)
        .Field("hintBubble", &HintUnitUI::hintBubble);
}

// The four sprite lists are string vectors, so each one needs FieldKind::Picture. activeHintList
// is not content: the hints arrive through ShowActiveHints.
void HintDisplayUI::Describe(Platform::TypeBuilder<HintDisplayUI>& type) {
    type.Field("bubbles", &HintDisplayUI::bubbles)
        .Field("bubbleImages", &HintDisplayUI::bubbleImages)
        .Field("bubbleEvent", &HintDisplayUI::bubbleEvent)
        .Field("bubbleSprites", &HintDisplayUI::bubbleSprites, Platform::FieldKind::Picture, "bubble pictures of an unlocked hint, by player")
        .Field("bubbleLockSprites", &HintDisplayUI::bubbleLockSprites, Platform::FieldKind::Picture, "bubble pictures of a locked hint, by player")
        .Field("bubbleAnswerSprites", &HintDisplayUI::bubbleAnswerSprites, Platform::FieldKind::Picture, "bubble pictures of an unlocked answer, by player")
        .Field("bubbleAnswerLockSprites", &HintDisplayUI::bubbleAnswerLockSprites, Platform::FieldKind::Picture, "bubble pictures of a locked answer, by player")
        .Field("bubbleAnswerTexts", &HintDisplayUI::bubbleAnswerTexts)
        .Field("detailViewer", &HintDisplayUI::detailViewer);
}

}  // namespace Quince

// HintDataItem and ScriptableHintData are plain structs, not components, so they have no line
// here.
TWOROOMS_REGISTER_COMPONENT(Quince::HintDisplayUI, "HintDisplayUI")
TWOROOMS_REGISTER_COMPONENT(Quince::HintUnitUI, "HintUnitUI")
TWOROOMS_REGISTER_COMPONENT(Quince::HintBubble, "HintBubble")
TWOROOMS_REGISTER_COMPONENT(Quince::UnlockedHintHost, "UnlockedHintHost")
