/*
 * Replaces the desktop's network check and sharing with calls into the page's JavaScript, and
 * reduces the browser's language to one of two codes.
 */
#include "platform/device/web/WebDevice.h"

#include <cstdlib>
#include <memory>

namespace Platform {
namespace {
extern "C" {
// From tworooms_library.js.
void tworooms_share(const char* text, const char* url);
int tworooms_online();
char* tworooms_browser_language();  // malloc'd
}
}  // namespace

WebDevice::WebDevice(std::string language, int width, int height) : SdlDevice(std::move(language), width, height, true) {}

bool WebDevice::IsNetworkReachable() const { return tworooms_online() != 0; }

void WebDevice::Share(const std::string& text, const std::string& url) { tworooms_share(text.c_str(), url.c_str()); }

std::string WebDevice::BrowserLanguage() {
    // The string was allocated with malloc, so std::free must release it; null becomes empty text
    // and thus "en".
    std::unique_ptr<char, decltype(&std::free)> tag(tworooms_browser_language(), &std::free);
    const std::string language = tag ? std::string(tag.get()) : std::string();
    // Tests the prefix only, so "ja-JP" also gives "ja".
    return language.rfind("ja", 0) == 0 ? "ja" : "en";
}

}  // namespace Platform
