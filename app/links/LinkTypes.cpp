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

void Review::Describe(Platform::TypeBuilder<Review>& type) {
    type.About("Asks for a store review: once in the app, and the store page from the review button.")
        .Field("appData", &Review::appData, "the app's settings, with its store ids")
        .Field("storePage", &Review::storePage, "the store page opened for the review")
        .Method("ShowReviewWindow", &Review::ShowReviewWindow)
        .Method("LinkReview", &Review::LinkReview);
}

void Share::Describe(Platform::TypeBuilder<Share>& type) {
    type.About("The share button: hands the app's name and store page to the device's share sheet.")
        .Field("shareBtn", &Share::shareBtn, "the button that shares")
        .Field("appData", &Share::appData, "the app's settings, with its name")
        .Field("storePage", &Share::storePage, "the store page shared")
        .Method("Link", &Share::Link);
}

void WebLink::Describe(Platform::TypeBuilder<WebLink>& type) {
    type.About("A button that opens a web page whose address is a text of a table, in the device language.")
        .Field("touch", &WebLink::touch, "the touch that opens the link")
        .Field("data", &WebLink::data, Platform::FieldKind::TextTable, "the text table holding ID")
        .Field("ID", &WebLink::ID, "the id of the link's address in the text table")
        .Field("modal", &WebLink::modal, "optional")
        .Method("Link", &WebLink::Link)
        .Method("OpenModal", &WebLink::OpenModal)
        .Method("CloseModal", &WebLink::CloseModal);
}

}  // namespace Ember

void Ember::ReviewManager::Describe(Platform::TypeBuilder<Ember::ReviewManager>& type) { type.About("The one access to the store's in-app review prompt, on the clear scene."); }
