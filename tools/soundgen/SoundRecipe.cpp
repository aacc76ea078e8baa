#include "SoundRecipe.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>

namespace SoundGen {
namespace {

constexpr double kPi = 3.14159265358979323846;

bool ToNumber(const std::string& word, double& out) {
    char* end = nullptr;
    out = std::strtod(word.c_str(), &end);
    return !word.empty() && end == word.c_str() + word.size() && std::isfinite(out);
}

// A comment starts at a '#' that begins a word, so that sharps like "C#5" stay notes.
std::string StripComment(const std::string& line) {
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1]))))
            return line.substr(0, i);
    return line;
}

// Reads the numbers after a keyword; adds an error when there are not `min`..`max` of them.
bool Numbers(const std::vector<std::string>& words, size_t min, size_t max, std::vector<double>& out,
             int line, std::vector<std::string>& errors) {
    out.clear();
    size_t count = words.size() - 1;
    if (count < min || count > max) {
        std::ostringstream message;
        message << "line " << line << ": '" << words[0] << "' takes ";
        if (min == max) message << min; else message << min << " to " << max;
        message << " number" << (max == 1 ? "" : "s");
        errors.push_back(message.str());
        return false;
    }
    for (size_t i = 1; i < words.size(); ++i) {
        double v = 0;
        if (!ToNumber(words[i], v)) {
            errors.push_back("line " + std::to_string(line) + ": '" + words[i] + "' is not a number");
            return false;
        }
        out.push_back(v);
    }
    return true;
}

// Envelope level at time t of a note held for `gate` seconds.
double EnvelopeAt(const Envelope& e, double t, double gate) {
    auto held = [&](double u) {
        if (u < 0) return 0.0;
        if (e.attack > 0 && u < e.attack) return u / e.attack;
        u -= e.attack;
        if (e.decay > 0 && u < e.decay) return 1.0 - (1.0 - e.sustain) * (u / e.decay);
        return e.sustain;
    };
    if (t < gate) return held(t);
    double r = t - gate;
    if (e.release <= 0 || r >= e.release) return 0.0;
    return held(gate) * (1.0 - r / e.release);
}

