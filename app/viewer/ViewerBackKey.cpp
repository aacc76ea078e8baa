// The back key closes the open panel on top: a dialog is answered with its cancel
// choice (2), any other panel is closed. Panels whose touches are blocked (a
// transition is playing) keep the press from going further.
#include "app/AppRegistration.h"
#include "app/scene/MonoEx.h"
#include "app/viewer/TouchChoiceUI.h"
#include "app/viewer/Viewer.h"
#include "platform/input/BackKey.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HitTester.h"

namespace Ember {
namespace {

constexpr int kPanelPriority = 100;
constexpr int kCancelChoice = 2;

bool TouchesBlocked(const Platform::SceneObject& object) {
    for (const Platform::SceneObject* o = &object; o; o = o->Parent()) {
        if (!o->GetComponent<Platform::Canvas>()) continue;
        auto* tester = o->GetComponent<Platform::HitTester>();
        return !tester || !tester->IsOn();
    }
    return false;
}

bool CloseTopPanel() {
    Viewer* top = nullptr;
    for (Viewer* viewer : MonoEx<Viewer>::FindAll())
        if (viewer->IsOn()) top = viewer;  // the last found is drawn over the others
    if (!top) return false;
    if (TouchesBlocked(*top->GetObject())) return true;
    auto* choices = top->GetComponent<TouchChoiceUI>();
    if (choices && choices->HasChoiceAction(kCancelChoice)) {
        choices->Choose(kCancelChoice);
    } else {
        top->DisplayOff();
    }
    return true;
}

}  // namespace

void RegisterViewerBackKey() { Platform::BackKey::AddHandler(kPanelPriority, CloseTopPanel); }

}  // namespace Ember
