/*
 * Builds each scene file of a content folder and collects the problems found on the way. A scene
 * that builds passes through the registered rules and then the sweeps, which gather facts across
 * scenes and report at the end. Rules and sweep factories must be registered before Run, and they
 * stay for later runs, while the sweeps themselves are made anew.
 */
#include "platform/content/ContentCheck.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "platform/content/AssetCache.h"
#include "platform/content/ContentRoot.h"
#include "platform/content/SceneFile.h"

namespace Platform {
namespace {
// Made on first use, so a rule added during static initialisation finds the list ready.
std::vector<ContentCheck::Rule>& Rules() {
    static std::vector<ContentCheck::Rule> rules;
    return rules;
}
std::vector<ContentCheck::SweepFactory>& Sweeps() {
    static std::vector<ContentCheck::SweepFactory> sweeps;
    return sweeps;
}

std::vector<std::filesystem::path> SceneFiles(const std::string& contentFolder, std::vector<ContentProblem>& problems) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (auto& entry : std::filesystem::directory_iterator(std::filesystem::path(contentFolder) / "scenes", error))
        if (entry.path().extension() == ".yaml") files.push_back(entry.path());
    if (error) problems.push_back({contentFolder, 0, "no scenes folder: " + error.message(), "", Severity::Error, 0});
    // A directory is listed in no fixed order; sorting gives the problems the same order on each
    // run.
    std::sort(files.begin(), files.end());
    return files;
}

// Templates that no scene instantiates, reported where they are defined.
class UnusedTemplates {
public:
    void See(const LoadContext& load) {
        used_.insert(load.templatesUsed.begin(), load.templatesUsed.end());
        defined_.insert(defined_.end(), load.templatesDefined.begin(), load.templatesDefined.end());
    }
    // A template seen in several scenes is reported once, at the first place recorded. The name
    // shown is what follows '#': "a#door" gives "door". Without a '#', npos + 1 wraps to 0 and the
    // whole id is shown.
    void Finish(LoadContext& problems) const {
        std::set<std::string> reported;
        for (const auto& [id, at] : defined_)
            if (!used_.count(id) && reported.insert(id).second)
                problems.Warning(at, "template '" + id.substr(id.find('#') + 1) + "' is used by no scene");
    }

private:
    std::set<std::string> used_;
    std::vector<std::pair<std::string, SourceLocation>> defined_;
};

}  // namespace

void ContentCheck::AddRule(Rule rule) { Rules().push_back(std::move(rule)); }
void ContentCheck::AddSweep(SweepFactory factory) { Sweeps().push_back(std::move(factory)); }

std::vector<ContentProblem> ContentCheck::Run(const std::string& contentFolder) {
    ContentRoot::SetFolder(contentFolder);
    AssetCache::Clear();  // a run reads the folder's own assets, not those of a run before
    std::vector<ContentProblem> problems;
    std::vector<std::unique_ptr<ContentSweep>> sweeps;
    for (const SweepFactory& make : Sweeps()) sweeps.push_back(make());
    UnusedTemplates templates;
    int failed = 0;
    for (const auto& file : SceneFiles(contentFolder, problems)) {
        LoadContext context("scenes/" + file.filename().string());
        context.collectsForCheck = true;
        std::unique_ptr<Scene> scene = SceneFile::BuildFromFile(file.string(), context);
        // A file hall.yaml has to name its scene "hall". A mismatch is reported, but the scene
        // still goes through the rules and sweeps.
        if (scene && scene->Name() != file.stem().string())
            context.Error(1, "the file names scene '" + scene->Name() + "', not '" + file.stem().string() + "'");
        if (scene) {
            for (const Rule& rule : Rules()) rule(*scene, context);
            for (auto& sweep : sweeps) sweep->See(*scene);
        } else {
            ++failed;
        }
        // Done for failed scenes too, and after the rules, so that the problems they added to the
        // context are copied as well.
        templates.See(context);
        problems.insert(problems.end(), context.Problems().begin(), context.Problems().end());
    }
    LoadContext whole("content");
    if (failed > 0) {
        // Whole-content checks would only echo what the failed scene did not get to use.
        whole.Add(SourceLocation{"content", 0, ""},
                  "checks over the whole content skipped: " + std::to_string(failed) + " scene" +
                      (failed == 1 ? "" : "s") + " did not build",
                  Severity::Note);
    } else {
        // Reached only when no scene failed, so "used by no scene" rests on complete data.
        for (auto& sweep : sweeps) sweep->Finish(whole);
        templates.Finish(whole);
    }
    problems.insert(problems.end(), whole.Problems().begin(), whole.Problems().end());
    return FoldProblems(problems);
}

}  // namespace Platform
