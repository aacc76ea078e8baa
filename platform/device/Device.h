#pragma once
// What the program asks of the phone it runs on: language, screen, network, and the
// few outside actions (open an address, share, ask for a review).
#include <string>

namespace Platform {

class Device {
public:
    virtual ~Device() = default;
    // ISO language code of the system language ("ja", "en", "fr").
    virtual std::string Language() const = 0;
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
    virtual bool IsNetworkReachable() const = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void Share(const std::string& text, const std::string& url) = 0;
    virtual void RequestReview() = 0;
    virtual void SetTargetFrameRate(int /*fps*/) {}
    virtual void SetMultiTouch(bool /*on*/) {}
};

}  // namespace Platform
