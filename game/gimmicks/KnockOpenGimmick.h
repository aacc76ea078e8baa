#pragma once
// Opens on the third knock: each touch of its button knocks (sound and line), the
// third in a row without leaving the view swaps the object open. A sync of the view
// starts the count again.
#include <memory>

#include "app/audio/AudioID.h"
#include "core/gimmicks/BaseExtraGimmick.h"

namespace EG {
class ButtonGimmick;
class SwapGimmick;
}  // namespace EG

namespace Quince {

class KnockOpenGimmick : public EG::BaseExtraGimmick {
public:
    static void Describe(Platform::TypeBuilder<KnockOpenGimmick>& type);

    static constexpr int kOpenKnock = 3;

    void TouchKnockObject();
    void Sync() override { knockCount = 0; }
    int KnockCount() const { return knockCount; }

    // Content fields (each message may be left out).
    EG::ButtonGimmick* knockObjectBtn = nullptr;
    EG::SwapGimmick* swapGimmick = nullptr;
    Ember::AudioID knockAudioID;
    std::shared_ptr<const Ember::ScriptableTextData> knockMessage;
    std::shared_ptr<const Ember::ScriptableTextData> openMessage;

protected:
    void DoInit() override;

private:
    int knockCount = 0;
};

}  // namespace Quince
