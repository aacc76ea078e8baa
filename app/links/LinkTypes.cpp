// Content registration of the store links, the share button and the web links.
#include "app/links/Review.h"
#include "app/links/ReviewManager.h"
#include "app/links/Share.h"
#include "app/links/StorePage.h"
#include "app/links/WebLink.h"
#include "app/scene/ScriptableAppData.h"
#include "app/text/ScriptableTextData.h"
#include "app/viewer/Modal.h"
#include "platform/content/TypeBuilder.h"

namespace Ember {

// Both records are held as pointers to const, so the component can read the shared app and store
// data but not alter it.
void Review::Describe(Platform::TypeBuilder<Review>& type) {
    type.Field("appData", &Review::appData)
        .Field("storePage", &Review::storePage)
        .Method("ShowReviewWindow", &Review::ShowReviewWindow)
        .Method("LinkReview", &Review::LinkReview);
}

// Awake binds shareBtn through Init, so the button has to be filled in from content by then. Link
// is registered as well, which lets content trigger sharing without that button.
void Share::Describe(Platform::TypeBuilder<Share>& type) {
    type.Field("shareBtn", &Share::shareBtn)
        .Field("appData", &Share::appData)
        .Field("storePage", &Share::storePage)
        .Method("Link", &Share::Link);
}

void WebLink::Describe(Platform::TypeBuilder<WebLink>& type) {
    // The TextTable kind matters to the text table checks: a DataAsset table must contain the id
    // "1", while this one is looked up by ID and is exempt. Missing Japanese or English texts are
    // still reported.
    type.Field("touch", &WebLink::touch)
        .Field("data", &WebLink::data, Platform::FieldKind::TextTable, "the text table holding ID")
        .Field("ID", &WebLink::ID)
        .Field("modal", &WebLink::modal, "optional")
        .Method("Link", &WebLink::Link)
        .Method("OpenModal", &WebLink::OpenModal)
        .Method("CloseModal", &WebLink::CloseModal);
}

}  // namespace Ember

// Placed outside the namespace, hence the qualified class names; the strings are the names the
// components are registered under.
TWOROOMS_REGISTER_COMPONENT(Ember::ReviewManager, "ReviewManager")
TWOROOMS_REGISTER_COMPONENT(Ember::Review, "Review")
TWOROOMS_REGISTER_COMPONENT(Ember::Share, "Share")
TWOROOMS_REGISTER_COMPONENT(Ember::WebLink, "WebLink")
