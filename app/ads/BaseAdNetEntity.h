#pragma once
// Base of the three ad kinds that AdNet owns: the unit id of the kind and the
// load. Entities live from AdNet::Init to the next Init; the ad network's callbacks
// reach them only through weak references, so a late answer for a replaced entity
// is dropped.
#include <memory>
#include <string>
#include <vector>

#include "app/Action.h"
#include "app/ads/AdRetry.h"
#include "platform/ads/AdTypes.h"

namespace Platform {
class AdService;
}

namespace Ember {

// Listeners of one ad event, called in the order they were added.
using AdNetEvent = std::vector<Action>;
void InvokeAll(const AdNetEvent& event);

class BaseAdNetEntity {
public:
    explicit BaseAdNetEntity(std::string unitID) : unitID(std::move(unitID)) {}
    virtual ~BaseAdNetEntity() = default;

    virtual void LoadAd() = 0;
    // A new request: non-personalised unless the consent service says the player
    // agreed to personalised ads.
    Platform::AdRequest GetRequest() const;
    const std::string& GetUnitID() const { return unitID; }
    // A failed load is tried again by this (AdNet ticks it).
    AdRetry& Retry() { return retry_; }
    bool IsLoading() const { return loading_; }

protected:
    // The engine's ad network; null without an engine.
    static Platform::AdService* Network();
    // Whether the consent service lets ads be requested; logged once per entity when not.
    bool MayRequest();
    // Schedules the next try of a failed load.
    void RetryLater();
    static float Now();

    std::string unitID;
    AdRetry retry_;
    bool loading_ = false;  // one load at a time

private:
    bool refusalLogged_ = false;
};

}  // namespace Ember
