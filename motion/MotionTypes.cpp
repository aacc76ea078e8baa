// Content description of the motion records: steps, sequences, their holders and the
// shared config asset.
#include "motion/EaseNames.h"
#include "motion/Motion.h"
#include "motion/MotionSequence.h"
#include "motion/MotionSequenceConfig.h"
#include "motion/MotionSequenceEdit.h"
#include "motion/MotionSequenceTarget.h"
#include "platform/content/TypeBuilder.h"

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

void Motion::Describe(Platform::TypeBuilder<Motion>& type) {
    type.About("One step of a motion sequence: a move, turn, scale or fade of a target, a wait or a callback.")
        .Field("isAppend", &Motion::isAppend, "false: starts together with the step added before it")
        .Field("isGlobal", &Motion::isGlobal, "move and turn in world coordinates, else in the parent's")
        .Field("motionType", &Motion::motionType, "what the step does: Move, Rotate, Scale, Fade, Interval (a wait) or Callback")
        .Field("loopState", &Motion::loopState, "UseLoop: the step repeats `loop` times")
        .Field("rotateType", &Motion::rotateType, "how a Rotate step reads its angles: to them (FastBeyond360, Fast) or added (WorldAxisAdd, LocalAxisAdd)")
        .Field("fadeType", &Motion::fadeType, "what a Fade step fades: GroupAlpha (a group on the target) or MaterialAlpha (its own colour)")
        .Field("isFrom", &Motion::isFrom, "the given value is where the step starts; it ends at the current one")
        .Field("xyz", &Motion::xyz, "position, euler angles in degrees, or scale")
        .Field("zeroOne", &Motion::zeroOne, "alpha of a fade, 0..1")
        .Field("isRelative", &Motion::isRelative, "the given value is added to the current one")
        .Field("delay", &Motion::delay, "seconds before the step starts")
        .Field("duration", &Motion::duration, "seconds")
        .Field("loop", &Motion::loop, "cycles when loopState is UseLoop (-1 endless: once inside a sequence)")
        .Field("callback", &Motion::callback, "run by a Callback step")
        .Field("target", &Motion::target, "the object moved; the holder's base object when empty")
        .Field("easing", &Motion::easing, "the step's easing curve")
        .Field("loopType", &Motion::loopType, "how the step's cycles follow one another")
        .Field("setDefaultValue", &Motion::setDefaultValue, "editing tools")
        .Field("configMode", &Motion::configMode, "editing tools")
        .Field("targetMode", &Motion::targetMode, "editing tools");
}

void MotionSequence::Describe(Platform::TypeBuilder<MotionSequence>& type) {
    type.About("An edited animation: an ordered list of Motion steps, with loops and start and end events.")
        .Field("hideHeader", &MotionSequence::hideHeader, "editing tools")
        .Field("onStartState", &MotionSequence::onStartState, "S: call OnStartEvent when the sequence starts")
        .Field("onCompleteState", &MotionSequence::onCompleteState, "C: call OnCompleteEvent when the sequence ends")
        .Field("loopState", &MotionSequence::loopState, "Loop: the whole sequence repeats `loop` times")
        .Field("loop", &MotionSequence::loop, "cycles of the whole sequence when looping (-1 endless)")
        .Field("loopType", &MotionSequence::loopType, "how the cycles follow one another: R restart, Y yoyo, I incremental")
        .Field("motionLabel", &MotionSequence::motionLabel, "the caption the editing tools show")
        .Field("isTargetMode", &MotionSequence::isTargetMode, "editing tools")
        .Field("OnStartEvent", &MotionSequence::OnStartEvent, "with onStartState S: called when the sequence starts")
        .Field("motions", &MotionSequence::motions, "the steps, in order")
        .Field("OnCompleteEvent", &MotionSequence::OnCompleteEvent, "with onCompleteState C: called when the sequence ends");
}

void MotionSequenceConfig::Describe(Platform::TypeBuilder<MotionSequenceConfig>& type) {
    type.About("Step settings shared by many animations, kept in a data file.")
        .Field("motionSeq", &MotionSequenceConfig::motionSeq, "settings only: an asset names no scene objects");
}

void MotionSequenceEdit::Describe(Platform::TypeBuilder<MotionSequenceEdit>& type) {
    type.About("A motion sequence owned by a component, with an optional shared config of step settings.")
        .Field("motionSeq", &MotionSequenceEdit::motionSeq, "the sequence played").Field("motionSeqConfig", &MotionSequenceEdit::motionSeqConfig, "may be empty");
}

void MotionSequenceTarget::Describe(Platform::TypeBuilder<MotionSequenceTarget>& type) {
    type.About("The motion sequence of a motion player (a button press, a panel's show and hide).")
        .Field("motionSeq", &MotionSequenceTarget::motionSeq, "the sequence played")
        .Field("editMode", &MotionSequenceTarget::editMode, "editing tools")
        .Field("motionSeqConfig", &MotionSequenceTarget::motionSeqConfig, "may be empty");
}

}  // namespace DT
