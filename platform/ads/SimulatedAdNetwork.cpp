/*
 * Simulates an ad network with panels drawn in the scene. A load logs its request, waits on a
 * tween, lets LoadError decide whether an ad is found and answers through a callback. A successful
 * banner load draws its strip right away, while a full-screen load hands out an ad object whose
 * Show draws the panel and wires its close button and countdown. Timers and panel handlers hold
 * the ads weakly, so an ad its owner has dropped is skipped. The ad on screen is also kept in one
 * static weak pointer, through which the back key reaches it.
 */
#include "platform/ads/SimulatedAdNetwork.h"

#include "platform/PlatformRegistration.h"
#include "platform/ads/AdNetworkSettings.h"
#include "platform/ads/AdOverlay.h"
#include "platform/ads/SimulatedConsent.h"
#include "platform/engine/Engine.h"
#include "platform/input/BackKey.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"

namespace Platform {
namespace {

// A drawn overlay and whether it still exists (its scene may have been replaced).
struct OverlayHandle {
    // May dangle once the scene is replaced, so read it through Get, which checks the token first.
    SceneObject* root = nullptr;
    std::weak_ptr<void> alive;

    void Set(SceneObject* object) {
        root = object;
        alive = object ? object->LifeToken() : std::weak_ptr<void>{};
    }
    SceneObject* Get() const { return alive.expired() ? nullptr : root; }
    // Clearing the handle afterwards makes a repeated call, such as Destroy followed by the
    // destructor, find no root.
    void Remove() {
        AdOverlay::Remove(Get());
        Set(nullptr);
    }
};

using RequestLog = std::shared_ptr<std::vector<SimulatedAdNetwork::Request>>;
using SettingsRef = std::shared_ptr<const AdNetworkSettings>;

// Has to be owned by a shared_ptr, because Load and Finish take weak and shared pointers to the
// banner from itself.
class SimulatedBanner : public BannerAd, public std::enable_shared_from_this<SimulatedBanner> {
public:
    SimulatedBanner(AdSize size, AdPosition position, RequestLog requests, SettingsRef settings)
        : size_(size), position_(position), requests_(std::move(requests)), settings_(std::move(settings)) {}
    ~SimulatedBanner() override { overlay_.Remove(); }

    void Load(const AdRequest& request) override {
        requests_->push_back({AdKind::Banner, request.nonPersonalised});
        std::weak_ptr<SimulatedBanner> self = weak_from_this();
        // Numbers the loads so that a newer one supersedes those still waiting: after two quick
        // calls loads_ is 2, so Finish(1) returns without a callback and Finish(2) reports.
        int load = ++loads_;
        SimulatedAdNetwork::After(settings_->loadSeconds, [self, load] {
            if (auto banner = self.lock()) banner->Finish(load);
        });
    }
    void Destroy() override {
        destroyed_ = true;
        overlay_.Remove();
    }
    bool IsShown() const override { return overlay_.Get() != nullptr; }

private:
    void Finish(int load) {
        if (destroyed_ || load != loads_) return;
        // Settings are read when the wait ends, so a fill rate changed meanwhile counts. On an
        // error the strip of an earlier load stays up, as it is removed just on success.
        std::string error = SimulatedAdNetwork::LoadError(*settings_);
        if (error.empty()) {
            // The old strip goes first; Set alone would overwrite its handle and leave it on
            // screen with nothing to remove it.
            overlay_.Remove();
            overlay_.Set(AdOverlay::CreateBanner(size_, position_));
            if (!overlay_.Get()) error = "no screen to show the banner on";
        }
        // Holds the banner through the handler, which may drop the owner's reference.
        auto keep = shared_from_this();
        if (error.empty()) {
            // Runs a copy, because the handler may replace or clear onLoaded, and a std::function
            // must not be destroyed while it runs.
            std::function<void()> loaded = onLoaded;
            if (loaded) loaded();
        } else {
            std::function<void(const std::string&)> failed = onFailed;
            if (failed) failed(error);
        }
    }

    AdSize size_;
    AdPosition position_;
    RequestLog requests_;
    SettingsRef settings_;
    OverlayHandle overlay_;
    int loads_ = 0;
    bool destroyed_ = false;
};

class SimulatedFullScreenAd;

// The full-screen ad on screen, if any.
std::weak_ptr<SimulatedFullScreenAd>& ShownAd() {
    // Weak, so being on screen does not keep an ad alive after its owner lets go.
    static std::weak_ptr<SimulatedFullScreenAd> shown;
    return shown;
}

// Good for one showing: shown_ is not reset on closing, so the owner needs a new load for the next
// ad.
class SimulatedFullScreenAd : public FullScreenAd, public std::enable_shared_from_this<SimulatedFullScreenAd> {
public:
    SimulatedFullScreenAd(bool rewarded, SettingsRef settings) : rewarded_(rewarded), settings_(std::move(settings)) {}
    ~SimulatedFullScreenAd() override { overlay_.Remove(); }

