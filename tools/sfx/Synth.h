#pragma once
// Building blocks of the game's sound generator: oscillators with glides and vibrato, FM
// bells, enveloped and filtered noise, a state-variable filter, echo, a small reverb and
// level helpers. Everything is deterministic: noise comes from a seeded generator, never
// from the clock. Buffers are mono floats at 44.1 kHz.
#include <cstdint>
#include <vector>

namespace sfx {

constexpr int kRate = 44100;
using Buffer = std::vector<float>;

// xorshift64*: the same seed gives the same sounds on every machine.
class Rng {
 public:
  explicit Rng(uint64_t seed) : s_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
  double Uniform();  // [0, 1)
  double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
  float Noise() { return static_cast<float>(Uniform() * 2 - 1); }

 private:
  uint64_t s_;
};

enum class Wave { Sine, Triangle, Square, Saw, Pulse };

enum class FilterKind { None, LowPass, HighPass, BandPass };

// One note. Times in seconds, frequencies in hertz, amp as a linear gain.
struct Tone {
  double freq = 440;
  double freqEnd = 0;      // glide (exponential) to this over glideTime; 0: none
  double glideTime = 0;    // 0: over the whole note
  Wave wave = Wave::Sine;
  double amp = 0.5;
  double attack = 0.004;
  double decay = 0.25;     // time constant of the fall after the attack
  double sustain = 0;      // level the fall settles at (0..1)
  double length = 0.4;     // the note is cut (with `release`) here
  double release = 0.02;
  double vibratoHz = 0, vibratoDepth = 0, vibratoDelay = 0;  // depth in semitones
  double fmRatio = 0, fmIndex = 0, fmDecay = 0.2;  // a sine modulator for bells
  FilterKind filter = FilterKind::None;
  double cutoff = 8000, cutoffEnd = 0, cutoffTime = 0.2, resonance = 0.7;
  double pulseWidth = 0.25;
  double detune = 0;       // cents of a second, mixed-in copy (0: none)
};

// Enveloped noise through a sweeping filter.
struct NoiseBurst {
  double amp = 0.3;
  double attack = 0.002;
  double decay = 0.1;
  double length = 0.2;
  FilterKind filter = FilterKind::BandPass;
  double cutoff = 2000, cutoffEnd = 0, resonance = 1.0;
  double swell = 0;        // > 0: the level rises to a peak at this time instead
};

class Synth {
 public:
  static double Midi(double note);  // 69 = A4 = 440 Hz
  static Buffer Make(double seconds);
  static double Seconds(const Buffer& b) { return static_cast<double>(b.size()) / kRate; }
  // Mixes into b from `at` seconds; wrap adds what runs past the end at the start (loops).
  static void AddTone(Buffer& b, double at, const Tone& t, bool wrap = false);
  static void AddNoise(Buffer& b, double at, const NoiseBurst& n, Rng& rng, bool wrap = false);
  static void Mix(Buffer& into, const Buffer& from, double gain, double at = 0);

  static void Filter(Buffer& b, FilterKind kind, double cutoff, double resonance = 0.7);
  static void Echo(Buffer& b, double delay, double feedback, double mix, bool circular = false);
  static void Reverb(Buffer& b, double size, double damping, double mix, bool circular = false);
  static void SoftClip(Buffer& b, double drive);
  static void Gain(Buffer& b, double gain);
  static void Normalize(Buffer& b, double peakDb);
  static void FadeEdges(Buffer& b, double fadeIn, double fadeOut);
  static double Peak(const Buffer& b);
};

// Zavalishin's state-variable filter: stable however fast its cutoff moves.
class Svf {
 public:
  void Set(double cutoff, double resonance);
  float Run(float x, FilterKind kind);

 private:
  double g_ = 0, k_ = 1.4, a1_ = 0, a2_ = 0, a3_ = 0;
  double ic1_ = 0, ic2_ = 0;
};

}  // namespace sfx
