#pragma once
// One view of the room (object named V__<id>): its left, right and back
// neighbours, the step sound played on arriving, and the events of entering and
// leaving. Gimmicks may replace a neighbour at run time (not saved).
#include <string>

#include "app/audio/AudioID.h"
#include "core/main/BaseUnit.h"
#include "core/views/ViewID.h"
#include "platform/content/Event.h"

namespace EG {

class ViewUnit : public BaseUnit {
public:
    static void Describe(Platform::TypeBuilder<ViewUnit>& type);

    PrefixType GetPrefixType() const override { return PrefixType::V__; }
    void Sync() override {}

    std::string GetViewIDL() { return Bound(leftView).GetID(); }
    std::string GetViewIDR() { return Bound(rightView).GetID(); }
    std::string GetViewIDB() { return Bound(backView).GetID(); }
    bool HasViewIDL() { return Bound(leftView).DefinedID(); }
    bool HasViewIDR() { return Bound(rightView).DefinedID(); }
    bool HasViewIDB() { return Bound(backView).DefinedID(); }

    const ViewID& GetLeftView() const { return leftView; }
    const ViewID& GetRightView() const { return rightView; }
    const ViewID& GetBackView() const { return backView; }
    void SetLeftView(ViewID viewID) { leftView = std::move(viewID); }
    void SetRightView(ViewID viewID) { rightView = std::move(viewID); }
    void SetBackView(ViewID viewID) { backView = std::move(viewID); }

    // Plays stepAudio through the scene's sound player when the unit has one.
    void PlayStepAudio();
    void EnvokeOnEnterEvent() const { OnEnter.Invoke(); }
    void EnvokeOnLeaveEvent() const { OnLeave.Invoke(); }

    // Content fields.
    ViewID leftView = ViewID::CreateNullable();
    ViewID rightView = ViewID::CreateNullable();
    ViewID backView = ViewID::CreateNullable();
    Ember::AudioID stepAudio;
    Platform::Event OnEnter;
    Platform::Event OnLeave;

private:
    ViewID& Bound(ViewID& id);
};

}  // namespace EG
