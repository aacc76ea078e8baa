#pragma once
// Base of the three ad kinds that AdNet owns: the unit id of the kind and the
// load. Entities live from AdNet::Init to the next Init; the ad network's callbacks
// reach them only through weak references, so a late answer for a replaced entity
// is dropped.
#include <memory>
#include <string>
#include <vector>

#include "app/Action.h"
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
    Platform::AdRequest GetRequest() const { return {}; }
    const std::string& GetUnitID() const { return unitID; }

protected:
    // The engine's ad network; null without an engine.
    static Platform::AdService* Network();

    std::string unitID;
};

}  // namespace Ember
