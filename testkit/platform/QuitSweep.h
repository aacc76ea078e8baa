#pragma once
// The scenario commands that quit a game at many moments of a stretch of play:
//   quit-sweep begin <seconds>       from now on, after every <seconds> of play, takes the
//                                    data folder as a player who quits then would leave it
//   quit-sweep end <resume part>     stops; then, for every different folder taken, puts
//                                    it back, and runs the part (which starts the game
//                                    again and plays it on to its end)
// The game that comes back depends on nothing but the data folder, so moments that
// left the same folder are continued once. A part that fails names the moment.
#include <filesystem>
#include <string>
#include <vector>

namespace Platform {

class ScenarioRunner;
struct ScenarioLine;

class QuitSweep {
public:
    bool Begin(ScenarioRunner& runner, float every, std::string& failure);
    bool End(ScenarioRunner& runner, const ScenarioLine& line, const std::string& resumePart, std::string& failure);

private:
    // One folder left behind, and the first of the moments that left it.
    struct Moment {
        float seconds = 0;
        int count = 0;
        std::string contents;
        std::filesystem::path copy;
    };

    bool ContinueAll(ScenarioRunner& runner, const ScenarioLine& line, const std::string& resumePart,
                     const std::vector<Moment>& moments, std::string& failure);
    void Take(const std::string& dataDir);
    void Clear();
    static std::string ContentsOf(const std::filesystem::path& folder);
    static bool Replace(const std::filesystem::path& from, const std::filesystem::path& to, std::string& failure);

    bool running_ = false;
    float every_ = 0;
    float played_ = 0;
    float nextTake_ = 0;
    int taken_ = 0;
    std::filesystem::path store_;
    std::vector<Moment> moments_;
};

}  // namespace Platform
