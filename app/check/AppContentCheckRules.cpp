// Plugs the app library's content checks into the content checker: every error they
// find in a built scene is a problem of the scene's file. Warnings are left to tools
// that show them.
#include "app/check/AppContentChecks.h"
#include "platform/content/ContentCheck.h"

namespace Ember {
namespace {

const Platform::ContentCheckRule kAppRules([](const Platform::Scene& scene, Platform::LoadContext& problems) {
    for (const ContentFinding& finding : AppContentChecks::All(scene))
        if (finding.error) problems.Add(problems.Place({finding.at}), finding.message + " (" + finding.where + ")");
});

}  // namespace
}  // namespace Ember