// Band-limiting correction for the jumps of square and saw waves.
double PolyBlep(double phase, double step) {
    if (phase < step) {
        double t = phase / step;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - step) {
        double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Oscillator(Wave wave, double phase, double step) {
    switch (wave) {
        case Wave::Sine: return std::sin(2 * kPi * phase);
        case Wave::Triangle: return 1.0 - 4.0 * std::fabs(phase - 0.5);
        case Wave::Saw: return 2.0 * phase - 1.0 - PolyBlep(phase, step);
        case Wave::Square: {
            double v = phase < 0.5 ? 1.0 : -1.0;
            v += PolyBlep(phase, step);
            double shifted = phase + 0.5;
            if (shifted >= 1.0) shifted -= 1.0;
            return v - PolyBlep(shifted, step);
        }
        case Wave::Noise: return 0;
    }
    return 0;
}

// One sounding note (or the whole layer when it has no notes).
struct Voice {
    double start, gate, from, to;
};

std::vector<Voice> VoicesOf(const Layer& layer, double clipLength) {
    std::vector<Voice> voices;
    if (!layer.notes.empty()) {
        for (size_t i = 0; i < layer.notes.size(); ++i)
            if (layer.notes[i] > 0)
                voices.push_back({layer.start + layer.noteStep * static_cast<double>(i), layer.noteStep,
                                  layer.notes[i], layer.notes[i]});
        return voices;
    }
    double gate = layer.length >= 0 ? layer.length
                                    : std::max(0.0, clipLength - layer.start - layer.envelope.release);
    voices.push_back({layer.start, gate, layer.pitchFrom, layer.pitchTo});
    return voices;
}

}  // namespace

double NoteFrequency(const std::string& name) {
    static const int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (name.size() < 2) return 0;
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') return 0;
    int semitone = kSemitone[letter - 'A'];
    size_t i = 1;
    if (name[i] == '#') { ++semitone; ++i; }
    else if (name[i] == 'b') { --semitone; ++i; }
    if (i >= name.size()) return 0;
    char* end = nullptr;
    long octave = std::strtol(name.c_str() + i, &end, 10);
    if (end != name.c_str() + name.size() || octave < 0 || octave > 9) return 0;
    int midi = static_cast<int>((octave + 1) * 12) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

ParseResult ParseRecipe(const std::string& text) {
    ParseResult result;
    Recipe& recipe = result.recipe;
    auto& errors = result.errors;
    std::istringstream lines(text);
    std::string raw;
    int lineNo = 0;
    bool haveLength = false;
    Layer* layer = nullptr;
    std::vector<double> n;
    while (std::getline(lines, raw)) {
        ++lineNo;
        std::istringstream in(StripComment(raw));
        std::vector<std::string> words;
        for (std::string w; in >> w;) words.push_back(w);
        if (words.empty()) continue;
        const std::string& key = words[0];
        auto where = [&] { return "line " + std::to_string(lineNo) + ": "; };

        if (key == "tone" || key == "noise") {
            recipe.layers.emplace_back();
            layer = &recipe.layers.back();
            layer->line = lineNo;
            if (key == "noise") {
                layer->wave = Wave::Noise;
                if (words.size() != 1) errors.push_back(where() + "'noise' takes nothing after it");
                continue;
            }
            static const std::pair<const char*, Wave> kWaves[] = {
                {"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"square", Wave::Square}, {"saw", Wave::Saw}};
            bool found = false;
            if (words.size() == 2)
                for (auto& [name, wave] : kWaves)
                    if (words[1] == name) { layer->wave = wave; found = true; }
            if (!found) errors.push_back(where() + "'tone' takes one wave: sine, triangle, square or saw");
            continue;
        }
        if (!layer) {
            if (key == "length" && Numbers(words, 1, 1, n, lineNo, errors)) {
                recipe.length = n[0];
                haveLength = true;
                if (n[0] <= 0 || n[0] > 600) errors.push_back(where() + "length must be above 0 and at most 600 s");
            } else if (key == "volume" && Numbers(words, 1, 1, n, lineNo, errors)) {
                recipe.volume = n[0];
            } else if (key == "loop") {
                recipe.loop = true;
            } else if (key != "length" && key != "volume") {
                errors.push_back(where() + "unknown setting '" + key + "' (before the first layer: length, volume, loop)");
            }
            continue;
        }
        if (key == "pitch") {
            if (layer->wave == Wave::Noise) errors.push_back(where() + "noise has no pitch");
            else if (Numbers(words, 1, 2, n, lineNo, errors)) {
                layer->pitchFrom = n[0];
                layer->pitchTo = n.size() > 1 ? n[1] : n[0];
                if (layer->pitchFrom <= 0 || layer->pitchTo <= 0) errors.push_back(where() + "pitch must be above 0 Hz");
            }
        } else if (key == "notes") {
            if (layer->wave == Wave::Noise) { errors.push_back(where() + "noise has no notes"); continue; }
            double step = 0;
            if (words.size() < 3 || !ToNumber(words[1], step) || step <= 0) {
                errors.push_back(where() + "'notes' takes a step in seconds and at least one note");
                continue;
            }
            layer->noteStep = step;
            layer->notes.clear();
            for (size_t i = 2; i < words.size(); ++i) {
                if (words[i] == "-") { layer->notes.push_back(0); continue; }
                double f = NoteFrequency(words[i]);
                if (f <= 0) errors.push_back(where() + "'" + words[i] + "' is not a note (like A4, C#5, Eb3) or '-'");
                layer->notes.push_back(f);
            }
        } else if (key == "envelope") {
            if (Numbers(words, 4, 4, n, lineNo, errors)) {
                layer->envelope = {n[0], n[1], n[2], n[3]};
                if (n[0] < 0 || n[1] < 0 || n[3] < 0 || n[2] < 0 || n[2] > 1)
                    errors.push_back(where() + "envelope times must be 0 or more and the sustain level 0..1");
            }
        } else if (key == "volume") {
            if (Numbers(words, 1, 1, n, lineNo, errors)) layer->volume = n[0];
        } else if (key == "start") {
            if (Numbers(words, 1, 1, n, lineNo, errors)) layer->start = n[0];
        } else if (key == "length") {
            if (Numbers(words, 1, 1, n, lineNo, errors)) layer->length = n[0];
        } else if (key == "vibrato") {
            if (Numbers(words, 2, 2, n, lineNo, errors)) { layer->vibratoRate = n[0]; layer->vibratoCents = n[1]; }
        } else if (key == "detune") {
            if (Numbers(words, 1, 1, n, lineNo, errors)) layer->detuneCents = n[0];
        } else if (key == "lowpass" || key == "highpass") {
            if (layer->wave != Wave::Noise) errors.push_back(where() + "'" + key + "' is for noise layers");
            else if (Numbers(words, 1, 1, n, lineNo, errors)) (key == "lowpass" ? layer->lowpass : layer->highpass) = n[0];
        } else if (key == "loop") {
            errors.push_back(where() + "'loop' belongs before the first layer");
        } else {
            errors.push_back(where() + "unknown setting '" + key + "'");
        }
    }
    if (!haveLength) errors.push_back("line 1: the recipe has no 'length'");
    if (recipe.layers.empty()) errors.push_back("line 1: the recipe has no layer (tone or noise)");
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
    const double end = std::max(recipe.length, SoundingEnd(recipe));
    std::vector<double> mix(static_cast<size_t>(std::ceil(end * rate)) + 1, 0.0);

    std::uint32_t seed = 0x2545F491u;
    for (const Layer& layer : recipe.layers) {
        double lowState = 0, highState = 0;
        const double lowA = layer.lowpass > 0 ? 1.0 - std::exp(-2 * kPi * layer.lowpass / rate) : 1.0;
        const double highA = layer.highpass > 0 ? 1.0 - std::exp(-2 * kPi * layer.highpass / rate) : 0.0;
        for (const Voice& v : VoicesOf(layer, recipe.length)) {
            const double duration = v.gate + layer.envelope.release;
            const size_t first = static_cast<size_t>(std::max(0.0, std::round(v.start * rate)));
            const size_t count = static_cast<size_t>(std::ceil(duration * rate));
            double phase[2] = {0, 0};
            const int voices = layer.detuneCents != 0 ? 2 : 1;
            for (size_t i = 0; i < count && first + i < mix.size(); ++i) {
                double t = static_cast<double>(i) / rate;
                double level = EnvelopeAt(layer.envelope, t, v.gate);
                double sample = 0;
                if (layer.wave == Wave::Noise) {
                    seed = seed * 1664525u + 1013904223u;
                    double white = static_cast<double>(seed >> 8) / static_cast<double>(1u << 23) - 1.0;
                    lowState += lowA * (white - lowState);
                    highState += highA * (lowState - highState);
                    sample = lowState - (layer.highpass > 0 ? highState : 0.0);
                } else {
                    double f = v.from;
                    if (v.to != v.from && duration > 0) f = v.from * std::pow(v.to / v.from, std::min(1.0, t / duration));
                    if (layer.vibratoCents != 0)
                        f *= std::pow(2.0, layer.vibratoCents / 1200.0 * std::sin(2 * kPi * layer.vibratoRate * t));
                    for (int k = 0; k < voices; ++k) {
                        double fk = k == 0 ? f : f * std::pow(2.0, layer.detuneCents / 1200.0);
                        double step = std::min(0.5, fk / rate);
                        sample += Oscillator(layer.wave, phase[k], step) / voices;
                        phase[k] += step;
                        if (phase[k] >= 1.0) phase[k] -= 1.0;
                    }
                }
                mix[first + i] += sample * level * layer.volume;
            }
        }
    }

    if (recipe.loop)
        for (size_t i = clipSamples; i < mix.size() && clipSamples > 0; ++i) mix[i % clipSamples] += mix[i];
    std::vector<float> out(clipSamples);
    bool limited = false;
    for (size_t i = 0; i < clipSamples; ++i) {
        double s = mix[i] * recipe.volume;
        if (s > 1.0 || s < -1.0) { limited = true; s = std::clamp(s, -1.0, 1.0); }
        out[i] = static_cast<float>(s);
    }
    if (clipped) *clipped = limited;
    return out;
}

std::string EncodeWav(const std::vector<float>& samples, int sampleRate) {
    std::string bytes;
    auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xFF)); };
    auto u16 = [&](std::uint16_t v) { bytes.push_back(static_cast<char>(v & 0xFF)); bytes.push_back(static_cast<char>(v >> 8)); };
    const std::uint32_t dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    bytes += "RIFF";
    u32(36 + dataSize);
    bytes += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<std::uint32_t>(sampleRate));
    u32(static_cast<std::uint32_t>(sampleRate) * 2);
    u16(2);
    u16(16);
    bytes += "data";
    u32(dataSize);
    for (float s : samples) {
        long v = std::lround(static_cast<double>(s) * 32767.0);
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::clamp(v, -32768L, 32767L))));
    }
    return bytes;
}

}  // namespace SoundGen
