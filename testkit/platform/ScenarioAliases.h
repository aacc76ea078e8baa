#pragma once
// Short names for long words of scenario lines. `alias V1 Room1Scene:/Room/...` makes
// "$V1" (or "${V1}") in every later line stand for that text, for the rest of the run
// and in the parts it includes; defining a name again replaces it. "${lang}" is the
// language of the run ("en" or "ja"), so that one script part serves both languages;
// "$$" is a "$" of its own. Names are letters, digits and '_', not starting with a digit.
#include <map>
#include <string>

namespace Platform {

struct ScenarioLine;

class ScenarioAliases {
public:
    // False with `failure` set when the name is not a name or is the language's.
    bool Define(const std::string& name, const std::string& value, std::string& failure);
    // Replaces the names in the line's words. The anchors of include (from "<line>",
    // until "<line>") stay as written: they name lines of a part as they are written
    // there. False with `failure` naming an unknown name.
    bool Expand(ScenarioLine& line, const std::string& language, std::string& failure) const;
    void Clear() { values_.clear(); }

private:
    bool ExpandWord(std::string& word, const std::string& language, std::string& failure) const;

    std::map<std::string, std::string> values_;
};

}  // namespace Platform
