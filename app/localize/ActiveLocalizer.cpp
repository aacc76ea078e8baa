/*
 * Switches the children jp and en in opposite directions; Localize and the forced views all go
 * through Show.
 */
#include "app/localize/ActiveLocalizer.h"

#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"

namespace Ember {

void ActiveLocalizer::Localize() { Show(LangIsJP()); }

void ActiveLocalizer::Show(bool japanese) {
    Platform::SceneObject* jp = GetObject()->FindChild("jp");
    Platform::SceneObject* en = GetObject()->FindChild("en");
    // A missing child is logged, and the other is still switched.
    if (!jp || !en) Platform::Log::Error("ActiveLocalizer [ " + GetObject()->Path() + " ] needs the children jp and en");
    if (jp) jp->SetActive(japanese);
    if (en) en->SetActive(!japanese);
}

}  // namespace Ember
