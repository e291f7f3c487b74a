/*
 * Turns a few musical parameters into filled-in Tone and NoiseBurst recipes, which make no sound
 * until they are handed to Synth. Voice differs: it renders straight into a buffer, driving a
 * sawtooth mixed with noise through three band-pass filters that follow the contour.
 */
#include "Voices.h"

#include <algorithm>
#include <cmath>

namespace sfx {

using S = Synth;

Tone Voices::Bell(double note, double amp, double decay, double ratio, double index) {
  Tone t;
  t.freq = S::Midi(note);
  t.amp = amp;
  t.attack = 0.002;
  t.decay = decay;
  // Five time constants bring the envelope down to about 0.7 percent, so the cut at the end is
  // hardly heard.
  t.length = decay * 5;
  t.fmRatio = ratio;
  t.fmIndex = index;
  // The overtones fade faster than the note itself, as in a struck bell.
  t.fmDecay = decay * 0.4;
  return t;
}

Tone Voices::Blip(double from, double to, double glide, double amp, double decay, Wave w) {
  Tone t;
  t.freq = S::Midi(from);
  t.freqEnd = S::Midi(to);
  t.glideTime = glide;
  t.wave = w;
  t.amp = amp;
  t.attack = 0.003;
  t.decay = decay;
  t.length = decay * 5;
  return t;
}

Tone Voices::Thump(double fromHz, double toHz, double amp, double decay) {
  Tone t;
  t.freq = fromHz;
  t.freqEnd = toHz;
  // The pitch settles after 1.5 decay times, while the thump is still audible.
  t.glideTime = decay * 1.5;
  t.amp = amp;
  t.attack = 0.001;
  t.decay = decay;
  t.length = decay * 5;
  return t;
}

NoiseBurst Voices::Hiss(double amp, double decay, FilterKind f, double cutoff, double cutoffEnd, double q) {
  NoiseBurst n;
  n.amp = amp;
  n.decay = decay;
  n.length = decay * 6;
  n.filter = f;
  n.cutoff = cutoff;
  n.cutoffEnd = cutoffEnd;
  n.resonance = q;
  return n;
}

// Needs at least two points in rising order of t, with the first normally at 0, since the last
// point's time sets the length.
void Voices::Voice(Buffer& b, double at, const std::vector<Point>& pts, Rng& rng, double trill) {
  double end = pts.back().t;
  long long n = std::lround(end * kRate);
  long long start = std::lround(at * kRate);
  Svf a, c, d;
  double phase = 0;
  size_t seg = 0;
  for (long long i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kRate;
    while (seg + 2 < pts.size() && t > pts[seg + 1].t) ++seg;
    const Point& p = pts[seg];
    const Point& q = pts[seg + 1];
    // The floor on the divisor allows two points at the same time, and the clamp holds the end
    // values outside the segment.
    double u = std::clamp((t - p.t) / std::max(1e-6, q.t - p.t), 0.0, 1.0);
    u = u * u * (3 - 2 * u);  // smooth between points
    auto mix = [u](double x, double y) { return x + (y - x) * u; };
    double pitch = mix(p.pitch, q.pitch) * (1 + 0.012 * std::sin(6.2831853 * 5.5 * t));
    double amp = mix(p.amp, q.amp);
    // The roll swings the level between 0.1 and 1, 27 times a second.
    if (trill > 0 && t < trill) amp *= 0.55 + 0.45 * std::sin(6.2831853 * 27 * t);
    phase += pitch / kRate;
    phase -= std::floor(phase);
    double src = (2 * phase - 1) * 0.7 + rng.Noise() * 0.08;
    a.Set(mix(p.f1, q.f1), 4.0);
    c.Set(mix(p.f2, q.f2), 5.0);
    // A third, weaker resonance has no contour of its own and rides at 1.6 times the second
    // formant.
    d.Set(mix(p.f2, q.f2) * 1.6, 3.0);
    double v = a.Run(static_cast<float>(src), FilterKind::BandPass) * 1.0 +
               c.Run(static_cast<float>(src), FilterKind::BandPass) * 0.7 +
               d.Run(static_cast<float>(src), FilterKind::BandPass) * 0.25;
    long long k = start + i;
    if (k >= 0 && k < static_cast<long long>(b.size())) b[static_cast<size_t>(k)] += static_cast<float>(v * amp);
  }
}

}  // namespace sfx
