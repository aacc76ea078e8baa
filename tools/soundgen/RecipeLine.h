#pragma once
// One setting line of a sound recipe while it is read: its words (the keyword
// first) and its number, and where its mistakes go ("line N: what is wrong").
#include <string>
#include <vector>

namespace SoundGen {

// The whole word as a finite number.
bool ToNumber(const std::string& word, double& out);

struct RecipeLine {
    int number;
    std::vector<std::string> words;
    std::vector<std::string>& errors;

    const std::string& Key() const { return words[0]; }
    void Error(const std::string& what) const;
    // The numbers after the keyword; false (with an error) when there are not
    // min..max of them or one is not a number.
    bool Numbers(size_t min, size_t max, std::vector<double>& out) const;
};

}  // namespace SoundGen
