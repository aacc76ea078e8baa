#pragma once
// The content checker: builds every scene under content/scenes/ as the game would
// and reports every problem with file and line. Further checks of single kinds of
// content plug in as rules over the built scenes; a layer adds its rules with a
// static ContentCheckRule in its own code.
#include <functional>
#include <string>
#include <vector>

#include "platform/content/LoadContext.h"
#include "platform/scene/Scene.h"

namespace Platform {

class ContentCheck {
public:
    // A rule looks at one built scene and adds its problems.
    using Rule = std::function<void(const Scene& scene, LoadContext& problems)>;
    static void AddRule(Rule rule);

    // Checks the content folder; returns the problems found (empty: all good).
    static std::vector<ContentProblem> Run(const std::string& contentFolder);
};

struct ContentCheckRule {
    explicit ContentCheckRule(ContentCheck::Rule rule) { ContentCheck::AddRule(std::move(rule)); }
};

}  // namespace Platform
