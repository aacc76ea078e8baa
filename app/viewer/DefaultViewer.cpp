/*
 * Hides the given viewers before showing the default ones, so a viewer in both lists ends up
 * visible; null entries are skipped.
 */
#include "app/viewer/DefaultViewer.h"

#include "app/viewer/Viewer.h"

namespace Ember {

void DefaultViewer::DisplayDefaultViewers(const std::vector<Viewer*>& viewers) const {
    for (Viewer* viewer : viewers)
        if (viewer) viewer->VisibleOff();
    for (Viewer* viewer : defaultViewers)
        if (viewer) viewer->VisibleOn();
}

}  // namespace Ember
