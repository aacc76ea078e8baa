/*
 * Builds each scene file in name order, runs the rules on it and shows it to the sweeps, which
 * report after the last scene. Rules and sweep factories sit in static lists filled by
 * registration. Problems are gathered per file first, then those of the whole content.
 */
#include "platform/content/ContentCheck.h"

#include <algorithm>
#include <filesystem>

#include "platform/content/ContentRoot.h"
#include "platform/content/SceneFile.h"

namespace Platform {
namespace {
// A function-local static exists from its first use, so static ContentCheckRule objects elsewhere
// can register before main, whatever the initialisation order.
std::vector<ContentCheck::Rule>& Rules() {
    static std::vector<ContentCheck::Rule> rules;
    return rules;
}
std::vector<ContentCheck::SweepFactory>& Sweeps() {
    static std::vector<ContentCheck::SweepFactory> sweeps;
    return sweeps;
}
}  // namespace

void ContentCheck::AddRule(Rule rule) { Rules().push_back(std::move(rule)); }
void ContentCheck::AddSweep(SweepFactory factory) { Sweeps().push_back(std::move(factory)); }

std::vector<ContentProblem> ContentCheck::Run(const std::string& contentFolder) {
    // Set before the first build because asset paths resolve against it; it stays set after the
    // run.
    ContentRoot::SetFolder(contentFolder);
    std::vector<ContentProblem> problems;
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (auto& entry : std::filesystem::directory_iterator(std::filesystem::path(contentFolder) / "scenes", error))
        if (entry.path().extension() == ".yaml") files.push_back(entry.path());
    if (error) problems.push_back({contentFolder, 0, "no scenes folder: " + error.message()});
    // Directory order is unspecified; sorting keeps the report the same between runs.
    std::sort(files.begin(), files.end());
    std::vector<std::unique_ptr<ContentSweep>> sweeps;
    for (const SweepFactory& make : Sweeps()) sweeps.push_back(make());
    for (const auto& file : files) {
        LoadContext context("scenes/" + file.filename().string());
        std::unique_ptr<Scene> scene = SceneFile::BuildFromFile(file.string(), context);
        if (scene && scene->Name() != file.stem().string())
            context.Error(1, "the file names scene '" + scene->Name() + "', not '" + file.stem().string() + "'");
        // A scene that failed to build skips rules and sweeps, but its load problems are still
        // reported below.
        if (scene) {
            for (const Rule& rule : Rules()) rule(*scene, context);
            for (auto& sweep : sweeps) sweep->See(*scene);
        }
        problems.insert(problems.end(), context.Problems().begin(), context.Problems().end());
    }
    LoadContext whole("content");
    for (auto& sweep : sweeps) sweep->Finish(whole);
    problems.insert(problems.end(), whole.Problems().begin(), whole.Problems().end());
    return problems;
}

}  // namespace Platform
