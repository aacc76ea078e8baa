#include "app/ads/AdRetry.h"

#include <algorithm>

namespace Ember {

void AdRetry::Failed(float now, std::function<void()> load) {
    dueAt_ = now + wait_;
    wait_ = std::min(wait_ * 2, kLongestWait);
    load_ = std::move(load);
}

void AdRetry::Reset() {
    wait_ = kFirstWait;
    load_ = nullptr;
}

void AdRetry::NetworkBack() {
    wait_ = kFirstWait;
    dueAt_ = 0;
}

void AdRetry::Tick(float now) {
    if (!load_ || now < dueAt_) return;
    // Moved out first: the load may fail at once and schedule the next try.
    std::function<void()> load = std::move(load_);
    load_ = nullptr;
    load();
}

}  // namespace Ember
