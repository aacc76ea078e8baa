// Content registration of the opening, ending and clear scenes' initialisers, their
// layouts and the play time counter.
#include "app/links/Review.h"
#include "app/touch/ETButton.h"
#include "app/viewer/Modal.h"
#include "game/story/ClearSceneInit.h"
#include "game/story/ClearSceneResizer.h"
#include "game/story/EndingMovieSceneInit.h"
#include "game/story/MovieSceneResizer.h"
#include "game/story/PlayTimeCounter.h"
#include "game/story/TitleMovieSceneInit.h"
#include "game/talk/EndingTalkWindow.h"
#include "game/talk/TitleTalkWindow.h"
#include "platform/content/TypeBuilder.h"
#include "platform/ui/Graphic.h"

namespace Quince {

// Inherit adds what BaseSceneInit registers to the fields named here. StartTalk is private and has
// no entry; code starts the talk once the entering transition has ended.
void TitleMovieSceneInit::Describe(Platform::TypeBuilder<TitleMovieSceneInit>& type) {
    type.Inherit<Ember::BaseSceneInit>()
        .Field("skipBtn", &TitleMovieSceneInit::skipBtn)
        .Field("skipModal", &TitleMovieSceneInit::skipModal)
        .Field("titleTalkWindow", &TitleMovieSceneInit::titleTalkWindow)
        .Field("resizer", &TitleMovieSceneInit::resizer)
        .Method("GotoGameScene", &TitleMovieSceneInit::GotoGameScene);
}

// The strings must stay in step with the content that names them, including their spelling: the
// talk box is "talkbox" here but "talkBox" in MovieSceneResizer. theEndTxts is a list, unlike the
// single references around it. The four sequences and the leaving flag are run-time state and are
// not registered.
void EndingMovieSceneInit::Describe(Platform::TypeBuilder<EndingMovieSceneInit>& type) {
    type.Inherit<Ember::BaseSceneInit>()
        .Field("fadeWhite", &EndingMovieSceneInit::fadeWhite)
        .Field("texts", &EndingMovieSceneInit::texts)
        .Field("congrats", &EndingMovieSceneInit::congrats)
        .Field("congrats2", &EndingMovieSceneInit::congrats2)
        .Field("player1", &EndingMovieSceneInit::player1)
        .Field("player2", &EndingMovieSceneInit::player2)
        .Field("bg", &EndingMovieSceneInit::bg)
        .Field("skipBtn", &EndingMovieSceneInit::skipBtn)
        .Field("talkbox", &EndingMovieSceneInit::talkbox)
        .Field("fanfareAudio", &EndingMovieSceneInit::fanfareAudio)
        .Field("particle", &EndingMovieSceneInit::particle, "switched on once the banner has landed")
        .Field("endingTalkWindow", &EndingMovieSceneInit::endingTalkWindow)
        .Field("theEndTxts", &EndingMovieSceneInit::theEndTxts)
        .Field("skipModal", &EndingMovieSceneInit::skipModal)
        .Field("resizer", &EndingMovieSceneInit::resizer)
        .Method("PlayMovie2", &EndingMovieSceneInit::PlayMovie2)
        .Method("GotoClearScene", &EndingMovieSceneInit::GotoClearScene);
}

// DoInit copes with any of these four fields being unset: a missing resizer, home dialog or review
// button is skipped silently, while a missing review is also logged.
void ClearSceneInit::Describe(Platform::TypeBuilder<ClearSceneInit>& type) {
    type.Inherit<Ember::BaseSceneInit>()
        .Field("reviewBtn", &ClearSceneInit::reviewBtn)
        .Field("homeModal", &ClearSceneInit::homeModal)
        .Field("review", &ClearSceneInit::review)
        .Field("resizer", &ClearSceneInit::resizer)
        .Method("GotoTitleScene", &ClearSceneInit::GotoTitleScene);
}

// Content supplies just the two objects to move. The distances, 100 down and 150 up, are constants
// in the header, so changing them takes a rebuild and not a content edit.
void MovieSceneResizer::Describe(Platform::TypeBuilder<MovieSceneResizer>& type) {
    type.Field("talkBox", &MovieSceneResizer::talkBox).Field("skipBtn", &MovieSceneResizer::skipBtn);
}

// As with MovieSceneResizer, the objects come from content and the tall-screen places are header
// constants. Those are named kButtons, kText1 and kText2, matching the three fields.
void ClearSceneResizer::Describe(Platform::TypeBuilder<ClearSceneResizer>& type) {
    type.Field("buttons", &ClearSceneResizer::buttons)
        .Field("text1", &ClearSceneResizer::text1)
        .Field("text2", &ClearSceneResizer::text2);
}

// Empty because nothing here is set from content: the slot is read in Awake and the write interval
// is a constant. The component is still registered below, so it can be placed in the game scene by
// name.
void PlayTimeCounter::Describe(Platform::TypeBuilder<PlayTimeCounter>&) {}

}  // namespace Quince

// A new scene initialiser or layout of this folder needs both a Describe above and a line here.
// The quoted name is a separate string, so renaming the class alone leaves the registered name as
// it was.
TWOROOMS_REGISTER_COMPONENT(Quince::TitleMovieSceneInit, "TitleMovieSceneInit")
TWOROOMS_REGISTER_COMPONENT(Quince::EndingMovieSceneInit, "EndingMovieSceneInit")
TWOROOMS_REGISTER_COMPONENT(Quince::ClearSceneInit, "ClearSceneInit")
TWOROOMS_REGISTER_COMPONENT(Quince::MovieSceneResizer, "MovieSceneResizer")
TWOROOMS_REGISTER_COMPONENT(Quince::ClearSceneResizer, "ClearSceneResizer")
TWOROOMS_REGISTER_COMPONENT(Quince::PlayTimeCounter, "PlayTimeCounter")
