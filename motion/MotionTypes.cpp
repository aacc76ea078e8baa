// Content description of the motion records: steps, sequences, their holders and the
// shared config asset.
#include "motion/EaseNames.h"
#include "motion/Motion.h"
#include "motion/MotionSequence.h"
#include "motion/MotionSequenceConfig.h"
#include "motion/MotionSequenceEdit.h"
#include "motion/MotionSequenceTarget.h"
#include "platform/content/TypeBuilder.h"

// The words content uses for each enum value. The two LoopState enums differ: a step's loopState
// is switched on with "UseLoop", a whole sequence's with "Loop". Loop kinds differ as well: a
// sequence takes "R", "Y" or "I", while a step takes the full words "Restart", "Yoyo" or
// "Incremental" from EaseNames.h. A new enum value needs its pair here before content can name it.
TWOROOMS_ENUM_NAMES(DT::Motion::MotionType, {"Move", DT::Motion::MotionType::Move},
                    {"Rotate", DT::Motion::MotionType::Rotate}, {"Scale", DT::Motion::MotionType::Scale},
                    {"Fade", DT::Motion::MotionType::Fade}, {"Interval", DT::Motion::MotionType::Interval},
                    {"Callback", DT::Motion::MotionType::Callback})
TWOROOMS_ENUM_NAMES(DT::Motion::RotateType, {"FastBeyond360", DT::Motion::RotateType::FastBeyond360},
                    {"Fast", DT::Motion::RotateType::Fast}, {"WorldAxisAdd", DT::Motion::RotateType::WorldAxisAdd},
                    {"LocalAxisAdd", DT::Motion::RotateType::LocalAxisAdd})
TWOROOMS_ENUM_NAMES(DT::Motion::FadeType, {"GroupAlpha", DT::Motion::FadeType::GroupAlpha},
                    {"MaterialAlpha", DT::Motion::FadeType::MaterialAlpha})
TWOROOMS_ENUM_NAMES(DT::Motion::LoopState, {"Off", DT::Motion::LoopState::Off},
                    {"UseLoop", DT::Motion::LoopState::UseLoop})
TWOROOMS_ENUM_NAMES(DT::MotionSequence::LoopState, {"Off", DT::MotionSequence::LoopState::Off},
                    {"Loop", DT::MotionSequence::LoopState::Loop})
TWOROOMS_ENUM_NAMES(DT::MotionSequence::OnStartState, {"Off", DT::MotionSequence::OnStartState::Off},
                    {"S", DT::MotionSequence::OnStartState::S})
TWOROOMS_ENUM_NAMES(DT::MotionSequence::OnCompleteState, {"Off", DT::MotionSequence::OnCompleteState::Off},
                    {"C", DT::MotionSequence::OnCompleteState::C})
TWOROOMS_ENUM_NAMES(DT::MotionSequence::LoopTypeInitials, {"R", DT::MotionSequence::LoopTypeInitials::R},
                    {"Y", DT::MotionSequence::LoopTypeInitials::Y}, {"I", DT::MotionSequence::LoopTypeInitials::I})

namespace DT {

// The easing and loopType entries depend on the name tables in EaseNames.h, which is why this file
// includes it. A new step setting needs an entry here to be set from content, and a copy in
// SyncData if a shared config is to supply it. The reported_ flag stays out because it only
// records that a problem was already logged.
void Motion::Describe(Platform::TypeBuilder<Motion>& type) {
    type.Field("isAppend", &Motion::isAppend, "false: starts together with the step added before it")
        .Field("isGlobal", &Motion::isGlobal, "move and turn in world coordinates, else in the parent's")
        .Field("motionType", &Motion::motionType)
        .Field("loopState", &Motion::loopState)
        .Field("rotateType", &Motion::rotateType)
        .Field("fadeType", &Motion::fadeType)
        .Field("isFrom", &Motion::isFrom, "the given value is where the step starts; it ends at the current one")
        .Field("xyz", &Motion::xyz, "position, euler angles in degrees, or scale")
        .Field("zeroOne", &Motion::zeroOne, "alpha of a fade, 0..1")
        .Field("isRelative", &Motion::isRelative, "the given value is added to the current one")
        .Field("delay", &Motion::delay, "seconds before the step starts")
        .Field("duration", &Motion::duration, "seconds")
        .Field("loop", &Motion::loop, "cycles when loopState is UseLoop (-1 endless: once inside a sequence)")
        .Field("callback", &Motion::callback, "run by a Callback step")
        .Field("target", &Motion::target)
        .Field("easing", &Motion::easing)
        .Field("loopType", &Motion::loopType)
        .Field("setDefaultValue", &Motion::setDefaultValue)
        .Field("configMode", &Motion::configMode)
        .Field("targetMode", &Motion::targetMode);
}

// The entries of motions are steps, each described by Motion::Describe. The loop here is separate
// from each step's own: a step set to 2 cycles in a sequence set to 3 runs 2 x 3 = 6 cycles in
// all. List order matters, since steps are built in that order and isAppend refers to the step
// before.
void MotionSequence::Describe(Platform::TypeBuilder<MotionSequence>& type) {
    type.Field("hideHeader", &MotionSequence::hideHeader, "editing tools")
        .Field("onStartState", &MotionSequence::onStartState)
        .Field("onCompleteState", &MotionSequence::onCompleteState)
        .Field("loopState", &MotionSequence::loopState)
        .Field("loop", &MotionSequence::loop, "cycles of the whole sequence when looping (-1 endless)")
        .Field("loopType", &MotionSequence::loopType)
        .Field("motionLabel", &MotionSequence::motionLabel)
        .Field("isTargetMode", &MotionSequence::isTargetMode, "editing tools")
        .Field("OnStartEvent", &MotionSequence::OnStartEvent)
        .Field("motions", &MotionSequence::motions)
        .Field("OnCompleteEvent", &MotionSequence::OnCompleteEvent);
}

// The asset reuses the full sequence description, so target and callback are keys here too, but
// SyncData does not pass them on. ApplyTo fits the holder's list to this one: with 3 steps here, a
// holder with 5 loses its last 2, and a holder with 1 gains 2 that have no target yet.
void MotionSequenceConfig::Describe(Platform::TypeBuilder<MotionSequenceConfig>& type) {
    type.Field("motionSeq", &MotionSequenceConfig::motionSeq, "settings only: an asset names no scene objects");
}

// When a config is set, step settings written under motionSeq are replaced at every build; only
// the targets, callbacks and editing switches of those steps last. The config is held as shared
// and const, so a build changes the holder's own steps and leaves the asset as it was for other
// holders.
void MotionSequenceEdit::Describe(Platform::TypeBuilder<MotionSequenceEdit>& type) {
    type.Field("motionSeq", &MotionSequenceEdit::motionSeq).Field("motionSeqConfig", &MotionSequenceEdit::motionSeqConfig, "may be empty");
}

// Shares the keys motionSeq and motionSeqConfig with MotionSequenceEdit, and the config overrides
// step settings in the same way. Targets matter more here: this holder offers only
// SetTargetsToNull, which fills gaps, so a target named in content is kept.
void MotionSequenceTarget::Describe(Platform::TypeBuilder<MotionSequenceTarget>& type) {
    type.Field("motionSeq", &MotionSequenceTarget::motionSeq)
        .Field("editMode", &MotionSequenceTarget::editMode, "editing tools")
        .Field("motionSeqConfig", &MotionSequenceTarget::motionSeqConfig, "may be empty");
}

}  // namespace DT
