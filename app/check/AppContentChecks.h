#pragma once
// The content checks of the app library, for the content checker tool: each takes
// loaded content (a built scene, a text table) and returns what it found.
#include <string>
#include <vector>

#include "app/check/ContentFinding.h"

namespace Platform {
class Scene;
}

namespace Ember {

struct ScriptableTextData;

// They log nothing; a scene passed in need not be live.
class AppContentChecks {
public:
    // Swap pairs: each Swapper names another Swapper as pare that names it back, and
    // exactly one side of each pair is the off side.
    static std::vector<ContentFinding> SwapPairs(const Platform::Scene& scene);
    // DefaultPagerUI pages: as many pages as the pager's amount (warning), and a page for
    // every value the pager can take (error).
    static std::vector<ContentFinding> PagerPages(const Platform::Scene& scene);
    // Duplicate ids of one table; `name` says which table (its content path).
    static std::vector<ContentFinding> TextIds(const ScriptableTextData& table, const std::string& name);
    // Localiser items of the scene whose id their table or CSV lacks, and the duplicate
    // ids of every table they use.
    static std::vector<ContentFinding> LocalizerTexts(const Platform::Scene& scene);
    // All of the above for one scene.
    static std::vector<ContentFinding> All(const Platform::Scene& scene);
};

}  // namespace Ember
