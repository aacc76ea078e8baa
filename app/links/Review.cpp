/*
 * Requests a store review once per installation, remembered in a stored preference, and opens the
 * store page whenever asked.
 */
#include "app/links/Review.h"

#include "app/links/ReviewManager.h"
#include "app/links/StorePage.h"
#include "platform/engine/Engine.h"

namespace Ember {

void Review::ShowReviewWindow() {
    Platform::Engine* engine = Platform::Engine::Get();
    if (!engine) return;
    Platform::Preferences& prefs = engine->Prefs();
    if (!prefs.HasKey(SHOW_REVIEW_WINDOW)) prefs.SetInt(SHOW_REVIEW_WINDOW, 0);
    if (prefs.GetInt(SHOW_REVIEW_WINDOW, 0) != 0) return;
    // Stored before the request, so the one time is used up even when no ReviewManager exists.
    prefs.SetInt(SHOW_REVIEW_WINDOW, 1);
    if (ReviewManager* manager = ReviewManager::Instance()) manager->RequestReview();
}

void Review::LinkReview() {
    std::string address = StorePage::AddressOf(storePage.get(), appData.get(), "Review");
    if (address.empty()) return;
    if (Platform::Engine* engine = Platform::Engine::Get()) engine->GetDevice().OpenUrl(address);
}

}  // namespace Ember
