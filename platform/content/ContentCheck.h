#pragma once
// The content checker: builds every scene under content/scenes/ as the game would
// and reports every problem with file and line. Further checks of single kinds of
// content plug in as rules over the built scenes; a layer adds its rules from its
// Register...Types function.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/LoadContext.h"
#include "platform/scene/Scene.h"

namespace Platform {

// A check over the whole content: it sees every built scene in turn, then reports
// what it found once all have been seen (a flag nothing uses, say).
class ContentSweep {
public:
    virtual ~ContentSweep() = default;
    virtual void See(const Scene& scene) = 0;
    virtual void Finish(LoadContext& problems) = 0;
};

class ContentCheck {
public:
    // A rule looks at one built scene and adds its problems.
    using Rule = std::function<void(const Scene& scene, LoadContext& problems)>;
    static void AddRule(Rule rule);
    // A fresh sweep is made for every run.
    using SweepFactory = std::function<std::unique_ptr<ContentSweep>()>;
    static void AddSweep(SweepFactory factory);

    // Checks the content folder; returns the problems found (empty: all good).
    static std::vector<ContentProblem> Run(const std::string& contentFolder);
};

}  // namespace Platform
