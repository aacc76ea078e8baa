/*
 * Carries out the device's outside actions with SDL and the log: addresses go to the system,
 * shared text goes to the clipboard, and a review request is only logged. Failures end as
 * warnings, not as results the caller sees.
 */
#include "platform/device/sdl/SdlDevice.h"

#include <SDL.h>

#include "platform/log/Log.h"

namespace Platform {

SdlDevice::SdlDevice(std::string language, int width, int height, bool reachable)
    : language_(std::move(language)), width_(width), height_(height), reachable_(reachable) {}

std::string SdlDevice::PreferredLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return {};
    std::string language = locales[0].language ? locales[0].language : "";
    // The strings belong to the same allocation as the array, so the language has to be copied out
    // before this.
    SDL_free(locales);
    return language;
}

bool SdlDevice::IsWebAddress(const std::string& url) {
    return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
}

void SdlDevice::OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Warning("Device > only web addresses are opened, not: " + url);
        return;
    }
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning(std::string("Device > the address could not be opened: ") + SDL_GetError());
}

void SdlDevice::Share(const std::string& text, const std::string& url) {
    std::string shared = url.empty() ? text : text + " " + url;
    if (SDL_SetClipboardText(shared.c_str()) != 0) {
        Log::Warning(std::string("Device > sharing failed: ") + SDL_GetError());
        return;
    }
    Log::Info("Device > copied to the clipboard to share: " + shared);
}

void SdlDevice::RequestReview() { Log::Info("Device > a store review was requested"); }

}  // namespace Platform
