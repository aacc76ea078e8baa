#pragma once
// Asking for a store review: once per installation in the app (the clear scene calls
// ShowReviewWindow a moment after it starts), and the store page on the player's
// request (the clear scene's review button calls LinkReview).
#include <memory>

#include "platform/scene/Component.h"

namespace Platform {
template <class T> class TypeBuilder;
}

namespace Ember {

struct ScriptableAppData;
struct StorePage;

class Review : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<Review>& type);

    // The preference: missing or 0 = not asked yet, 1 = asked.
    static constexpr const char* SHOW_REVIEW_WINDOW = "ShowReviewWindow";

    // The first call of the installation stores 1 and requests the in-app review;
    // every later call does nothing.
    void ShowReviewWindow();
    // Opens the app's store page in the device language.
    void LinkReview();

    std::shared_ptr<const ScriptableAppData> appData;
    std::shared_ptr<const StorePage> storePage;
};

}  // namespace Ember
