#include "game/notice/SaveNotice.h"

#include "app/save/JsonSaveModel.h"
#include "platform/scene/SceneObject.h"

namespace Quince {

void SaveNotice::Update(float deltaTime) {
    if (!Ember::JsonSaveModel::HasUnsavedRecords()) {
        notified_ = false;
        sinceRetry_ = 0;
        return;
    }
    if (!notified_) {
        notified_ = true;
        if (panel) panel->SetActive(true);
    }
    sinceRetry_ += deltaTime;
    if (sinceRetry_ < retrySeconds) return;
    sinceRetry_ = 0;
    Ember::JsonSaveModel::RetryUnsavedRecords();
}

bool SaveNotice::WantsFrames() const { return Ember::JsonSaveModel::HasUnsavedRecords(); }

void SaveNotice::Close() {
    if (panel) panel->SetActive(false);
}

}  // namespace Quince
