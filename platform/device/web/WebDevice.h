#pragma once
// The phone as the browser shows it: the browser's language, whether it is online,
// addresses opened in a new tab, and sharing through the Web Share API where the
// browser has it (else the text is copied and the page says so).
#include "platform/device/sdl/SdlDevice.h"

namespace Platform {

class WebDevice : public SdlDevice {
public:
    WebDevice(std::string language, int width, int height);

    bool IsNetworkReachable() const override;
    void Share(const std::string& text, const std::string& url) override;

    // "ja" when the browser's first language is Japanese, else "en".
    static std::string BrowserLanguage();
};

}  // namespace Platform
