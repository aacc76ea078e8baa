// The noise layer: "noise", white noise through an optional low-pass and high-pass
// filter.
#include "LayerKind.h"

namespace SoundGen {
namespace {

void Begin(const RecipeLine& line, Layer& layer) {
    // Set before the check, so a faulty first line still makes a noise layer and the settings
    // under it are looked up as noise settings.
    layer.wave = Wave::Noise;
    if (line.words.size() != 1) line.Error("'noise' takes nothing after it");
}

bool Has(const Layer& layer) { return layer.wave == Wave::Noise; }

void Render(const Layer& layer, double clipLength, double rate, RenderState& state, std::vector<double>& mix) {
    double lowState = 0, highState = 0;
    // One-pole filter coefficients: 2000 Hz at 44100 Hz gives about 0.248, the share of the gap to
    // the input closed per sample. Without a low-pass, 1.0 makes lowState equal the input.
    const double lowA = layer.lowpass > 0 ? 1.0 - std::exp(-2 * kPi * layer.lowpass / rate) : 1.0;
    const double highA = layer.highpass > 0 ? 1.0 - std::exp(-2 * kPi * layer.highpass / rate) : 0.0;
    // A reference, so the next noise layer continues the sequence instead of repeating it; the
    // filter states start afresh for each layer.
    std::uint32_t& seed = state.noiseSeed;
    for (const Voice& v : VoicesOf(layer, clipLength)) {
        MixVoice(layer, v, rate, mix, [&](double) {
            seed = seed * 1664525u + 1013904223u;
            // The top 24 bits, divided by 2^23 and shifted down, give values from -1 up to just
            // below 1.
            double white = static_cast<double>(seed >> 8) / static_cast<double>(1u << 23) - 1.0;
            lowState += lowA * (white - lowState);
            highState += highA * (lowState - highState);
            // Subtracting the slow average held in highState leaves what lies above the high-pass
            // frequency.
            return lowState - (layer.highpass > 0 ? highState : 0.0);
        });
    }
}

}  // namespace

const LayerKind& NoiseLayer() {
    static const LayerKind kind{"noise", Begin, Has,
                                {{"lowpass", ReadNumber<&Layer::lowpass>, "'lowpass' is for noise layers"},
                                 {"highpass", ReadNumber<&Layer::highpass>, "'highpass' is for noise layers"}},
                                Render};
    return kind;
}

}  // namespace SoundGen
