#pragma once
// The desktop as the phone: system language from the preferred locales (or the
// --lang choice), the simulated screen size, network reachability by setting, and
// web addresses opened in the desktop browser.
#include "platform/device/Device.h"

namespace Platform {

class SdlDevice : public Device {
public:
    SdlDevice(std::string language, int width, int height, bool reachable);

    std::string Language() const override { return language_; }
    int ScreenWidth() const override { return width_; }
    int ScreenHeight() const override { return height_; }
    bool IsNetworkReachable() const override { return reachable_; }
    // Only http and https addresses are opened; anything else is logged and refused.
    void OpenUrl(const std::string& url) override;
    // Puts the text and address on the clipboard, which is the desktop's share sheet.
    void Share(const std::string& text, const std::string& url) override;
    void RequestReview() override;

    // The first preferred system locale's language ("ja"), or empty when there is none.
    static std::string PreferredLanguage();
    static bool IsWebAddress(const std::string& url);

private:
    std::string language_;
    int width_, height_;
    bool reachable_;
};

}  // namespace Platform
