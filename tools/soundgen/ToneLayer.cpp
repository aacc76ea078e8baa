// The tone layer: "tone <wave>", a pitch that glides or a row of notes, and the
// oscillator of its wave (with an optional detuned second voice and vibrato).
#include "LayerKind.h"

namespace SoundGen {
namespace {

void Begin(const RecipeLine& line, Layer& layer) {
    static const std::pair<const char*, Wave> kWaves[] = {
        {"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"square", Wave::Square}, {"saw", Wave::Saw}};
    bool found = false;
    if (line.words.size() == 2)
        for (auto& [name, wave] : kWaves)
            if (line.words[1] == name) { layer.wave = wave; found = true; }
    // On a mistake the layer keeps its default sine wave, so it still counts as a tone and its
    // pitch or notes lines are read as usual.
    if (!found) line.Error("'tone' takes one wave: sine, triangle, square or saw");
}

bool Has(const Layer& layer) { return layer.wave != Wave::Noise; }

void ReadPitch(const RecipeLine& line, Layer& layer) {
    std::vector<double> n;
    if (!line.Numbers(1, 2, n)) return;
    layer.pitchFrom = n[0];
    // A single value fills both ends, and Render takes equal ends to mean no glide.
    layer.pitchTo = n.size() > 1 ? n[1] : n[0];
    if (layer.pitchFrom <= 0 || layer.pitchTo <= 0) line.Error("pitch must be above 0 Hz");
}

void ReadNotes(const RecipeLine& line, Layer& layer) {
    const std::vector<std::string>& words = line.words;
    double step = 0;
    if (words.size() < 3 || !ToNumber(words[1], step) || step <= 0) {
        line.Error("'notes' takes a step in seconds and at least one note");
        return;
    }
    layer.noteStep = step;
    // A later notes line replaces the earlier one instead of adding to it.
    layer.notes.clear();
    for (size_t i = 2; i < words.size(); ++i) {
        if (words[i] == "-") { layer.notes.push_back(0); continue; }
        double f = NoteFrequency(words[i]);
        if (f <= 0) line.Error("'" + words[i] + "' is not a note (like A4, C#5, Eb3) or '-'");
        // An unknown note is stored as 0 like a rest, so the notes after it keep their place.
        layer.notes.push_back(f);
    }
}

// Band-limiting correction for the jumps of square and saw waves.
double PolyBlep(double phase, double step) {
    // Phase runs from 0 to 1 and step is its advance per sample; the correction acts only within
    // one step of the wrap. At phase 0 it is -1, which lifts a saw from -1 to 0, the middle of its
    // jump, and it fades to 0 by phase = step.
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
        // Runs from -1 at phase 0 to 1 at phase 0.5 and back; with no jump in it, it needs no
        // correction.
        case Wave::Triangle: return 1.0 - 4.0 * std::fabs(phase - 0.5);
        case Wave::Saw: return 2.0 * phase - 1.0 - PolyBlep(phase, step);
        case Wave::Square: {
            double v = phase < 0.5 ? 1.0 : -1.0;
            // The square rises at phase 0 and falls at 0.5. The first correction smooths the rise;
            // the second, taken half a cycle on and subtracted, smooths the fall.
            v += PolyBlep(phase, step);
            double shifted = phase + 0.5;
            if (shifted >= 1.0) shifted -= 1.0;
            return v - PolyBlep(shifted, step);
        }
        case Wave::Noise: return 0;
    }
    return 0;
}

void Render(const Layer& layer, double clipLength, double rate, RenderState&, std::vector<double>& mix) {
    const int voices = layer.detuneCents != 0 ? 2 : 1;
    for (const Voice& v : VoicesOf(layer, clipLength)) {
        // The glide spans the release too, so the end pitch is reached as the sound dies out.
        const double duration = v.gate + layer.envelope.release;
        // Each note starts its oscillators at phase 0.
        double phase[2] = {0, 0};
        MixVoice(layer, v, rate, mix, [&](double t) {
            double f = v.from;
            // Equal times give equal pitch ratios: 1200 to 600 Hz passes about 849 Hz halfway, not
            // 900.
            if (v.to != v.from && duration > 0) f = v.from * std::pow(v.to / v.from, std::min(1.0, t / duration));
            if (layer.vibratoCents != 0)
                f *= std::pow(2.0, layer.vibratoCents / 1200.0 * std::sin(2 * kPi * layer.vibratoRate * t));
            double sample = 0;
            for (int k = 0; k < voices; ++k) {
                double fk = k == 0 ? f : f * std::pow(2.0, layer.detuneCents / 1200.0);
                // Capped at half a cycle per sample, the highest frequency the rate can carry. The
                // cap also means that one subtraction below is enough to bring the phase back
                // under 1.
                double step = std::min(0.5, fk / rate);
                // Dividing by the number of voices keeps a detuned pair within the range of a
                // single one.
                sample += Oscillator(layer.wave, phase[k], step) / voices;
                // Phase is summed sample by sample rather than worked out from t, so glides and
                // vibrato bend the pitch without breaks in the wave. This relies on MixVoice
                // asking for samples in order.
                phase[k] += step;
                if (phase[k] >= 1.0) phase[k] -= 1.0;
            }
            return sample;
        });
    }
}

}  // namespace

const LayerKind& ToneLayer() {
    static const LayerKind kind{"tone", Begin, Has,
                                {{"pitch", ReadPitch, "noise has no pitch"}, {"notes", ReadNotes, "noise has no notes"}},
                                Render};
    return kind;
}

}  // namespace SoundGen
