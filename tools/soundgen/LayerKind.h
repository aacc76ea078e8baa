#pragma once
// The kinds of layer a sound recipe has (tone, noise): for each, how its first line
// reads, the settings only it takes, and how it renders into the mix. The settings
// every layer takes, and the voices a layer sounds, are here too.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "RecipeLine.h"
#include "SoundRecipe.h"

namespace SoundGen {

inline constexpr double kPi = 3.14159265358979323846;

struct LayerSetting {
    const char* key;
    void (*read)(const RecipeLine& line, Layer& layer);
    // The mistake when a layer of another kind has it.
    const char* elsewhere;
};

// What the layers of one clip share while they render: the noise generator runs on
// from one noise layer to the next.
struct RenderState {
    std::uint32_t noiseSeed = 0x2545F491u;
};

struct LayerKind {
    const char* name;
    // Reads the layer's first line ("tone sine", "noise") into the new layer.
    void (*begin)(const RecipeLine& line, Layer& layer);
    // Whether the layer is of this kind.
    bool (*has)(const Layer& layer);
    std::vector<LayerSetting> settings;
    // Adds the layer to the mix (samples at `rate` from the clip's start).
    void (*render)(const Layer& layer, double clipLength, double rate, RenderState& state, std::vector<double>& mix);
};

const LayerKind& ToneLayer();
const LayerKind& NoiseLayer();
// Every kind, by the name that starts its layers.
const std::vector<const LayerKind*>& LayerKinds();
// The kind named `name`; null when there is none.
const LayerKind* FindLayerKind(const std::string& name);
const LayerKind& KindOf(const Layer& layer);
// The settings every kind of layer takes: envelope, volume, start, length, vibrato, detune.
const std::vector<LayerSetting>& CommonLayerSettings();
const LayerSetting* FindSetting(const std::vector<LayerSetting>& settings, const std::string& key);

// A setting of one number into a field of the layer.
template <double Layer::*field> void ReadNumber(const RecipeLine& line, Layer& layer) {
    std::vector<double> n;
    if (line.Numbers(1, 1, n)) layer.*field = n[0];
}

// One sounding note (or the whole layer when it has no notes).
struct Voice {
    double start, gate, from, to;
};

std::vector<Voice> VoicesOf(const Layer& layer, double clipLength);

// Envelope level at time t of a note held for `gate` seconds.
double EnvelopeAt(const Envelope& e, double t, double gate);

// Adds one voice of the layer to the mix, under the layer's envelope and volume;
// `sampleAt(t)` gives the voice's raw samples in order, t seconds into the voice.
template <class SampleAt>
void MixVoice(const Layer& layer, const Voice& v, double rate, std::vector<double>& mix, SampleAt&& sampleAt) {
    const double duration = v.gate + layer.envelope.release;
    const size_t first = static_cast<size_t>(std::max(0.0, std::round(v.start * rate)));
    const size_t count = static_cast<size_t>(std::ceil(duration * rate));
    for (size_t i = 0; i < count && first + i < mix.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        double level = EnvelopeAt(layer.envelope, t, v.gate);
        double sample = sampleAt(t);
        mix[first + i] += sample * level * layer.volume;
    }
}

}  // namespace SoundGen
