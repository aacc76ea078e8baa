// soundgen RECIPE.sound OUT.wav: renders a sound recipe (see SoundRecipe.h) into a
// 44.1 kHz 16-bit mono WAV file. Errors name the recipe file and line; exit code 1.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "SoundRecipe.h"

int main(int argc, char** argv) {
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::cout << "usage: soundgen RECIPE.sound OUT.wav\n"
                     "Renders a sound recipe into a 44.1 kHz 16-bit mono WAV file.\n";
        return 0;
    }
    if (argc != 3) {
        std::cerr << "usage: soundgen RECIPE.sound OUT.wav\n";
        // Wrong usage exits with 2, which sets it apart from the 1 returned for a recipe or output
        // that fails.
        return 2;
    }
    const std::string recipePath = argv[1], outPath = argv[2];
    // Opened in binary, so Windows line ends keep their carriage return; ParseRecipe drops it as
    // white space when it splits the words.
    std::ifstream in(recipePath, std::ios::binary);
    if (!in) {
        std::cerr << recipePath << ": cannot be read\n";
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    SoundGen::ParseResult parsed = SoundGen::ParseRecipe(text.str());
    // Any mistake stops the run before rendering, which depends on the ranges the parser checked,
    // such as a length above 0. All the errors are printed first, so one run shows them together.
    if (!parsed.errors.empty()) {
        for (const std::string& error : parsed.errors) {
            // "line N: ..." becomes "file:N: ..." so editors can jump to it.
            std::string shown = error.rfind("line ", 0) == 0 ? error.substr(5) : error;
            std::cerr << recipePath << ":" << shown << "\n";
        }
        return 1;
    }
    // The small margin ignores rounding: a layer without its own length is timed to end at the
    // clip's end, and the sums may land a hair past it. A loop keeps its length, so it never gets
    // this warning.
    if (SoundGen::ClipLength(parsed.recipe) > parsed.recipe.length + 1e-9)
        std::cerr << recipePath << ": warning: a layer sounds past the length; the clip lasts "
                  << SoundGen::ClipLength(parsed.recipe) << " s, until it has faded\n";
    constexpr int kSampleRate = 44100;
    bool clipped = false;
    std::vector<float> samples = SoundGen::Render(parsed.recipe, kSampleRate, &clipped);
    if (clipped) std::cerr << recipePath << ": warning: the mix goes past full scale and was limited; lower a volume\n";
    std::filesystem::path out(outPath);
    // A bare name such as "out.wav" has no parent path, so there is no folder to create.
    if (out.has_parent_path()) std::filesystem::create_directories(out.parent_path());
    // The bytes go to a neighbouring file first, so a run that stops before the rename leaves an
    // earlier OUT.wav as it was. Keeping it in the same folder lets the rename stay within one
    // file system.
    std::string tmpPath = outPath + ".tmp";
    {
        // The inner block closes the stream at its end, so the file is no longer open here when it
        // is renamed.
        std::ofstream file(tmpPath, std::ios::binary | std::ios::trunc);
        std::string bytes = SoundGen::EncodeWav(samples, kSampleRate);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!file) {
            std::cerr << outPath << ": cannot be written\n";
            return 1;
        }
    }
    std::filesystem::rename(tmpPath, outPath);
    return 0;
}
