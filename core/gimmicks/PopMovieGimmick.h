#pragma once
// The plain movie of the core, for rooms without a movie of their own: its object
// (or `target`) grows from nothing to full size over `duration` seconds, stays for
// `holdTime` seconds, and the movie ends.
#include "core/gimmicks/BaseMovieGimmick.h"

namespace EG {

class PopMovieGimmick : public BaseMovieGimmick {
public:
    static void Describe(Platform::TypeBuilder<PopMovieGimmick>& type);

    void PlayMovie(Ember::Action complete) override;

    // Content fields.
    Platform::SceneObject* target = nullptr;  // the own object when empty
    float duration = 0.4f;
    float holdTime = 1.0f;
};

}  // namespace EG
