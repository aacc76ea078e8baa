/*
 * Polls for unsaved records and preferences each update, retrying both on one timer. Only waiting
 * records open the panel; preferences are retried silently.
 */
#include "game/notice/SaveNotice.h"

#include "app/save/JsonSaveModel.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneObject.h"

namespace Quince {

void SaveNotice::Update(float deltaTime) {
    Platform::Engine* engine = Platform::Engine::Get();
    if (!engine) return;
    Ember::JsonSaveModel saves(engine->Files());
    const bool recordsWait = saves.HasUnsavedRecords();
    const bool preferencesWait = engine->Prefs().HasUnsavedValues();
    if (!recordsWait) notified_ = false;
    if (!recordsWait && !preferencesWait) {
        sinceRetry_ = 0;
        return;
    }
    // Once per failure: Close leaves notified_ set, so the panel stays shut until the records are
    // saved and a later failure occurs.
    if (recordsWait && !notified_) {
        notified_ = true;
        if (panel) panel->SetActive(true);
    }
    // Counts from the first waiting frame, so the first retry comes a full retrySeconds later.
    sinceRetry_ += deltaTime;
    if (sinceRetry_ < retrySeconds) return;
    sinceRetry_ = 0;
    if (recordsWait) saves.RetryUnsavedRecords();
    if (preferencesWait) engine->Prefs().RetrySave();
}

bool SaveNotice::WantsFrames() const {
    Platform::Engine* engine = Platform::Engine::Get();
    return engine && Ember::JsonSaveModel(engine->Files()).HasUnsavedRecords();
}

void SaveNotice::Close() {
    if (panel) panel->SetActive(false);
}

}  // namespace Quince
