#pragma once
// The game's view screen, on the object of ViewMain: left and right moves slide the
// room sideways while the character figure plays its walking motion; forward and back
// moves cut, and the figure stands only in the room's main views. The view store
// calls it on every move.
#include <memory>

#include "core/views/BaseViewScreenUI.h"
#include "motion/MotionSequence.h"

namespace Platform {
class SceneObject;
class Sequence;
template <class T> class TypeBuilder;
}  // namespace Platform

namespace Quince {

class ExViewScreenUI : public EG::BaseViewScreenUI {
public:
    static void Describe(Platform::TypeBuilder<ExViewScreenUI>& type);

    // Only iniUnit is active; the figure stands when it has no back neighbour.
    void ShowInitView(const std::vector<EG::ViewUnit*>& allUnit, EG::ViewUnit* iniUnit) override;
    // Brings a running slide to its end first, then cuts (F, B) or slides (L, R).
    void MoveView(EG::ViewUnit* nowUnit, EG::ViewUnit* preUnit, EG::ViewMoveType moveType) override;

    float viewWidth = 1024;     // distance of a sideways slide, in interface units
    float moveDuration = 0.5f;  // seconds
    Platform::SceneObject* player = nullptr;  // the character figure over the main views
    DT::MotionSequence playerLeftMove{"Player Move Left"};
    DT::MotionSequence playerRightMove{"Player Move Right"};

    // The running slide and figure motion; null or ended when none runs.
    std::shared_ptr<Platform::Sequence> seq;
    std::shared_ptr<Platform::Sequence> playerSeq;

private:
    // preUnit leaves towards x = widthValue while nowUnit comes in from -widthValue.
    void MoveLR(EG::ViewUnit* nowUnit, EG::ViewUnit* preUnit, float widthValue);
    void PlayPlayerMotion(const DT::MotionSequence& motion);
    void ShowPlayer(bool show);
    void Cut(EG::ViewUnit* nowUnit, EG::ViewUnit* preUnit);
};

}  // namespace Quince
