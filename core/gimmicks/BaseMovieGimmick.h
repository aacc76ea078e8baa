#pragma once
// Base of every animated sequence of a room (MV__<name>): StartPlayMovie asks the
// lock, runs the pre effects, blocks the room's touches while it plays (with pause)
// and, once the sequence has ended, unblocks them and runs the post effects.
// Triggered by locks, post effects, DoGimmick and the game's gimmicks; subclasses
// say what plays in PlayMovie.
#include "app/Action.h"
#include "core/gimmicks/BaseGimmick.h"

namespace EG {

class BaseMovieGimmick : public BaseGimmick {
public:
    static void Describe(Platform::TypeBuilder<BaseMovieGimmick>& type);

    PrefixType GetPrefixType() const override { return PrefixType::MV__; }
    // Plays with the current pause and hideViewUI.
    void DoGimmick() override { StartPlayMovie(pause, hideViewUI, {}); }
    // Plays the sequence; must call complete exactly once, when it has ended.
    virtual void PlayMovie(Ember::Action complete) = 0;

    // completeAction (may be empty) runs first when the movie ends, then the unblocking
    // and post effects, then PostCompleteMovie.
    void StartPlayMovie(bool pause, bool hideViewUI, Ember::Action completeAction);
    void SetPostCompleteMovieAction(Ember::Action f) { PostCompleteMovie = std::move(f); }

    // With playOnAwake the movie starts when its object first becomes active, without blocking.
    void Awake() override;

    // Content fields.
    Ember::Action PostCompleteMovie;
    bool playOnAwake = false;
    bool pause = true;
    bool hideViewUI = true;
    bool showOnStart = false;
    bool hideOnEnd = false;

private:
    void CompleteMovie();
};

}  // namespace EG
