// Content registration of the talk data and the talk windows.
#include "app/touch/BaseTouch.h"
#include "game/talk/EndingTalkWindow.h"
#include "game/talk/ScriptableTalkData.h"
#include "game/talk/TitleTalkWindow.h"
#include "platform/content/TypeBuilder.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Quince {

void TalkDataItem::Describe(Platform::TypeBuilder<TalkDataItem>& type) {
    type.About("One line of a talk: who says it, in Japanese and in English.")
        .Field("actor", &TalkDataItem::actor, "who speaks the line").Field("textJP", &TalkDataItem::textJP, "the line in Japanese").Field("textEN", &TalkDataItem::textEN, "the line in English");
}

void ScriptableTalkData::Describe(Platform::TypeBuilder<ScriptableTalkData>& type) {
    type.About("The lines of one talk (a data file).")
        .Field("items", &ScriptableTalkData::items, "the lines of the conversation");
}

void BaseTalkWindow::Describe(Platform::TypeBuilder<BaseTalkWindow>& type) {
    type.Field("nameData", &BaseTalkWindow::nameData, "text table of the speakers' names").Field("talkData", &BaseTalkWindow::talkData, "the conversation played").Method("UpdateTalk", &BaseTalkWindow::UpdateTalk);
}

void TalkBoxWindow::Describe(Platform::TypeBuilder<TalkBoxWindow>& type) {
    type.Inherit<BaseTalkWindow>()
        .Field("talkBox", &TalkBoxWindow::talkBox, "the box of the line")
        .Field("nameBox", &TalkBoxWindow::nameBox, "the box of the speaker's name")
        .Field("messageTxt", &TalkBoxWindow::messageTxt, "the text element of the line")
        .Field("nameTxt", &TalkBoxWindow::nameTxt, "the text element of the speaker's name")
        .Field("actorIcon", &TalkBoxWindow::actorIcon, "the speaker's picture")
        .Field("actorIcons", &TalkBoxWindow::actorIcons, Platform::FieldKind::Picture, "the icon picture of each actor")
        .Field("nextBtn", &TalkBoxWindow::nextBtn, "the tap that brings the next line")
        .Field("hideMotion", &TalkBoxWindow::hideMotion, "played when the box hides")
        .Field("showMotion", &TalkBoxWindow::showMotion, "played when the box shows")
        .Method("TouchNextBtn", &TalkBoxWindow::TouchNextBtn);
}

void TitleTalkWindow::Describe(Platform::TypeBuilder<TitleTalkWindow>& type) {
    type.About("The opening talk: the talk box over the opening's backgrounds, with its music.")
        .Inherit<TalkBoxWindow>()
        .Field("bgImages", &TitleTalkWindow::bgImages, "the backgrounds shown during the opening")
        .Field("bgBlack", &TitleTalkWindow::bgBlack, "a black cover, faded by its colour's alpha")
        .Field("blackAudio", &TitleTalkWindow::blackAudio, "played when the screen turns black")
        .Field("openingAudio", &TitleTalkWindow::openingAudio, "the opening's music");
}

void EndingTalkWindow::Describe(Platform::TypeBuilder<EndingTalkWindow>& type) {
    type.About("The ending talk: the talk box over the ending picture.")
        .Inherit<TalkBoxWindow>().Field("player2", &EndingTalkWindow::player2, "the second character, shown when she speaks");
}

}  // namespace Quince
