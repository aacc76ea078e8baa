#include "platform/tween/TweenRunner.h"

namespace Platform {

void TweenRunner::Update(float, float) {}

void TweenRunner::KillAll(bool) {}

}  // namespace Platform
