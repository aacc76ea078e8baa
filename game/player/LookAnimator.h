#pragma once
// The animation player of one look of a character: plays the state "Refuse" (a quick
// head shake) and runs the boolean "isWalking" (a bob while true). PlayerAnimation
// drives one per look; states and parameters it does not know are logged once.
#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace Platform {
class Sequence;
template <class T> class TypeBuilder;
}  // namespace Platform

namespace Quince {

class LookAnimator : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<LookAnimator>& type);

    static constexpr const char* kRefuse = "Refuse";
    static constexpr const char* kIsWalking = "isWalking";

    void Awake() override;

    // Plays the state from its start.
    void Play(const std::string& state);
    void SetBool(const std::string& parameter, bool value);
    bool GetBool(const std::string& parameter) const;
    // A state is playing (the walking bob is not a state).
    bool IsPlaying() const;

    // Content fields.
    float shakeAngle = 8;     // degrees to each side
    float shakeTime = 0.6f;   // seconds for the whole shake
    float bobHeight = 10;     // interface units
    float bobTime = 0.18f;    // seconds up (and as long down)

private:
    void PlayRefuse();
    void StartWalking();
    void StopWalking();
    void LogUnknown(const std::string& what);

    Platform::Vec3 restPosition_;
    Platform::Vec3 restEuler_;
    bool walking_ = false;
    bool loggedUnknown_ = false;
    std::shared_ptr<Platform::Sequence> stateSeq_;
    std::shared_ptr<Platform::Sequence> walkSeq_;
};

}  // namespace Quince
