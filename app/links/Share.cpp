/*
 * Puts together the app's name and its tagged store link for the share sheet; Link stops when
 * there is no link.
 */
#include "app/links/Share.h"

#include "app/links/StorePage.h"
#include "app/scene/ScriptableAppData.h"
#include "platform/share/ShareSheet.h"

namespace Ember {

void Share::Init() { shareBtn.SetTriggerAction(BoundAction::Of(this, &Share::Link)); }

std::string Share::ShareText() const { return (appData ? appData->GetAppName(nullptr) : std::string()) + " "; }

std::string Share::ShareLink() const {
    std::string address = StorePage::AddressOf(storePage.get(), appData.get(), "Share");
    // The tag is left off an empty address, because Link recognises failure by an empty string.
    return address.empty() ? std::string() : address + kTag;
}

void Share::Link() {
    std::string link = ShareLink();
    if (link.empty()) return;
    Platform::ShareSheet::Open(ShareText(), link);
}

}  // namespace Ember
