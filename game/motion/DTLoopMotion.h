#pragma once
// A motion that plays round and round while its object is shown, such as a running
// fan's blades: it starts whenever the object becomes active and stops where it is
// when the object goes inactive. Steps without a target move the object itself.
#include <memory>

#include "motion/MotionSequence.h"
#include "platform/scene/Component.h"

namespace Platform {
class Sequence;
template <class T> class TypeBuilder;
}  // namespace Platform

namespace Quince {

class DTLoopMotion : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<DTLoopMotion>& type);

    void OnEnable() override;
    void OnDisable() override;

    DT::MotionSequence motion{"Loop Motion"};  // content: one turn of the loop

private:
    std::shared_ptr<Platform::Sequence> seq;
};

}  // namespace Quince
