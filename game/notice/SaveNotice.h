#pragma once
// The notice that progress cannot be saved (a full disk, a read-only data folder).
// It shows its panel once when a record could not be written and not again until
// saving has worked; meanwhile it tries the writes again every few seconds, so the
// progress kept in memory (and preferences that could not be written) reaches the
// disk as soon as it can. The game scene holds it.
#include "platform/scene/Component.h"

namespace Platform {
class SceneObject;
template <class T> class TypeBuilder;
}  // namespace Platform

namespace Quince {

class SaveNotice : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<SaveNotice>& type);

    void Update(float deltaTime) override;
    // While records wait to be saved again, the retry timer runs.
    bool WantsFrames() const override;
    // The panel's OK button.
    void Close();

    // Content fields.
    Platform::SceneObject* panel = nullptr;  // starts hidden
    float retrySeconds = 2;

private:
    bool notified_ = false;  // shown since saving last worked
    float sinceRetry_ = 0;
};

}  // namespace Quince
