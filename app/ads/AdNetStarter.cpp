/*
 * Passes the configured ad ids to the shared AdNet, or logs an error and leaves it uninitialised
 * without them.
 */
#include "app/ads/AdNetStarter.h"

#include "app/ads/AdNet.h"
#include "app/ads/AdNetConfig.h"
#include "platform/log/Log.h"

namespace Ember {

void AdNetStarter::DoInit() {
    if (!config) {
        Platform::Log::Error("AdNetStarter > no ad configuration: ads stay off");
        return;
    }
    AdNet::Get().Init(*config);
}

}  // namespace Ember
