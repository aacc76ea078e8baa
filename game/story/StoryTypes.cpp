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

void TitleMovieSceneInit::Describe(Platform::TypeBuilder<TitleMovieSceneInit>& type) {
    type.About("Starts the opening scene: the talk starts when the scene's transition has entered.")
        .Inherit<Ember::BaseSceneInit>()
        .Field("skipBtn", &TitleMovieSceneInit::skipBtn, "the button that skips the opening")
        .Field("skipModal", &TitleMovieSceneInit::skipModal, "the window that asks before skipping")
        .Field("titleTalkWindow", &TitleMovieSceneInit::titleTalkWindow, "the opening conversation")
        .Field("resizer", &TitleMovieSceneInit::resizer, "fits the movie to the display")
        .Method("GotoGameScene", &TitleMovieSceneInit::GotoGameScene);
}

void EndingMovieSceneInit::Describe(Platform::TypeBuilder<EndingMovieSceneInit>& type) {
    type.About("Starts the ending scene: the ending talk, the congratulations and the closing texts.")
        .Inherit<Ember::BaseSceneInit>()
        .Field("fadeWhite", &EndingMovieSceneInit::fadeWhite, "the white cover faded in at the end")
        .Field("texts", &EndingMovieSceneInit::texts, "the closing texts")
        .Field("congrats", &EndingMovieSceneInit::congrats, "the first congratulation line")
        .Field("congrats2", &EndingMovieSceneInit::congrats2, "the second congratulation line")
        .Field("player1", &EndingMovieSceneInit::player1, "the first character")
        .Field("player2", &EndingMovieSceneInit::player2, "the second character")
        .Field("bg", &EndingMovieSceneInit::bg, "the background")
        .Field("skipBtn", &EndingMovieSceneInit::skipBtn, "the button that skips the ending")
        .Field("talkbox", &EndingMovieSceneInit::talkbox, "the talk box of the ending conversation")
        .Field("fanfareAudio", &EndingMovieSceneInit::fanfareAudio, "played with the congratulation")
        .Field("particle", &EndingMovieSceneInit::particle, "switched on once the banner has landed")
        .Field("endingTalkWindow", &EndingMovieSceneInit::endingTalkWindow, "the ending conversation")
        .Field("theEndTxts", &EndingMovieSceneInit::theEndTxts, "the letters of the closing line, shown one after another")
        .Field("skipModal", &EndingMovieSceneInit::skipModal, "the window that asks before skipping")
        .Field("resizer", &EndingMovieSceneInit::resizer, "fits the movie to the display")
        .Method("PlayMovie2", &EndingMovieSceneInit::PlayMovie2)
        .Method("GotoClearScene", &EndingMovieSceneInit::GotoClearScene);
}

void ClearSceneInit::Describe(Platform::TypeBuilder<ClearSceneInit>& type) {
    type.About("Starts the closing screen: marks the slot as cleared, offers the review and the way back to the title.")
        .Inherit<Ember::BaseSceneInit>()
        .Field("reviewBtn", &ClearSceneInit::reviewBtn, "the button that asks for a review")
        .Field("homeModal", &ClearSceneInit::homeModal, "the window that asks before going back to the title")
        .Field("review", &ClearSceneInit::review, "the review request")
        .Field("resizer", &ClearSceneInit::resizer, "fits the screen to the display")
        .Method("GotoTitleScene", &ClearSceneInit::GotoTitleScene);
}

void MovieSceneResizer::Describe(Platform::TypeBuilder<MovieSceneResizer>& type) {
    type.About("Places the talk box and the skip button of the opening and ending for tall screens.")
        .Field("talkBox", &MovieSceneResizer::talkBox, "the talk box, placed for the display").Field("skipBtn", &MovieSceneResizer::skipBtn, "the skip button, placed for the display");
}

void ClearSceneResizer::Describe(Platform::TypeBuilder<ClearSceneResizer>& type) {
    type.About("Places the clear scene's buttons and texts for tall screens.")
        .Field("buttons", &ClearSceneResizer::buttons, "the buttons, placed for the display")
        .Field("text1", &ClearSceneResizer::text1, "the first line, placed for the display")
        .Field("text2", &ClearSceneResizer::text2, "the second line, placed for the display");
}

void PlayTimeCounter::Describe(Platform::TypeBuilder<PlayTimeCounter>& type) { type.About("Counts the play time of the running game into its slot's player data."); }

}  // namespace Quince
