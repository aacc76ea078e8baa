/*
 * Turns recipe text into a Recipe, a Recipe into samples, and samples into WAV bytes. Parsing
 * hands each line to the layer kind it names, to the clip settings while there is no layer, or
 * else to the newest layer, and collects mistakes instead of stopping at the first. Rendering has
 * the layers add themselves to one buffer of doubles, then folds a loop's tails back, applies the
 * clip volume and limits the result. Render only a recipe that parsed without errors, because
 * values reported as out of range are stored all the same.
 */
#include "SoundRecipe.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>

#include "LayerKind.h"
#include "RecipeLine.h"

namespace SoundGen {
namespace {

// A comment starts at a '#' that begins a word, so that sharps like "C#5" stay notes.
std::string StripComment(const std::string& line) {
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1]))))
            return line.substr(0, i);
    return line;
}

// A recipe while it is read.
struct RecipeDraft {
    Recipe recipe;
    bool haveLength = false;
};

struct ClipSetting {
    const char* key;
    void (*read)(const RecipeLine& line, RecipeDraft& draft);
};

void ReadClipLength(const RecipeLine& line, RecipeDraft& draft) {
    std::vector<double> n;
    if (!line.Numbers(1, 1, n)) return;
    draft.recipe.length = n[0];
    // Set before the range check, so a length such as 700 is reported for its range and not also
    // as missing.
    draft.haveLength = true;
    if (n[0] <= 0 || n[0] > 600) line.Error("length must be above 0 and at most 600 s");
}

void ReadClipVolume(const RecipeLine& line, RecipeDraft& draft) {
    std::vector<double> n;
    if (line.Numbers(1, 1, n)) draft.recipe.volume = n[0];
}

// The settings of the whole clip, before the first layer.
const ClipSetting kClipSettings[] = {
    {"length", ReadClipLength},
    {"volume", ReadClipVolume},
    {"loop", [](const RecipeLine&, RecipeDraft& draft) { draft.recipe.loop = true; }},
};

const ClipSetting* FindClipSetting(const std::string& key) {
    for (const ClipSetting& setting : kClipSettings)
        if (key == setting.key) return &setting;
    return nullptr;
}

void ReadClipSetting(const RecipeLine& line, RecipeDraft& draft) {
    if (const ClipSetting* setting = FindClipSetting(line.Key())) return setting->read(line, draft);
    // The known keys are listed from the table itself, so a setting added there shows up in the
    // message.
    std::string keys;
    for (const ClipSetting& setting : kClipSettings) keys += std::string(keys.empty() ? "" : ", ") + setting.key;
    line.Error("unknown setting '" + line.Key() + "' (before the first layer: " + keys + ")");
}

// A setting of the layer's own kind, one every layer takes, or a mistake.
void ReadLayerSetting(const RecipeLine& line, Layer& layer) {
    const std::string& key = line.Key();
    const LayerKind& kind = KindOf(layer);
    // The order decides the outcome. "length" and "volume" exist for clips and layers alike, and
    // after the first layer they match the common table here; of the clip settings only "loop"
    // gets as far as the last lookup. The search through the other kinds can include this layer's
    // own, whose table has already failed to match.
    if (const LayerSetting* setting = FindSetting(kind.settings, key)) return setting->read(line, layer);
    if (const LayerSetting* setting = FindSetting(CommonLayerSettings(), key)) return setting->read(line, layer);
    for (const LayerKind* other : LayerKinds())
        if (const LayerSetting* setting = FindSetting(other->settings, key)) return line.Error(setting->elsewhere);
    if (FindClipSetting(key)) return line.Error("'" + key + "' belongs before the first layer");
    line.Error("unknown setting '" + key + "'");
}

}  // namespace

