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
