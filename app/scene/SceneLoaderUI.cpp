#include "app/scene/SceneLoaderUI.h"

#include <cmath>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"

namespace Ember {

void SceneLoaderUI::UpdateProgress(float per) {
    // The small addition keeps a product just short of a whole number, such as 28.99999, from
    // showing as 28%.
    if (perTxt) perTxt->text = std::to_string(static_cast<int>(std::floor(per * 100.0f + 1e-4f))) + "%";
    if (bar) bar->localScale = {per, 1, 1};
}

}  // namespace Ember
