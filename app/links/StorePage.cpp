/*
 * Builds the app's store page address from the content's store record and app data, in the device
 * language. AddressOf checks its inputs and then leaves the joining to Address.
 */
#include "app/links/StorePage.h"

#include "app/localize/Localizer.h"
#include "app/scene/ScriptableAppData.h"
#include "platform/content/TypeBuilder.h"
#include "platform/log/Log.h"

namespace Ember {

void StorePage::Describe(Platform::TypeBuilder<StorePage>& type) {
    type.Field("host", &StorePage::host, "\"https://...\" without a trailing slash").Field("packagePrefix", &StorePage::packagePrefix, "put before the app's store id");
}

std::string StorePage::Address(const std::string& host, const std::string& packagePrefix, const std::string& appID,
                               bool japanese) {
    // Parts are joined as they stand, with no separator added: prefix "a.b." and id "game" in
    // English end in "?id=a.b.game&hl=en", so the prefix must bring its own final dot.
    return host + kDetailsPath + "?id=" + packagePrefix + appID + (japanese ? "&hl=jp" : "&hl=en");
}

std::string StorePage::AddressOf(const StorePage* page, const ScriptableAppData* appData, const char* caller) {
    if (!page || !appData) {
        Platform::Log::Error(std::string("Ember : ") + caller + " > storePage or appData is not set");
        return {};
    }
    // Without this check the address would carry the bare prefix as its id. Both failures log the
    // caller's name and return an empty string, which callers can test for.
    if (appData->GetAppID().empty()) {
        Platform::Log::Error(std::string("Ember : ") + caller + " > the app has no store id (androidAppID)");
        return {};
    }
    return Address(page->host, page->packagePrefix, appData->GetAppID(), Localizer::DeviceIsJP());
}

}  // namespace Ember
