#pragma once
// The headless back end of the device.
#include <string>

#include "platform/device/Device.h"

namespace Platform {

// A device whose answers are plain settings; the headless run and tests use it.
class FixedDevice : public Device {
public:
    std::string language = "en";
    int width = 1080;
    int height = 1920;
    bool reachable = true;
    std::string lastOpenedUrl;
    std::string lastSharedText;
    int reviewRequests = 0;
    int targetFrameRate = 60;
    bool multiTouch = false;

    std::string Language() const override { return language; }
    int ScreenWidth() const override { return width; }
    int ScreenHeight() const override { return height; }
    bool IsNetworkReachable() const override { return reachable; }
    void OpenUrl(const std::string& url) override { lastOpenedUrl = url; }
    void Share(const std::string& text, const std::string& url) override { lastSharedText = text + " " + url; }
    void RequestReview() override { ++reviewRequests; }
    void SetTargetFrameRate(int fps) override { targetFrameRate = fps; }
    void SetMultiTouch(bool on) override { multiTouch = on; }
};

}  // namespace Platform
