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

// Each quoted name is the key content uses and is given apart from the member pointer: a member
// can be renamed freely, but a changed key no longer matches content already written with the old
// one.
void TalkDataItem::Describe(Platform::TypeBuilder<TalkDataItem>& type) {
    type.Field("actor", &TalkDataItem::actor).Field("textJP", &TalkDataItem::textJP).Field("textEN", &TalkDataItem::textEN);
}

void ScriptableTalkData::Describe(Platform::TypeBuilder<ScriptableTalkData>& type) {
    type.Field("items", &ScriptableTalkData::items);
}

// UpdateTalk is listed beside the data fields so that content can refer to the call by name, just
// as it refers to a field.
void BaseTalkWindow::Describe(Platform::TypeBuilder<BaseTalkWindow>& type) {
    type.Field("nameData", &BaseTalkWindow::nameData).Field("talkData", &BaseTalkWindow::talkData).Method("UpdateTalk", &BaseTalkWindow::UpdateTalk);
}

// Inherit brings in nameData, talkData and UpdateTalk, so they are not repeated here. TouchNextBtn
// is virtual, so a call through this base member pointer still runs TitleTalkWindow's override
// when the object is a title window.
void TalkBoxWindow::Describe(Platform::TypeBuilder<TalkBoxWindow>& type) {
    type.Inherit<BaseTalkWindow>()
        .Field("talkBox", &TalkBoxWindow::talkBox)
        .Field("nameBox", &TalkBoxWindow::nameBox)
        .Field("messageTxt", &TalkBoxWindow::messageTxt)
        .Field("nameTxt", &TalkBoxWindow::nameTxt)
        .Field("actorIcon", &TalkBoxWindow::actorIcon)
        .Field("actorIcons", &TalkBoxWindow::actorIcons, Platform::FieldKind::Picture, "the icon picture of each actor")
        .Field("nextBtn", &TalkBoxWindow::nextBtn)
        .Field("hideMotion", &TalkBoxWindow::hideMotion)
        .Field("showMotion", &TalkBoxWindow::showMotion)
        .Method("TouchNextBtn", &TalkBoxWindow::TouchNextBtn);
}

// Only what content sets is listed. The music sequence is left out because it is private state of
// the running window.
void TitleTalkWindow::Describe(Platform::TypeBuilder<TitleTalkWindow>& type) {
    type.Inherit<TalkBoxWindow>()
        .Field("bgImages", &TitleTalkWindow::bgImages)
        .Field("bgBlack", &TitleTalkWindow::bgBlack, "a black cover, faded by its colour's alpha")
        .Field("blackAudio", &TitleTalkWindow::blackAudio)
        .Field("openingAudio", &TitleTalkWindow::openingAudio);
}

void EndingTalkWindow::Describe(Platform::TypeBuilder<EndingTalkWindow>& type) {
    type.Inherit<TalkBoxWindow>().Field("player2", &EndingTalkWindow::player2);
}

}  // namespace Quince

// These lines stand outside the namespace, so the types are fully qualified while the content
// names carry no prefix. TalkBoxWindow has no line among them; its fields reach content through
// the Inherit calls of the two windows built on it.
TWOROOMS_REGISTER_COMPONENT(Quince::BaseTalkWindow, "BaseTalkWindow")
TWOROOMS_REGISTER_COMPONENT(Quince::TitleTalkWindow, "TitleTalkWindow")
TWOROOMS_REGISTER_COMPONENT(Quince::EndingTalkWindow, "EndingTalkWindow")
