#pragma once
// Ready-made sound shapes the effect recipes are built from: bells, blips, thumps, noise
// hisses and a small voice for the cat.
#include <vector>

#include "Synth.h"

namespace sfx {

class Voices {
 public:
  // A soft FM bell: the chimes of coins, gems and stars (note: midi number).
  static Tone Bell(double note, double amp, double decay, double ratio = 3.5, double index = 2.0);
  // A short note gliding from one midi note to another.
  static Tone Blip(double from, double to, double glide, double amp, double decay, Wave w = Wave::Sine);
  // A falling sine: kicks, knocks and the body of impacts.
  static Tone Thump(double fromHz, double toHz, double amp, double decay);
  static NoiseBurst Hiss(double amp, double decay, FilterKind f, double cutoff, double cutoffEnd = 0, double q = 1.0);

  // A meow: a buzzy voice whose pitch and two formants follow a contour of points;
  // trill > 0 rolls the start for that many seconds.
  struct Point {
    double t, pitch, f1, f2, amp;
  };
  static void Voice(Buffer& b, double at, const std::vector<Point>& pts, Rng& rng, double trill = 0);
};

}  // namespace sfx
