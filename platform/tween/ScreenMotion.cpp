/*
 * Keeps weak handles to the marked tweens in one list shared by the whole program. Running sweeps
 * out the ended ones before it answers, so the list shrinks only when it is asked.
 */
#include "platform/tween/ScreenMotion.h"

#include <algorithm>

#include "platform/tween/Tween.h"

namespace Platform {

std::vector<std::weak_ptr<Tween>>& ScreenMotion::Marked() {
    static std::vector<std::weak_ptr<Tween>> marked;
    return marked;
}

void ScreenMotion::Mark(const std::shared_ptr<Tween>& tween) {
    if (tween) Marked().push_back(tween);
}

bool ScreenMotion::Running() {
    auto& marked = Marked();
    marked.erase(std::remove_if(marked.begin(), marked.end(),
                                [](const std::weak_ptr<Tween>& w) {
                                    // An expired handle counts as finished, since marking never
                                    // keeps a tween alive.
                                    std::shared_ptr<Tween> t = w.lock();
                                    return !t || !t->IsActive();
                                }),
                 marked.end());
    return !marked.empty();
}

}  // namespace Platform
