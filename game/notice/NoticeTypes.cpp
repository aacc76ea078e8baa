// Content types of the game's notices.
#include "game/notice/SaveNotice.h"
#include "platform/content/TypeBuilder.h"

namespace Quince {

void SaveNotice::Describe(Platform::TypeBuilder<SaveNotice>& type) {
    type.About("The notice that progress cannot be saved; it retries the writes every few seconds.")
        .Field("panel", &SaveNotice::panel, "starts hidden").Field("retrySeconds", &SaveNotice::retrySeconds, "seconds between two tries of a failed save").Method("Close", &SaveNotice::Close);
}

}  // namespace Quince
