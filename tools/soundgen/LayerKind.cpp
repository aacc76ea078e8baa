/*
 * Holds what tone and noise layers have in common: the lookup of kinds and settings by name, the
 * settings both accept, and the timing of a layer. The parser picks a kind by a line's first word
 * and finds settings in the tables; to render, KindOf gives the kind, which lays out its notes
 * with VoicesOf and gets each sample's level from EnvelopeAt through MixVoice. The tables are
 * function-local statics built on first use, so they do not depend on the order in which source
 * files set up their globals.
 */
#include "LayerKind.h"

namespace SoundGen {
namespace {

void ReadEnvelope(const RecipeLine& line, Layer& layer) {
    std::vector<double> n;
    if (!line.Numbers(4, 4, n)) return;
    layer.envelope = {n[0], n[1], n[2], n[3]};
    if (n[0] < 0 || n[1] < 0 || n[3] < 0 || n[2] < 0 || n[2] > 1)
        line.Error("envelope times must be 0 or more and the sustain level 0..1");
}

void ReadVibrato(const RecipeLine& line, Layer& layer) {
    std::vector<double> n;
    if (!line.Numbers(2, 2, n)) return;
    layer.vibratoRate = n[0];
    layer.vibratoCents = n[1];
}

}  // namespace

const std::vector<const LayerKind*>& LayerKinds() {
    static const std::vector<const LayerKind*> kinds = {&ToneLayer(), &NoiseLayer()};
    return kinds;
}

const LayerKind* FindLayerKind(const std::string& name) {
    for (const LayerKind* kind : LayerKinds())
        if (name == kind->name) return kind;
    return nullptr;
}

const LayerKind& KindOf(const Layer& layer) {
    for (const LayerKind* kind : LayerKinds())
        if (kind->has(layer)) return *kind;
    // Tone accepts every wave but Noise, so the loop finds a kind for both sorts of layer; this
    // return only completes the function.
    return ToneLayer();
}

const std::vector<LayerSetting>& CommonLayerSettings() {
    static const std::vector<LayerSetting> settings = {
        {"envelope", ReadEnvelope, ""},
        {"volume", ReadNumber<&Layer::volume>, ""},
        {"start", ReadNumber<&Layer::start>, ""},
        {"length", ReadNumber<&Layer::length>, ""},
        {"vibrato", ReadVibrato, ""},
        {"detune", ReadNumber<&Layer::detuneCents>, ""},
    };
    return settings;
}

const LayerSetting* FindSetting(const std::vector<LayerSetting>& settings, const std::string& key) {
    for (const LayerSetting& setting : settings)
        if (key == setting.key) return &setting;
    return nullptr;
}

std::vector<Voice> VoicesOf(const Layer& layer, double clipLength) {
    std::vector<Voice> voices;
    if (!layer.notes.empty()) {
        // Rests make no voice but keep their slot: with a step of 0.25 the note at index 2 starts
        // 0.5 s after the layer even if index 1 rests. The gate is the whole step, so a note's
        // release overlaps the next note.
        for (size_t i = 0; i < layer.notes.size(); ++i)
            if (layer.notes[i] > 0)
                voices.push_back({layer.start + layer.noteStep * static_cast<double>(i), layer.noteStep,
                                  layer.notes[i], layer.notes[i]});
        return voices;
    }
    // With no length given, the release is taken out of the gate so that the fade ends at the
    // clip's end: a 1 s clip, start 0.2 and release 0.1 give a gate of 0.7. The floor of 0 covers
    // a layer that starts too late for that.
    double gate = layer.length >= 0 ? layer.length
                                    : std::max(0.0, clipLength - layer.start - layer.envelope.release);
    voices.push_back({layer.start, gate, layer.pitchFrom, layer.pitchTo});
    return voices;
}

double EnvelopeAt(const Envelope& e, double t, double gate) {
    // Level while the note is held. With envelope 0.002 0.03 0.4, 0.017 s is halfway through the
    // decay: 1 - 0.6 * 0.5 = 0.7. The tests above 0 skip an absent stage and keep it from dividing
    // by zero.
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
    // The fade starts from the level reached at the gate, not from the sustain level, so a note
    // released in mid-attack does not jump.
    return held(gate) * (1.0 - r / e.release);
}

}  // namespace SoundGen
