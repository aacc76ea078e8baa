// Content types of the game's notices.
#include "game/notice/SaveNotice.h"
#include "platform/content/TypeBuilder.h"

namespace Quince {

void SaveNotice::Describe(Platform::TypeBuilder<SaveNotice>& type) {
    type.Field("panel", &SaveNotice::panel, "starts hidden").Field("retrySeconds", &SaveNotice::retrySeconds).Method("Close", &SaveNotice::Close);
}

}  // namespace Quince

TWOROOMS_REGISTER_COMPONENT(Quince::SaveNotice, "SaveNotice")
