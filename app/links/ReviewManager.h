#pragma once
// The run's one access to the store's in-app review prompt (a component of the
// clear scene); Review asks it through Instance(). This platform has no in-app
// prompt: the request goes to the device, and CanReviewInApp stays false.
#include "app/scene/SingletonComponent.h"

namespace Platform {
template <class T> class TypeBuilder;
}  // namespace Platform

namespace Ember {

class ReviewManager : public SingletonComponent<ReviewManager> {
public:
    static void Describe(Platform::TypeBuilder<ReviewManager>& type);
    static const char* FullTypeName() { return "ReviewManager"; }

    void Init() override {}
    void RequestReview();
    bool CanReviewInApp() const { return _canReviewInApp; }

private:
    bool _canReviewInApp = false;
};

}  // namespace Ember