// Counts semitones on the MIDI scale, where A4 is 69 and 440 Hz. C4 gives (4 + 1) * 12 + 0 = 60,
// nine semitones below A4, or about 261.6 Hz. "Cb4" gives 59, the same as B3, since the octave
// number belongs to the letter and the flat is applied after it.
double NoteFrequency(const std::string& name) {
    static const int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (name.size() < 2) return 0;
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') return 0;
    int semitone = kSemitone[letter - 'A'];
    size_t i = 1;
    // Only a lower-case 'b' in second place is a flat, so "bb3" is B flat while "b3" is plain B.
    if (name[i] == '#') { ++semitone; ++i; }
    else if (name[i] == 'b') { --semitone; ++i; }
    if (i >= name.size()) return 0;
    char* end = nullptr;
    long octave = std::strtol(name.c_str() + i, &end, 10);
    // Rejects a missing octave as well as trailing text: with no digits strtol leaves end where it
    // began, short of the name's end.
    if (end != name.c_str() + name.size() || octave < 0 || octave > 9) return 0;
    int midi = static_cast<int>((octave + 1) * 12) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

ParseResult ParseRecipe(const std::string& text) {
    ParseResult result;
    RecipeDraft draft;
    std::istringstream lines(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(lines, raw)) {
        ++lineNo;
        std::istringstream in(StripComment(raw));
        RecipeLine line{lineNo, {}, result.errors};
        for (std::string w; in >> w;) line.words.push_back(w);
        if (line.words.empty()) continue;
        std::vector<Layer>& layers = draft.recipe.layers;
        // A kind's name is tested first, so "tone" or "noise" opens a new layer wherever it stands
        // and later settings go to that one.
        if (const LayerKind* kind = FindLayerKind(line.Key())) {
            layers.emplace_back();
            // The line number is stored before begin reads the rest of the line.
            layers.back().line = lineNo;
            kind->begin(line, layers.back());
        } else if (layers.empty()) {
            ReadClipSetting(line, draft);
        } else {
            ReadLayerSetting(line, layers.back());
        }
    }
    if (!draft.haveLength) result.errors.push_back("line 1: the recipe has no 'length'");
    if (draft.recipe.layers.empty()) result.errors.push_back("line 1: the recipe has no layer (tone or noise)");
    result.recipe = std::move(draft.recipe);
    return result;
}

double SoundingEnd(const Recipe& recipe) {
    double end = 0;
    for (const Layer& layer : recipe.layers)
        for (const Voice& v : VoicesOf(layer, recipe.length))
            end = std::max(end, v.start + v.gate + layer.envelope.release);
    return end;
}

double ClipLength(const Recipe& recipe) {
    return recipe.loop ? recipe.length : std::max(recipe.length, SoundingEnd(recipe));
}

std::vector<float> Render(const Recipe& recipe, int sampleRate, bool* clipped) {
    const double rate = sampleRate;
    // A one-shot lasts until its last layer has faded (a cut tail clicks); a loop keeps
    // its length and its tails wrap around to its start.
    const size_t clipSamples = static_cast<size_t>(std::llround(ClipLength(recipe) * rate));
    // The buffer must reach the end of every tail even for a loop, whose clip is shorter, or there
    // would be nothing to wrap. As ClipLength is never above this end, the buffer also covers all
    // clipSamples read below.
    const double end = std::max(recipe.length, SoundingEnd(recipe));
    std::vector<double> mix(static_cast<size_t>(std::ceil(end * rate)) + 1, 0.0);

    RenderState state;
    // Layers run in recipe order because they share state: moving one noise layer before another
    // changes the noise each gets.
    for (const Layer& layer : recipe.layers) KindOf(layer).render(layer, recipe.length, rate, state, mix);

    if (recipe.loop)
        for (size_t i = clipSamples; i < mix.size() && clipSamples > 0; ++i) mix[i % clipSamples] += mix[i];
    std::vector<float> out(clipSamples);
    bool limited = false;
    for (size_t i = 0; i < clipSamples; ++i) {
        // Limiting comes after the clip volume, so a mix that peaks at 1.5 passes unlimited with
        // volume 0.6, at 0.9.
        double s = mix[i] * recipe.volume;
        if (s > 1.0 || s < -1.0) { limited = true; s = std::clamp(s, -1.0, 1.0); }
        out[i] = static_cast<float>(s);
    }
    if (clipped) *clipped = limited;
    return out;
}

std::string EncodeWav(const std::vector<float>& samples, int sampleRate) {
    std::string bytes;
    // Bytes are shifted out lowest first, as WAV requires, whatever the byte order of the machine.
    auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xFF)); };
    auto u16 = [&](std::uint16_t v) { bytes.push_back(static_cast<char>(v & 0xFF)); bytes.push_back(static_cast<char>(v >> 8)); };
    const std::uint32_t dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    bytes += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: the header is 44 bytes long, so 36 of them
    // count, plus the samples.
    u32(36 + dataSize);
    bytes += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<std::uint32_t>(sampleRate));
    // Bytes per second: two for each mono sample. The next two fields are the bytes per sample
    // frame and the bits per sample.
    u32(static_cast<std::uint32_t>(sampleRate) * 2);
    u16(2);
    u16(16);
    bytes += "data";
    u32(dataSize);
    for (float s : samples) {
        // Scaling by 32767 maps 1.0 and -1.0 to 32767 and -32767, so both sides stay symmetric.
        // The clamp keeps samples beyond that range from wrapping to the opposite sign in 16 bits.
        long v = std::lround(static_cast<double>(s) * 32767.0);
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::clamp(v, -32768L, 32767L))));
    }
    return bytes;
}

}  // namespace SoundGen
