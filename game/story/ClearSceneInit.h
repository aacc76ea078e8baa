#pragma once
// The initialiser of "ClearScene", the closing screen: marks the played slot as
// cleared, and offers a way back to the title through the home dialog.
#include "app/scene/BaseSceneInit.h"

namespace Ember {
class ETButton;
class Modal;
}  // namespace Ember

namespace Quince {

class ClearSceneResizer;

class ClearSceneInit : public Ember::BaseSceneInit {
public:
    static void Describe(Platform::TypeBuilder<ClearSceneInit>& type);
    static constexpr const char* kTitleScene = "TitleScene";

    // Leaves backwards for the title, once.
    void GotoTitleScene();

    Ember::ETButton* reviewBtn = nullptr;
    Ember::Modal* homeModal = nullptr;
    ClearSceneResizer* resizer = nullptr;

protected:
    void DoInit() override;

private:
    bool leaving_ = false;
};

}  // namespace Quince