    bool CanShow() const override { return !shown_ && !destroyed_; }

    void Show(std::function<void()> onReward) override {
        if (!CanShow()) {
            Fail(destroyed_ ? "the ad was destroyed" : "the ad was already shown");
            return;
        }
        overlay_.Set(AdOverlay::CreateFullScreen(rewarded_));
        SceneObject* root = overlay_.Get();
        // shown_ is still false here, so after this failure the same ad can be shown later.
        if (!root) {
            Fail("no screen to show the ad on");
            return;
        }
        // State, back key and buttons are all set up before onOpened runs, so that its handler may
        // already close the ad.
        shown_ = true;
        onReward_ = std::move(onReward);
        std::weak_ptr<SimulatedFullScreenAd> self = weak_from_this();
        ShownAd() = self;
        Wire(root, self);
        std::function<void()> opened = onOpened;
        if (opened) opened();
    }

    // Takes the panel down without running onClosed. IsUp turns false with it, so the back key no
    // longer counts this ad.
    void Destroy() override {
        destroyed_ = true;
        overlay_.Remove();
    }

    // The close button (and the back key): before the countdown ends, no reward.
    void Close() {
        // The button and the back key both lead here; the flag keeps onClosed to one run.
        if (closed_) return;
        closed_ = true;
        // Drops a reward not yet earned, so a countdown ending later has nothing to pay out.
        onReward_ = nullptr;
        overlay_.Remove();
        // Another ad may have been shown since; its entry must stay.
        if (ShownAd().lock().get() == this) ShownAd().reset();
        // The owner usually replaces this ad from onClosed: keep it alive until we return.
        auto keep = shared_from_this();
        std::function<void()> closed = onClosed;
        if (closed) closed();
    }

    // The overlay check covers a replaced scene: the panel is gone though Close never ran, and the
    // back key must not be taken for it.
    bool IsUp() const { return shown_ && !closed_ && overlay_.Get() != nullptr; }

private:
    // Finds the parts by the names AdOverlay gives them. The handlers live in the panel and hold
    // the ad weakly; a strong pointer would keep the ad alive as long as its panel, and its
    // destructor could not take the panel down.
    void Wire(SceneObject* root, const std::weak_ptr<SimulatedFullScreenAd>& self) {
        if (SceneObject* close = root->FindChild("Close"))
            if (auto* button = close->GetComponent<AdOverlayButton>())
                button->onClick = [self] {
                    if (auto ad = self.lock()) ad->Close();
                };
        SceneObject* line = root->FindPath("Card/Countdown");
        auto* countdown = root->AddComponent<AdCountdown>();
        countdown->text = line ? line->GetComponent<Text>() : nullptr;
        countdown->remaining = rewarded_ ? settings_->rewardSeconds : settings_->interstitialSeconds;
        // Copied so that the format function needs no pointer to the ad.
        bool rewarded = rewarded_;
        countdown->format = [rewarded](int seconds) {
            std::string n = std::to_string(seconds);
            if (rewarded)
                return AdOverlay::IsJapanese() ? "あと " + n + " 秒で報酬がもらえます" : "Reward in " + n + " s";
            return AdOverlay::IsJapanese() ? "あと " + n + " 秒" : n + " s";
        };
        // Fills in the text before the first frame, rounding up: 4.2 s gives 5.199 and shows 5,
        // while 5.0 s gives 5.999 and also shows 5.
        if (countdown->text) countdown->text->text = countdown->format(static_cast<int>(countdown->remaining + 0.999f));
        countdown->onDone = [self] {
            if (auto ad = self.lock()) ad->CountdownOver();
        };
    }

    // Ends the wait but not the ad: the panel stays until it is closed, and an interstitial merely
    // changes its text.
    void CountdownOver() {
        if (SceneObject* root = overlay_.Get())
            if (SceneObject* line = root->FindPath("Card/Countdown"))
                if (auto* text = line->GetComponent<Text>())
                    text->text = rewarded_ ? AdOverlay::Pick("報酬を獲得しました", "Reward earned")
                                           : AdOverlay::Pick("広告を閉じられます", "You can close the ad");
        if (!rewarded_ || rewardGiven_) return;
        rewardGiven_ = true;
        // Moved out first: the reward may close or replace this ad.
        std::function<void()> reward = std::move(onReward_);
        if (reward) reward();
    }

