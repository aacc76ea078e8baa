#pragma once
// A notice that slides in from the right while two rings ripple out behind it, stays
// four seconds and slides out again. The connection-hole and notice gimmicks call
// ShowMessage.
#include <memory>

#include "platform/scene/Component.h"

namespace Platform {
class Group;
class SceneObject;
class Sequence;
template <class T> class TypeBuilder;
}  // namespace Platform

namespace Quince {

// message, ring1 and ring2 each fade through a Group on their object (added when
// missing). The notice always ends where it started: a call while one is showing
// ends the earlier one first.
class InfoMessage : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<InfoMessage>& type);

    static constexpr float kSlide = 200;       // interface units
    static constexpr float kSlideTime = 1.0f;  // seconds, in and out
    static constexpr float kRingTime = 2.0f;
    static constexpr float kRing1Delay = 0.3f;
    static constexpr float kRing2Delay = 0.2f;
    static constexpr float kRingAlpha = 0.3f;
    static constexpr float kStayTime = 4.0f;

    void ShowMessage();
    bool IsShowing() const;

    // Content fields.
    Platform::SceneObject* message = nullptr;
    Platform::SceneObject* ring1 = nullptr;
    Platform::SceneObject* ring2 = nullptr;

    std::shared_ptr<Platform::Sequence> seq;

private:
    void Begin();
    void End();
    static Platform::Group& GroupOf(Platform::SceneObject& object);

    float homeX_ = 0;
};

}  // namespace Quince
