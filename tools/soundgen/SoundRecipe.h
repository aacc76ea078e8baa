#pragma once
// A sound recipe: a few layers of tones and noise, each with an envelope, mixed into
// one mono clip. The build turns every content/sounds/NAME.sound into NAME.wav.
//
// The text format, one setting per line, '#' starts a comment:
//
//     length 0.12            # seconds of the whole clip (required); a one-shot clip
//                            # is lengthened until its last layer has faded
//     volume 0.8             # of the whole mix, 0..1 (default 1)
//     loop                   # the clip loops: tails past the end wrap to its start
//
//     tone sine              # a layer; waves: sine, triangle, square, saw
//       pitch 1200 600       # Hz at the start and at the end (exponential glide);
//                            # one value holds the pitch
//       envelope 0.002 0.03 0.4 0.05   # attack s, decay s, sustain level, release s
//       volume 0.6           # of this layer (default 1)
//       start 0.01           # when the layer begins, s (default 0)
//       length 0.08          # how long it sounds before its release, s (default: to the end)
//       vibrato 5 20         # rate Hz, depth in cents
//       detune 8             # adds a second voice this many cents higher
//       notes 0.25 C4 E4 - G4   # instead of pitch: one note per step of 0.25 s,
//                            # "-" rests; the envelope restarts on every note
//
//     noise                  # a layer of white noise
//       lowpass 2000         # Hz, removes what is above (default: none)
//       highpass 300         # Hz, removes what is below (default: none)
//       envelope ... volume ... start ... length ...   # as for tones
//
// Indented lines belong to the layer above them; indentation is only for reading.
#include <string>
#include <vector>

namespace SoundGen {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

struct Envelope {
    double attack = 0.005, decay = 0.0, sustain = 1.0, release = 0.01;
};

struct Layer {
    Wave wave = Wave::Sine;
    double pitchFrom = 440, pitchTo = 440;
    std::vector<double> notes;  // Hz per step; 0 rests
    double noteStep = 0;
    Envelope envelope;
    double volume = 1;
    double start = 0;
    double length = -1;  // -1: to the end of the clip
    double vibratoRate = 0, vibratoCents = 0;
    double detuneCents = 0;
    double lowpass = 0, highpass = 0;
    int line = 0;
};

struct Recipe {
    double length = 0;
    double volume = 1;
    bool loop = false;
    std::vector<Layer> layers;
};

struct ParseResult {
    Recipe recipe;
    std::vector<std::string> errors;  // "line N: what is wrong"
};

ParseResult ParseRecipe(const std::string& text);

// Seconds at which the last layer has faded out (its last release ended).
double SoundingEnd(const Recipe& recipe);
// Seconds of the rendered clip: the recipe's length for a loop; for a one-shot at
// least until the last layer has faded.
double ClipLength(const Recipe& recipe);

// Renders mono samples in -1..1 at the sample rate; `clipped` tells whether any
// sample had to be limited.
std::vector<float> Render(const Recipe& recipe, int sampleRate, bool* clipped = nullptr);

// 16-bit PCM mono WAV file bytes.
std::string EncodeWav(const std::vector<float>& samples, int sampleRate);

// Frequency of a note name like "A4", "C#5", "Eb3"; 0 when it is not one.
double NoteFrequency(const std::string& name);

}  // namespace SoundGen
