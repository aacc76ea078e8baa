/*
 * Connects the back key to the title's quit dialog. The key handler asks each active TitleQuit in
 * turn and stops at the first that takes the key; ending the program is a separate step, run by
 * the dialog's own choice.
 */
#include "game/title/TitleQuit.h"

#include "app/scene/MonoEx.h"
#include "app/viewer/Modal.h"
#include "platform/content/TypeBuilder.h"
#include "platform/engine/Engine.h"
#include "platform/input/BackKey.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/HitTester.h"

namespace Quince {
namespace {

constexpr int kTitlePriority = 200;  // after the panels, which close first

bool AskToQuit() {
    for (TitleQuit* title : Ember::MonoEx<TitleQuit>::FindAll())
        if (title->IsActiveAndEnabled() && title->Ask()) return true;
    return false;
}

const Platform::BackKeyHandler kAskToQuit(kTitlePriority, AskToQuit);

}  // namespace

// True means the key was taken, even when the dialog stayed closed because touches are held. Only
// a title without a dialog returns false, which lets AskToQuit try the next one.
bool TitleQuit::Ask() {
    if (!quitModal) return false;
    // While a transition holds the touches, the key does nothing.
    if (Platform::HitTester::TouchesOnAt(*quitModal->GetObject())) quitModal->DisplayOn();
    return true;
}

void TitleQuit::Quit() {
    if (Platform::Engine* engine = Platform::Engine::Get()) engine->RequestQuit();
}

void TitleQuit::Describe(Platform::TypeBuilder<TitleQuit>& type) {
    type.Field("quitModal", &TitleQuit::quitModal).Method("Quit", &TitleQuit::Quit);
}

}  // namespace Quince

TWOROOMS_REGISTER_COMPONENT(Quince::TitleQuit, "TitleQuit")
