#pragma once
// Where the app's page in the phone store is (a data asset): the store's host and
// the maker's package prefix. Review and Share build the page's address from it and
// the app's store id, in the device language.
#include <string>

namespace Platform {
template <class T> class TypeBuilder;
}

namespace Ember {

struct ScriptableAppData;

struct StorePage {
    static void Describe(Platform::TypeBuilder<StorePage>& type);

    static constexpr const char* kDetailsPath = "/store/apps/details";

    // host + "/store/apps/details?id=" + packagePrefix + appID + "&hl=jp" (Japanese)
    // or "&hl=en" (any other language).
    static std::string Address(const std::string& host, const std::string& packagePrefix, const std::string& appID,
                               bool japanese);
    // The address of appData's app by the device language; empty (logged) without the
    // settings or the app's store id.
    static std::string AddressOf(const StorePage* page, const ScriptableAppData* appData, const char* caller);

    std::string host;           // "https://..." without a trailing slash
    std::string packagePrefix;  // put before the app's store id
};

}  // namespace Ember
