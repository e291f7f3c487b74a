/*
 * Renders notes and noise sample by sample into float buffers, then reshapes whole buffers in
 * place with filter, echo, reverb and level steps. AddTone and AddNoise each multiply a source by
 * an envelope, may pass it through their own Svf, and add it to what the buffer already holds;
 * Index decides where a sample lands. Nothing limits the running sum, so level steps such as
 * Normalize belong after the mixing. The only state that outlives a call is in the caller's Rng
 * and Svf objects, so the order of AddNoise calls sharing one Rng shapes the result.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace sfx {

namespace {
constexpr double kTau = 6.283185307179586;

// Band-limited steps for saw and square (polyBLEP), so high notes stay clean.
double Blep(double t, double dt) {
  // In the first step after the jump t is rescaled to 0..1 and the correction climbs from -1 to 0.
  // With dt 0.01 and t 0.005, t becomes 0.5 and the result is -0.25.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

// Expects phase in [0, 1) and dt as the phase advance per sample, which sets how wide the smoothed
// edges are.
double Osc(Wave w, double phase, double dt, double width) {
  switch (w) {
    case Wave::Sine: return std::sin(kTau * phase);
    case Wave::Triangle: return 1 - 4 * std::fabs(phase - 0.5);
    case Wave::Saw: return 2 * phase - 1 - Blep(phase, dt);
    case Wave::Square:
    case Wave::Pulse: {
      double pw = w == Wave::Square ? 0.5 : width;
      double v = phase < pw ? 1 : -1;
      v += Blep(phase, dt);
      // Shifting the phase by 1 - pw puts the falling edge at 0, where Blep expects a jump; it is
      // subtracted because this edge goes down.
      v -= Blep(std::fmod(phase + 1 - pw, 1.0), dt);
      return v * 0.8;
    }
  }
  return 0;
}

// Callers must test ok before using the result, since a negative i becomes a huge size_t. An empty
// buffer skips the wrap branch, which would divide by zero, and fails the range test.
size_t Index(const Buffer& b, long long i, bool wrap, bool* ok) {
  long long n = static_cast<long long>(b.size());
  if (wrap && n > 0) {
    *ok = true;
    // The second modulo handles negative positions: with n 100, i = -1 gives -1, then 99.
    return static_cast<size_t>(((i % n) + n) % n);
  }
  *ok = i >= 0 && i < n;
  return static_cast<size_t>(i);
}
}  // namespace

double Rng::Uniform() {
  s_ ^= s_ >> 12;
  s_ ^= s_ << 25;
  s_ ^= s_ >> 27;
  // Keeps the top 53 bits, which a double holds exactly, and divides by 2^53, so the result stays
  // below 1.
  return static_cast<double>((s_ * 2685821657736338717ull) >> 11) / 9007199254740992.0;
}

// Must run before the first Run, as the coefficients start at zero. It leaves the filter's memory
// alone, so the cutoff can move on each sample without a restart.
void Svf::Set(double cutoff, double resonance) {
  // The tangent below shoots up near half the sample rate, so the cutoff stops at 19845 Hz.
  cutoff = std::clamp(cutoff, 20.0, kRate * 0.45);
  g_ = std::tan(3.141592653589793 * cutoff / kRate);
  k_ = 1.0 / std::max(0.1, resonance);
  a1_ = 1 / (1 + g_ * (g_ + k_));
  a2_ = g_ * a1_;
  a3_ = g_ * a2_;
}

// One update yields all the responses: v1 is the band, v2 the low part, and the high part is what
// remains of x.
float Svf::Run(float x, FilterKind kind) {
  double v3 = x - ic2_;
  double v1 = a1_ * ic1_ + a2_ * v3;
  double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  ic1_ = 2 * v1 - ic1_;
  ic2_ = 2 * v2 - ic2_;
  switch (kind) {
    case FilterKind::None: return x;
    case FilterKind::LowPass: return static_cast<float>(v2);
    case FilterKind::BandPass: return static_cast<float>(v1);
    case FilterKind::HighPass: return static_cast<float>(x - k_ * v1 - v2);
  }
  return x;
}

double Synth::Midi(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12); }

Buffer Synth::Make(double seconds) { return Buffer(static_cast<size_t>(std::lround(seconds * kRate)), 0.0f); }

void Synth::AddTone(Buffer& b, double at, const Tone& t, bool wrap) {
  long long start = std::lround(at * kRate);
  long long count = std::lround(t.length * kRate);
  double glide = t.glideTime > 0 ? t.glideTime : t.length;
  double phase = 0, phase2 = 0.37, modPhase = 0;
  Svf svf;
  for (long long i = 0; i < count; ++i) {
    double time = static_cast<double>(i) / kRate;
    double f = t.freq;
    // Equal times give equal pitch ratios: from 400 to 100 Hz, the halfway point is 200. The min
    // holds the end pitch once the glide is over.
    if (t.freqEnd > 0) f = t.freq * std::pow(t.freqEnd / t.freq, std::min(1.0, time / glide));
    if (t.vibratoDepth > 0 && time > t.vibratoDelay) {
      // The vibrato grows to full depth over 0.15 seconds, so the pitch does not jump when it sets
      // in.
      double ramp = std::min(1.0, (time - t.vibratoDelay) / 0.15);
      f *= std::pow(2.0, ramp * t.vibratoDepth / 12 * std::sin(kTau * t.vibratoHz * (time - t.vibratoDelay)));
    }
    // An attack of 0 goes straight to the decay branch, so nothing divides by zero. With sustain
    // 0.2, one decay time after the attack the level is 0.2 + 0.8 * 0.368, about 0.49.
    double env = time < t.attack ? time / t.attack
                                 : t.sustain + (1 - t.sustain) * std::exp(-(time - t.attack) / std::max(1e-4, t.decay));
    double tail = t.length - time;
    if (tail < t.release) env *= std::max(0.0, tail / t.release);
    double dt = f / kRate;
    double v;
    if (t.fmIndex > 0) {
      // The modulation fades on its own clock, so a note starts bright and ends near a pure sine.
      double index = t.fmIndex * std::exp(-time / std::max(1e-4, t.fmDecay));
      v = std::sin(kTau * phase + index * std::sin(kTau * modPhase));
      modPhase += dt * t.fmRatio;
      modPhase -= std::floor(modPhase);
    } else {
      v = Osc(t.wave, phase, dt, t.pulseWidth);
    }
    if (t.detune != 0) {
      double dt2 = dt * std::pow(2.0, t.detune / 1200);
      v = 0.6 * v + 0.6 * Osc(t.wave, phase2, dt2, t.pulseWidth);
      phase2 += dt2;
      phase2 -= std::floor(phase2);
    }
    // Phase is accumulated rather than computed from time, so a changing frequency bends the wave
    // without a click.
    phase += dt;
    phase -= std::floor(phase);
    if (t.filter != FilterKind::None) {
      double c = t.cutoff;
      if (t.cutoffEnd > 0) c = t.cutoff * std::pow(t.cutoffEnd / t.cutoff, std::min(1.0, time / std::max(1e-4, t.cutoffTime)));
      svf.Set(c, t.resonance);
      v = svf.Run(static_cast<float>(v), t.filter);
    }
    bool ok;
    size_t k = Index(b, start + i, wrap, &ok);
    if (ok) b[k] += static_cast<float>(v * env * t.amp);
  }
}

void Synth::AddNoise(Buffer& b, double at, const NoiseBurst& n, Rng& rng, bool wrap) {
  long long start = std::lround(at * kRate);
  long long count = std::lround(n.length * kRate);
  Svf svf;
  for (long long i = 0; i < count; ++i) {
    double time = static_cast<double>(i) / kRate;
    double env;
    if (n.swell > 0) {
      // The rise is squared: halfway to the peak the level is 0.25. The attack field plays no part
      // here.
      env = time < n.swell ? std::pow(time / n.swell, 2) : std::exp(-(time - n.swell) / std::max(1e-4, n.decay));
    } else {
      env = time < n.attack ? time / n.attack : std::exp(-(time - n.attack) / std::max(1e-4, n.decay));
    }
    double tail = n.length - time;
    if (tail < 0.01) env *= std::max(0.0, tail / 0.01);
    double c = n.cutoff;
    if (n.cutoffEnd > 0) c = n.cutoff * std::pow(n.cutoffEnd / n.cutoff, time / n.length);
    svf.Set(c, n.resonance);
    // Draws one value per sample even if that sample falls outside the buffer, so later bursts get
    // the same noise whatever the buffer's length.
    float x = rng.Noise();
    float v = n.filter == FilterKind::None ? x : svf.Run(x, n.filter);
    bool ok;
    size_t k = Index(b, start + i, wrap, &ok);
    if (ok) b[k] += static_cast<float>(v * env * n.amp);
  }
}

void Synth::Mix(Buffer& into, const Buffer& from, double gain, double at) {
  long long start = std::lround(at * kRate);
  for (size_t i = 0; i < from.size(); ++i) {
    long long k = start + static_cast<long long>(i);
    if (k >= 0 && k < static_cast<long long>(into.size())) into[static_cast<size_t>(k)] += static_cast<float>(from[i] * gain);
  }
}

void Synth::Filter(Buffer& b, FilterKind kind, double cutoff, double resonance) {
  Svf svf;
  svf.Set(cutoff, resonance);
  for (float& x : b) x = svf.Run(x, kind);
}

void Synth::Echo(Buffer& b, double delay, double feedback, double mix, bool circular) {
  size_t d = static_cast<size_t>(std::lround(delay * kRate));
  // A delay that rounds to zero samples would make the modulo below divide by zero, so the buffer
  // is left as it is.
  if (d == 0 || b.empty()) return;
  std::vector<float> line(d, 0.0f);
  size_t pos = 0;
  Buffer out(b.size());
  // A loop runs twice through, so the echoes of its end sound at its start.
  int laps = circular ? 2 : 1;
  for (int lap = 0; lap < laps; ++lap) {
    for (size_t i = 0; i < b.size(); ++i) {
      float wet = line[pos];
      // Feedback must stay below 1 in size for the echoes to die out. With feedback 0.5 and mix
      // 0.4 the repeats come at 0.4, 0.2 and 0.1.
      line[pos] = static_cast<float>(b[i] + wet * feedback);
      pos = (pos + 1) % d;
      out[i] = static_cast<float>(b[i] + wet * mix);
    }
  }
  b.swap(out);
}

// Four parallel combs build the decaying tail and two allpasses in series smear it. The size
// scales only the combs, and must leave each at least one sample long.
void Synth::Reverb(Buffer& b, double size, double damping, double mix, bool circular) {
  if (b.empty()) return;
  const double combMs[] = {29.7, 37.1, 41.1, 43.7};
  const double allpassMs[] = {5.0, 1.7};
  struct Comb {
    std::vector<float> line;
    size_t pos = 0;
    float low = 0;
  };
  std::vector<Comb> combs;
  for (double ms : combMs) combs.push_back({std::vector<float>(static_cast<size_t>(ms * size * kRate / 1000), 0.0f)});
  std::vector<std::vector<float>> aps;
  std::vector<size_t> apPos(2, 0);
  for (double ms : allpassMs) aps.emplace_back(static_cast<size_t>(ms * kRate / 1000), 0.0f);
  double fb = 0.84;
  Buffer out(b.size());
  int laps = circular ? 2 : 1;
  // The delay lines keep their contents between laps, and the second lap overwrites the first
  // one's output.
  for (int lap = 0; lap < laps; ++lap) {
    for (size_t i = 0; i < b.size(); ++i) {
      float x = b[i];
      float acc = 0;
      for (Comb& c : combs) {
        float y = c.line[c.pos];
        // A one-pole low-pass inside the loop dulls each pass more than the last; damping nearer 1
        // darkens the tail faster.
        c.low = static_cast<float>(y * (1 - damping) + c.low * damping);
        c.line[c.pos] = static_cast<float>(x + c.low * fb);
        c.pos = (c.pos + 1) % c.line.size();
        acc += y;
      }
      acc *= 0.25f;
      for (size_t a = 0; a < aps.size(); ++a) {
        float buf = aps[a][apPos[a]];
        float y = -acc + buf;
        aps[a][apPos[a]] = static_cast<float>(acc + buf * 0.5);
        apPos[a] = (apPos[a] + 1) % aps[a].size();
        acc = y;
      }
      out[i] = static_cast<float>(x + acc * mix);
    }
  }
  b.swap(out);
}

void Synth::SoftClip(Buffer& b, double drive) {
  double norm = std::tanh(drive);
  // Dividing by tanh(drive) keeps full scale at full scale while raising quieter samples: with
  // drive 2, 0.5 becomes about 0.79. The drive must not be zero.
  for (float& x : b) x = static_cast<float>(std::tanh(x * drive) / norm);
}

void Synth::Gain(Buffer& b, double gain) {
  for (float& x : b) x = static_cast<float>(x * gain);
}

double Synth::Peak(const Buffer& b) {
  double p = 0;
  for (float x : b) p = std::max(p, static_cast<double>(std::fabs(x)));
  return p;
}

void Synth::Normalize(Buffer& b, double peakDb) {
  double p = Peak(b);
  // Silence has no peak to scale to and would divide by zero.
  if (p <= 0) return;
  Gain(b, std::pow(10.0, peakDb / 20) / p);
}

void Synth::FadeEdges(Buffer& b, double fadeIn, double fadeOut) {
  size_t in = static_cast<size_t>(fadeIn * kRate), out = static_cast<size_t>(fadeOut * kRate);
  // The first sample becomes exactly 0, as does the last one below. In a buffer shorter than the
  // fades, both ramps apply to the same samples.
  for (size_t i = 0; i < in && i < b.size(); ++i) b[i] *= static_cast<float>(i) / static_cast<float>(in);
  for (size_t i = 0; i < out && i < b.size(); ++i) b[b.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

}  // namespace sfx
