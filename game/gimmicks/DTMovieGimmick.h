#pragma once
// A gimmick movie played from an edited motion sequence (labelled "Movie"), once or
// in an endless loop; steps without a target move the gimmick's own object.
#include <memory>

#include "core/gimmicks/BaseMovieGimmick.h"
#include "motion/MotionSequenceEdit.h"

namespace Platform {
class Sequence;
}

namespace Quince {

class DTMovieGimmick : public EG::BaseMovieGimmick {
public:
    static void Describe(Platform::TypeBuilder<DTMovieGimmick>& type);

    // A looping movie never ends, so it never runs then.
    void PlayMovie(Ember::Action then) override;

    // Content fields.
    DT::MotionSequenceEdit movie{"Movie"};
    bool loop = false;

    std::shared_ptr<Platform::Sequence> seq;
};

}  // namespace Quince
