/*
 * Leads a touch to a web page, directly or through a dialog. The direct touch and the dialog's
 * choice 1 both end in Link, which fetches the address, checks it and closes the dialog.
 */
#include "app/links/WebLink.h"

#include "app/localize/Localizer.h"
#include "app/text/ScriptableTextData.h"
#include "app/viewer/Modal.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"

namespace Ember {

void WebLink::DoInit() {
    // Decided once at initialisation; setting modal later does not change the binding.
    if (modal)
        touch.SetTriggerAction(BoundAction::Of(this, &WebLink::OpenModal));
    else
        touch.SetTriggerAction(BoundAction::Of(this, &WebLink::Link));
}

void WebLink::OpenModal() {
    if (!modal) return;
    // Both actions capture this, so the link must outlive their use by the dialog.
    modal->SetChoiceAction(1, [this] { Link(); });
    modal->SetChoiceAction(2, [this] { CloseModal(); });
    modal->DisplayOn();
}

void WebLink::CloseModal() {
    if (modal) modal->DisplayOff();
}

bool WebLink::IsWebAddress(const std::string& url) {
    return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
}

void WebLink::Link() {
    std::string url = GetUrl();
    if (!IsWebAddress(url)) {
        // A table text that is empty or another kind of address opens nothing.
        Platform::Log::Warning("Ember : WebLink [ " + ID + " ] > not a web address, not opened: \"" + url + "\"");
    } else if (Platform::Engine* engine = Platform::Engine::Get()) {
        engine->GetDevice().OpenUrl(url);
    }
    // Also runs after a refused address.
    CloseModal();
}

std::string WebLink::GetUrl() const {
    if (!data) {
        Platform::Log::Error("Ember : WebLink [ " + ID + " ] > data is not set");
        return {};
    }
    return Localizer::DeviceIsJP() ? data->GetTextJP(ID) : data->GetTextEN(ID);
}

}  // namespace Ember
