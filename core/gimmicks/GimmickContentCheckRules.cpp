// Plugs the gimmick checks into the content checker: every finding is a problem of
// the scene's file.
#include "core/gimmicks/GimmickContentChecks.h"
#include "platform/content/ContentCheck.h"

namespace EG {
namespace {

const Platform::ContentCheckRule kGimmickRules([](const Platform::Scene& scene, Platform::LoadContext& problems) {
    for (const Ember::ContentFinding& finding : GimmickContentChecks::All(scene))
        if (finding.error) problems.Add(problems.Place({finding.at}), finding.message + " (" + finding.where + ")");
});

}  // namespace
}  // namespace EG