    // Reports without touching shown_ or destroyed_. The ad is held and the listener copied
    // because the listener may release the ad or replace itself.
    void Fail(const std::string& error) {
        auto keep = shared_from_this();
        std::function<void(const std::string&)> failed = onFailedToOpen;
        if (failed) failed(error);
    }

    bool rewarded_;
    SettingsRef settings_;
    bool shown_ = false;
    bool destroyed_ = false;
    bool closed_ = false;
    bool rewardGiven_ = false;
    // Kept from Show until the countdown pays it out or Close drops it.
    std::function<void()> onReward_;
    OverlayHandle overlay_;
};

// Before the panels (100) and the room (200): nothing below a full-screen ad takes the key.
constexpr int kFullScreenAdPriority = 0;

}  // namespace

void RegisterFullScreenAdBackKey() {
    BackKey::AddHandler(kFullScreenAdPriority, [] { return SimulatedAdNetwork::CloseShownAd(); });
}

bool SimulatedAdNetwork::CloseShownAd() {
    // The locked pointer keeps the ad alive throughout Close, even if its owner lets go in
    // onClosed.
    std::shared_ptr<SimulatedFullScreenAd> ad = ShownAd().lock();
    if (!ad || !ad->IsUp()) return false;
    ad->Close();
    return true;
}

// consent_ is built from the member, as the parameter has been moved from; this relies on
// settings_ being declared before consent_.
SimulatedAdNetwork::SimulatedAdNetwork(std::shared_ptr<AdNetworkSettings> settings)
    : settings_(std::move(settings)), consent_(std::make_unique<SimulatedConsent>(settings_)) {}
// Defined here, where SimulatedConsent is complete, as the unique_ptr needs that to delete it.
SimulatedAdNetwork::~SimulatedAdNetwork() = default;

void SimulatedAdNetwork::After(float seconds, std::function<void()> action) {
    Engine* engine = Engine::Get();
    // Without an engine the action runs inside this call, so a load's callback comes before the
    // load returns.
    if (!engine) {
        action();
        return;
    }
    engine->Tweens().NewSequence()->AppendInterval(seconds).AppendCallback(std::move(action)).SetUnscaled();
}

std::string SimulatedAdNetwork::LoadError(const AdNetworkSettings& settings) {
    Engine* engine = Engine::Get();
    if (engine && !engine->GetDevice().IsNetworkReachable()) return "network unreachable";
    float fill = settings.fillRate;
    // Decided before the engine is needed: a full rate finds an ad even without one, and draws no
    // random number.
    if (fill >= 1.0f) return {};
    // With a rate of 0.25 a draw of 0.1 finds an ad and a draw of 0.25 does not. Without an engine
    // there is no draw, so a partial rate finds none.
    if (fill <= 0.0f || !engine || engine->GetRandom().Value01() >= fill) return "no fill";
    return {};
}

void SimulatedAdNetwork::Initialize(std::function<void()> done) {
    After(0, [done = std::move(done)] {
        if (done) done();
    });
}

// The unit id is ignored, so a banner loads even with an empty one, unlike the full-screen ads.
std::shared_ptr<BannerAd> SimulatedAdNetwork::CreateBanner(const std::string&, AdSize size, AdPosition position) {
    return std::make_shared<SimulatedBanner>(size, position, requests_, settings_);
}

void SimulatedAdNetwork::LoadInterstitial(const std::string& unitId, const AdRequest& request, LoadCallback done) {
    LoadFullScreen(unitId, request, false, std::move(done));
}

void SimulatedAdNetwork::LoadRewarded(const std::string& unitId, const AdRequest& request, LoadCallback done) {
    LoadFullScreen(unitId, request, true, std::move(done));
}

void SimulatedAdNetwork::LoadFullScreen(const std::string& unitId, const AdRequest& request, bool rewarded,
                                        LoadCallback done) {
    // Logged at the call, so loads that later fail are counted too.
    requests_->push_back({rewarded ? AdKind::Rewarded : AdKind::Interstitial, request.nonPersonalised});
    // Captures the settings rather than the network, which may be gone when the wait ends. The
    // delay is read now, the fill rate only then.
    After(settings_->loadSeconds, [unitId, rewarded, settings = settings_, done = std::move(done)] {
        std::string error = unitId.empty() ? "no ad unit id" : LoadError(*settings);
        if (!done) return;
        if (!error.empty())
            done(nullptr, error);
        else
            done(std::make_shared<SimulatedFullScreenAd>(rewarded, settings), {});
    });
}

ConsentService& SimulatedAdNetwork::Consent() { return *consent_; }

}  // namespace Platform
