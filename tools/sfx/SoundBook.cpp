/*
 * Builds every sound effect from tones and noise, looked up by name. A table pairs each name with
 * a recipe that returns a finished buffer and with the peak level it should have. Render seeds a
 * generator from the name, runs the recipe, fades the edges and sets the level. Because of that
 * last step, the amplitudes inside a recipe mostly matter relative to each other. Recipes allocate
 * a buffer, layer sounds at offsets in seconds, and put echo and reverb on last so that they cover
 * all layers.
 */
#include "SoundBook.h"

#include "Voices.h"

#include <cmath>
#include <functional>
#include <map>

namespace sfx {

namespace {

using S = Synth;

// Mixes in one byte at a time, by xor and then multiply, with unsigned overflow wrapping as
// intended. The cast to uint8_t keeps the result the same whether char is signed or not. Unlike
// std::hash the result does not depend on the standard library, but renaming an effect changes its
// noise.
uint64_t Seed(const std::string& name) {
  uint64_t h = 1469598103934665603ull;
  for (char c : name) h = (h ^ static_cast<uint8_t>(c)) * 1099511628211ull;
  return h;
}

// Glides up from note 84 to 91, and a bell on 91 comes in at 0.045 s, just as the glide arrives.
// The generator is unused but has to be in the signature for the recipe table.
Buffer PopupOpen(Rng&) {
  Buffer b = S::Make(0.26);
  S::AddTone(b, 0, Voices::Blip(84, 91, 0.05, 0.5, 0.05, Wave::Triangle));
  S::AddTone(b, 0.045, Voices::Bell(91, 0.35, 0.05, 2.0, 1.0));
  S::AddTone(b, 0.045, Voices::Blip(91, 91, 0, 0.3, 0.04));
  S::Reverb(b, 0.6, 0.4, 0.15);
  return b;
}

// The opening sound turned round: the glide falls from 91 to 84 and the bell rings on the lower
// note.
Buffer PopupClose(Rng&) {
  Buffer b = S::Make(0.22);
  S::AddTone(b, 0, Voices::Blip(91, 84, 0.05, 0.45, 0.045, Wave::Triangle));
  S::AddTone(b, 0.04, Voices::Bell(84, 0.3, 0.04, 2.0, 1.0));
  S::Reverb(b, 0.6, 0.4, 0.12);
  return b;
}

// Two thumps and a burst of hiss start together and blend into one click. There is no reverb,
// which would blur it.
Buffer ButtonClick(Rng& rng) {
  Buffer b = S::Make(0.09);
  S::AddTone(b, 0, Voices::Thump(1500, 1300, 0.5, 0.01));
  S::AddTone(b, 0, Voices::Thump(720, 680, 0.4, 0.018));
  S::AddNoise(b, 0, Voices::Hiss(0.25, 0.004, FilterKind::HighPass, 3500), rng);
  return b;
}

// Five rising notes start 0.06 s apart but last 0.35 s each, so they pile up into a chord. Each is
// doubled by a bell an octave higher.
Buffer PetLevelUp(Rng&) {
  Buffer b = S::Make(1.0);
  const double notes[] = {72, 76, 79, 84, 88};
  for (int i = 0; i < 5; ++i) {
    Tone t = Voices::Blip(notes[i], notes[i], 0, 0.28, 0.16, Wave::Pulse);
    t.filter = FilterKind::LowPass;
    t.cutoff = 5200;
    t.length = 0.35;
    S::AddTone(b, 0.06 * i, t);
    S::AddTone(b, 0.06 * i, Voices::Bell(notes[i] + 12, 0.12, 0.12, 2.0, 1.2));
  }
  // Comes at 0.3 s, exactly where a sixth note of the run would fall, and so finishes it.
  S::AddTone(b, 0.3, Voices::Bell(96, 0.3, 0.18, 3.5, 2.0));
  S::AddTone(b, 0.34, Voices::Bell(100, 0.2, 0.16, 3.5, 1.5));
  S::Echo(b, 0.09, 0.3, 0.35);
  S::Reverb(b, 0.8, 0.3, 0.2);
  return b;
}

// The second bell follows 0.05 s later and seven semitones higher, while the first still rings;
// that quick leap makes the coin sound.
Buffer ReceiveCoin(Rng&) {
  Buffer b = S::Make(0.62);
  S::AddTone(b, 0, Voices::Bell(93, 0.5, 0.09, 3.5, 2.4));
  S::AddTone(b, 0.05, Voices::Bell(100, 0.45, 0.14, 3.5, 2.0));
  S::AddTone(b, 0.05, Voices::Blip(100, 100, 0, 0.15, 0.1));
  S::Reverb(b, 0.7, 0.3, 0.15);
  return b;
}

// Seven bells only 0.035 s apart run together as glitter, the last one starting at 0.21 s. Their
// order zigzags upward instead of climbing evenly.
Buffer ReceiveGem(Rng& rng) {
  Buffer b = S::Make(0.85);
  const double notes[] = {98, 103, 100, 105, 108, 103, 110};
  for (int i = 0; i < 7; ++i) S::AddTone(b, 0.035 * i, Voices::Bell(notes[i], 0.3, 0.1, 2.0, 0.8));
  NoiseBurst shimmer = Voices::Hiss(0.06, 0.18, FilterKind::HighPass, 9000);
  // The swell lets the hiss rise behind the bells instead of starting with a click.
  shimmer.swell = 0.08;
  shimmer.length = 0.5;
  S::AddNoise(b, 0, shimmer, rng);
  S::Echo(b, 0.07, 0.35, 0.4);
  S::Reverb(b, 1.0, 0.2, 0.3);
  return b;
}

// A short noise knock and two thumps give the hit. The bell follows 12 ms later, so it is heard as
// the ring of the stone and not as part of the blow.
Buffer ReceiveStone(Rng& rng) {
  Buffer b = S::Make(0.45);
  S::AddNoise(b, 0, Voices::Hiss(0.6, 0.012, FilterKind::BandPass, 1900, 0, 1.5), rng);
  S::AddTone(b, 0, Voices::Thump(560, 500, 0.45, 0.05));
  S::AddTone(b, 0, Voices::Thump(1390, 1320, 0.2, 0.025));
  S::AddTone(b, 0.012, Voices::Bell(88, 0.22, 0.08, 2.76, 1.5));
  S::Reverb(b, 0.5, 0.5, 0.12);
  return b;
}

// Kept to 0.14 s and without echo or reverb, so repeats in quick succession stay distinct.
Buffer PetReceiveStar(Rng&) {
  Buffer b = S::Make(0.14);
  S::AddTone(b, 0, Voices::Blip(100, 103, 0.04, 0.35, 0.03));
  S::AddTone(b, 0, Voices::Bell(103, 0.2, 0.03, 2.0, 0.7));
  return b;
}

// Runs up four notes 0.07 s apart, then holds the same four as a chord from 0.3 s.
Buffer PetMaxLevel(Rng& rng) {
  Buffer b = S::Make(1.4);
  const double up[] = {79, 83, 86, 91};
  for (int i = 0; i < 4; ++i) {
    Tone t = Voices::Blip(up[i], up[i], 0, 0.3, 0.1, Wave::Triangle);
    t.length = 0.2;
    S::AddTone(b, 0.07 * i, t);
  }
  for (double n : {79.0, 83.0, 86.0, 91.0}) {
    // The chord's notes are quieter than those of the run, because four of them sound at once.
    Tone t = Voices::Blip(n, n, 0, 0.16, 0.5, Wave::Triangle);
    t.sustain = 0.3;
    t.length = 0.9;
    t.release = 0.3;
    t.vibratoHz = 6;
    t.vibratoDepth = 0.15;
    t.vibratoDelay = 0.15;
    S::AddTone(b, 0.3, t);
    S::AddTone(b, 0.3, Voices::Bell(n + 12, 0.08, 0.2, 2.0, 1.0));
  }
  NoiseBurst sparkle = Voices::Hiss(0.05, 0.3, FilterKind::HighPass, 8000);
  sparkle.swell = 0.35;
  sparkle.length = 0.9;
  S::AddNoise(b, 0.1, sparkle, rng);
  S::Reverb(b, 0.9, 0.3, 0.25);
  return b;
}

// Each row of the voice starts with its time in seconds, and the rows have to stay in rising
// order. The last value is 0 in the first and last rows, so the call starts and ends in silence.
// The last row, at 0.7 s plus the 0.01 s offset, still fits the 0.75 s buffer.
Buffer CatIdle(Rng& rng) {
  Buffer b = S::Make(0.75);
  Voices::Voice(b, 0.01,
        {{0, 300, 450, 1500, 0}, {0.08, 340, 500, 1600, 0.7}, {0.25, 420, 700, 1500, 1}, {0.45, 480, 850, 1300, 0.9},
         {0.62, 400, 600, 1000, 0.5}, {0.7, 360, 500, 900, 0}},
        rng, 0.2);
  return b;
}

// Shorter and higher than the idle call, with its peak already at 0.16 s, so it comes across as a
// quick reply.
Buffer CatTap(Rng& rng) {
  Buffer b = S::Make(0.5);
  Voices::Voice(b, 0.01,
        {{0, 650, 700, 2600, 0}, {0.04, 760, 800, 2500, 0.9}, {0.16, 980, 1100, 2000, 1}, {0.32, 820, 900, 1500, 0.6},
         {0.45, 650, 650, 1200, 0}},
        rng);
  return b;
}

// The longest of the three cat calls, ending at 0.86 s in a 0.9 s buffer; lengthen the buffer
// along with the rows.
Buffer CatMove(Rng& rng) {
  Buffer b = S::Make(0.9);
  Voices::Voice(b, 0.01,
        {{0, 420, 500, 1900, 0}, {0.06, 470, 550, 2100, 0.8}, {0.3, 720, 950, 1700, 1}, {0.55, 600, 800, 1200, 0.8},
         {0.75, 430, 550, 900, 0.4}, {0.85, 380, 480, 800, 0}},
        rng, 0.08);
  return b;
}

// A thud of release, then a motor whir and a whistle that both fall in pitch to suggest the
// descent. Variant 1 has its own pitches and wobble; any other value takes the second set, but
// only 2 adds the ratchet.
Buffer ClawDrop(Rng& rng, int variant) {
  Buffer b = S::Make(0.95);
  S::AddTone(b, 0, Voices::Thump(150, 70, 0.6, 0.05));
  S::AddNoise(b, 0, Voices::Hiss(0.35, 0.02, FilterKind::BandPass, 900, 0, 1.2), rng);
  Tone whir;
  whir.wave = Wave::Saw;
  whir.freq = variant == 1 ? 220 : 180;
  whir.freqEnd = variant == 1 ? 110 : 95;
  whir.amp = 0.16;
  whir.attack = 0.05;
  whir.decay = 0.5;
  whir.sustain = 0.5;
  whir.length = 0.85;
  whir.release = 0.2;
  whir.filter = FilterKind::LowPass;
  whir.cutoff = 1400;
  whir.cutoffEnd = 600;
  whir.cutoffTime = 0.8;
  whir.vibratoHz = variant == 1 ? 11 : 16;
  whir.vibratoDepth = 0.4;
  S::AddTone(b, 0.03, whir);
  Tone whistle = Voices::Blip(variant == 1 ? 81 : 79, variant == 1 ? 64 : 60, 0.75, 0.18, 0.4);
  whistle.sustain = 0.4;
  whistle.length = 0.8;
  whistle.release = 0.15;
  S::AddTone(b, 0.05, whistle);
  // Twelve clicks 0.055 s apart fade from 0.2 to about 0.043. Dividing by 14 and not by 12 keeps
  // the last one, at 0.665 s, clearly audible.
  if (variant == 2)
    for (int i = 0; i < 12; ++i) S::AddNoise(b, 0.06 + 0.055 * i, Voices::Hiss(0.2 * (1 - i / 14.0), 0.004, FilterKind::HighPass, 2600), rng);
  S::AddTone(b, 0.02, Voices::Bell(84, 0.12, 0.06, 1.41, 2.0));
  S::Reverb(b, 0.6, 0.4, 0.12);
  return b;
}

// The thump and hiss are the impact; two bells, the second 0.06 s in and quieter, add the metal
// ringing after it.
Buffer ClawClose(Rng& rng) {
  Buffer b = S::Make(0.55);
  S::AddTone(b, 0, Voices::Thump(170, 60, 0.6, 0.06));
  S::AddNoise(b, 0, Voices::Hiss(0.35, 0.01, FilterKind::BandPass, 3000, 0, 1.0), rng);
  S::AddTone(b, 0.002, Voices::Bell(85, 0.28, 0.1, 1.41, 3.0));
  S::AddTone(b, 0.06, Voices::Bell(92, 0.16, 0.08, 1.41, 2.0));
  S::Reverb(b, 0.5, 0.4, 0.15);
  return b;
}

// A single tick of 0.07 s without a tail, so that it can be repeated quickly.
Buffer Spinning(Rng& rng) {
  Buffer b = S::Make(0.07);
  S::AddTone(b, 0, Voices::Thump(1900, 1800, 0.45, 0.007));
  S::AddTone(b, 0, Voices::Thump(950, 930, 0.35, 0.014));
  S::AddNoise(b, 0, Voices::Hiss(0.2, 0.003, FilterKind::HighPass, 4000), rng);
  return b;
}

// The low-pass opens from 900 to 4200 Hz in 0.06 s, which gives the bright edge of a brass attack.
// The release is limited to 40% of short notes: 0.04 s for a length of 0.1, but 0.15 s for 1.45.
// Callers that want a longer one set it on the returned tone.
Tone Brass(double note, double amp, double length) {
  Tone t;
  t.wave = Wave::Saw;
  t.freq = S::Midi(note);
  t.amp = amp;
  t.attack = 0.02;
  t.decay = 0.4;
  t.sustain = 0.7;
  t.length = length;
  t.release = std::min(0.15, length * 0.4);
  t.filter = FilterKind::LowPass;
  t.cutoff = 900;
  t.cutoffEnd = 4200;
  t.cutoffTime = 0.06;
  t.detune = 7;
  return t;
}

Buffer Congrats(Rng& rng) {
  Buffer b = S::Make(2.5);
  // Three quick pickups, a step up, and a held top note over the full chord.
  S::AddTone(b, 0.0, Brass(67, 0.3, 0.1));
  // The pickups are 0.11 s apart and 0.1 s long, so the repeated note is heard as three.
  S::AddTone(b, 0.11, Brass(67, 0.3, 0.1));
  S::AddTone(b, 0.22, Brass(67, 0.3, 0.1));
  S::AddTone(b, 0.34, Brass(72, 0.32, 0.3));
  S::AddTone(b, 0.66, Brass(76, 0.32, 0.16));
  Tone top = Brass(79, 0.36, 1.45);
  top.vibratoHz = 5.5;
  top.vibratoDepth = 0.2;
  top.vibratoDelay = 0.3;
  top.release = 0.4;
  S::AddTone(b, 0.84, top);
  // The four chord notes share the top note's start, length and release, so the whole chord lets
  // go together. Their lower amplitude keeps the melody in front.
  for (double n : {60.0, 64.0, 67.0, 72.0}) {
    Tone c = Brass(n, 0.18, 1.45);
    c.release = 0.4;
    S::AddTone(b, 0.84, c);
  }
  // Thump takes frequencies in Hz, while Blip and Bell take midi notes, hence the conversion here.
  for (double at : {0.34, 0.84}) S::AddTone(b, at, Voices::Thump(S::Midi(48), S::Midi(47), 0.5, 0.25));
  NoiseBurst crash = Voices::Hiss(0.14, 0.45, FilterKind::HighPass, 5000);
  crash.length = 1.5;
  S::AddNoise(b, 0.84, crash, rng);
  // Six bells go through 91, 95 and 99 twice over the held chord.
  for (int i = 0; i < 6; ++i) S::AddTone(b, 0.9 + 0.07 * i, Voices::Bell(91 + (i % 3) * 4, 0.12, 0.15, 2.0, 1.0));
  S::Reverb(b, 1.0, 0.3, 0.3);
  // Rounds off the peaks where the stacked layers add up; the final level is still set in Render.
  S::SoftClip(b, 1.5);
  return b;
}

// A hollow knock: the lower thump carries the pitch, the higher one and the noise are gone within
// a few milliseconds and give the hard shell.
Buffer TapOnEgg(Rng& rng) {
  Buffer b = S::Make(0.22);
  S::AddTone(b, 0, Voices::Thump(900, 820, 0.45, 0.03));
  S::AddTone(b, 0, Voices::Thump(2500, 2450, 0.15, 0.012));
  S::AddNoise(b, 0, Voices::Hiss(0.25, 0.006, FilterKind::BandPass, 2600, 0, 1.5), rng);
  S::Reverb(b, 0.4, 0.5, 0.1);
  return b;
}

// Sweeps up an octave in 0.2 s with a fast vibrato, and the bell enters before the sweep is done
// so the two join.
Buffer FuzzletEvolve(Rng&) {
  Buffer b = S::Make(0.26);
  Tone sweep = Voices::Blip(78, 90, 0.2, 0.3, 0.12);
  sweep.attack = 0.03;
  sweep.sustain = 0.4;
  sweep.length = 0.24;
  sweep.release = 0.06;
  sweep.vibratoHz = 18;
  sweep.vibratoDepth = 0.5;
  S::AddTone(b, 0, sweep);
  S::AddTone(b, 0.16, Voices::Bell(95, 0.15, 0.02, 2.0, 1.0));
  return b;
}

// A six-note run of bells leads into a slow pad that enters at 0.3 s and ends at 1.8 s, inside the
// 2 s buffer.
Buffer FuzzletEvolveSuccess(Rng& rng) {
  Buffer b = S::Make(2.0);
  const double notes[] = {72, 76, 79, 84, 88, 91};
  for (int i = 0; i < 6; ++i) S::AddTone(b, 0.07 * i, Voices::Bell(notes[i], 0.3, 0.2, 2.0, 1.6));
  for (double n : {60.0, 64.0, 67.0, 72.0}) {
    Tone pad;
    pad.wave = Wave::Saw;
    pad.freq = S::Midi(n);
    pad.amp = 0.08;
    pad.attack = 0.3;
    pad.decay = 1.0;
    pad.sustain = 0.6;
    pad.length = 1.5;
    pad.release = 0.5;
    pad.filter = FilterKind::LowPass;
    pad.cutoff = 1800;
    pad.detune = 9;
    S::AddTone(b, 0.3, pad);
  }
  S::AddTone(b, 0.45, Voices::Bell(96, 0.25, 0.3, 3.5, 2.0));
  NoiseBurst sparkle = Voices::Hiss(0.05, 0.4, FilterKind::HighPass, 9000);
  sparkle.swell = 0.5;
  sparkle.length = 1.3;
  S::AddNoise(b, 0.2, sparkle, rng);
  S::Echo(b, 0.12, 0.3, 0.3);
  S::Reverb(b, 1.0, 0.3, 0.3);
  return b;
}

Buffer FuzzletEvolveFailed(Rng&) {
  Buffer b = S::Make(1.9);
  // Four steps down, the last one sagging with a slow wobble.
  const double notes[] = {67, 66, 65};
  for (int i = 0; i < 3; ++i) {
    // Each note sags by 0.4 semitones while it sounds. Notes start every 0.32 s and last 0.3 s,
    // which leaves a short gap between them.
    Tone t = Voices::Blip(notes[i], notes[i] - 0.4, 0.3, 0.3, 0.3, Wave::Triangle);
    t.attack = 0.02;
    t.sustain = 0.6;
    t.length = 0.3;
    t.release = 0.06;
    t.filter = FilterKind::LowPass;
    t.cutoff = 2400;
    S::AddTone(b, 0.32 * i, t);
    // A quiet, darker square doubles the note. Copying the finished tone keeps the pitch and
    // timing of both the same.
    Tone s = t;
    s.wave = Wave::Square;
    s.amp = 0.08;
    s.cutoff = 1400;
    S::AddTone(b, 0.32 * i, s);
  }
  Tone last = Voices::Blip(64, 61, 0.8, 0.32, 0.6, Wave::Triangle);
  last.attack = 0.02;
  last.sustain = 0.5;
  last.length = 0.85;
  last.release = 0.25;
  last.vibratoHz = 4.5;
  last.vibratoDepth = 0.35;
  last.vibratoDelay = 0.2;
  // Starts at 0.96 s, which is three steps of 0.32 s, so the last note keeps the rhythm of the
  // others.
  S::AddTone(b, 0.96, last);
  S::Reverb(b, 0.8, 0.4, 0.2);
  return b;
}

// Two layers of noise swell for about a second under a whistle that falls from note 91 to 71.
Buffer SkyDive(Rng& rng) {
  Buffer b = S::Make(2.8);
  NoiseBurst wind = Voices::Hiss(0.5, 1.2, FilterKind::BandPass, 350, 1900, 2.0);
  wind.swell = 1.1;
  wind.length = 2.8;
  S::AddNoise(b, 0, wind, rng);
  NoiseBurst rush = Voices::Hiss(0.25, 1.0, FilterKind::LowPass, 500);
  rush.swell = 0.9;
  rush.length = 2.7;
  S::AddNoise(b, 0.05, rush, rng);
  Tone whistle = Voices::Blip(91, 71, 2.4, 0.1, 1.5);
  whistle.attack = 0.4;
  whistle.sustain = 0.5;
  whistle.length = 2.6;
  whistle.release = 0.5;
  whistle.vibratoHz = 3;
  whistle.vibratoDepth = 0.3;
  S::AddTone(b, 0.1, whistle);
  // The wind fills the buffer to its very end, so it needs this longer fade; the 0.01 s one in
  // Render would cut it off audibly.
  S::FadeEdges(b, 0.05, 0.3);
  return b;
}

// Variant 1 is one swish, 2 is a quick double and 3 a longer swish with a rising tone. Other
// values add no sound at all, so the table has to pass 1 to 3.
Buffer Attack(Rng& rng, int variant) {
  Buffer b = S::Make(variant == 3 ? 0.55 : 0.42);
  // Swell and decay scale with the length, which keeps the shape the same: 0.3 s gives a swell of
  // 0.135 and a decay of 0.075.
  auto swish = [&](double at, double from, double to, double amp, double len) {
    NoiseBurst n = Voices::Hiss(amp, len * 0.25, FilterKind::BandPass, from, to, 1.6);
    n.swell = len * 0.45;
    n.length = len;
    S::AddNoise(b, at, n, rng);
  };
  if (variant == 1) swish(0, 700, 5200, 0.8, 0.3);
  if (variant == 2) {
    swish(0, 900, 4000, 0.7, 0.2);
    // Starts before the first swish has ended at 0.2 s, so the two strokes connect.
    swish(0.13, 1200, 6000, 0.7, 0.22);
  }
  if (variant == 3) {
    swish(0, 500, 4500, 0.8, 0.35);
    Tone zing = Voices::Blip(67, 91, 0.3, 0.2, 0.15, Wave::Saw);
    zing.attack = 0.05;
    zing.sustain = 0.3;
    zing.length = 0.4;
    zing.filter = FilterKind::BandPass;
    zing.cutoff = 800;
    zing.cutoffEnd = 3500;
    zing.cutoffTime = 0.3;
    zing.resonance = 2.0;
    S::AddTone(b, 0.05, zing);
  }
  S::Reverb(b, 0.5, 0.4, 0.1);
  return b;
}

// The three variants are built separately and share only the buffer and the reverb; as with
// Attack, another value would leave the buffer silent.
Buffer Impact(Rng& rng, int variant) {
  Buffer b = S::Make(variant == 3 ? 0.6 : 0.45);
  if (variant == 1) {
    S::AddTone(b, 0, Voices::Thump(190, 50, 0.8, 0.08));
    S::AddNoise(b, 0, Voices::Hiss(0.5, 0.03, FilterKind::LowPass, 3200), rng);
  }
  if (variant == 2) {
    S::AddNoise(b, 0, Voices::Hiss(0.6, 0.05, FilterKind::BandPass, 1500, 700, 1.0), rng);
    S::AddTone(b, 0, Voices::Thump(250, 80, 0.7, 0.07));
    S::AddTone(b, 0.005, Voices::Bell(86, 0.15, 0.06, 1.41, 2.5));
  }
  if (variant == 3) {
    S::AddTone(b, 0, Voices::Thump(130, 40, 0.9, 0.15));
    S::AddNoise(b, 0, Voices::Hiss(0.6, 0.08, FilterKind::LowPass, 5000, 1200), rng);
    // Five bits of debris follow the blow. The random delay of up to 0.02 s is smaller than the
    // 0.045 s spacing, so they sound uneven but stay in order.
    for (int i = 0; i < 5; ++i)
      S::AddNoise(b, 0.06 + 0.045 * i + rng.Range(0, 0.02), Voices::Hiss(0.15, 0.006, FilterKind::BandPass, rng.Range(2000, 4000)), rng);
    // Only the heaviest hit is clipped, and before the reverb, so that the distortion does not
    // reach the tail.
    S::SoftClip(b, 2.5);
  }
  S::Reverb(b, 0.6, 0.4, 0.12);
  return b;
}

// A soft puff of noise, then three falling notes. The first two last exactly as long as the 0.22 s
// between starts, so the line runs on without gaps.
Buffer FuzzletDie(Rng& rng) {
  Buffer b = S::Make(1.5);
  NoiseBurst poof = Voices::Hiss(0.35, 0.15, FilterKind::LowPass, 1400, 500);
  poof.swell = 0.05;
  poof.length = 0.5;
  S::AddNoise(b, 0, poof, rng);
  const double notes[] = {76, 72, 69};
  for (int i = 0; i < 3; ++i) {
    Tone t = Voices::Blip(notes[i], notes[i] - 0.5, 0.2, 0.28, 0.2, Wave::Triangle);
    t.sustain = 0.4;
    t.length = i == 2 ? 0.8 : 0.22;
    t.release = i == 2 ? 0.35 : 0.05;
    // The last note drops from 69 to 64 over 0.7 s instead of sagging by half a semitone. This has
    // to come after Blip, whose glide it replaces.
    if (i == 2) {
      t.freqEnd = S::Midi(64);
      t.glideTime = 0.7;
      t.vibratoHz = 5;
      t.vibratoDepth = 0.3;
      t.vibratoDelay = 0.2;
    }
    S::AddTone(b, 0.1 + 0.22 * i, t);
  }
  S::Reverb(b, 0.9, 0.4, 0.25);
  return b;
}

using Recipe = std::function<Buffer(Rng&)>;

// Peak level of each effect in dB below full scale: the fanfare is the loudest. All of them
// sit a little lower still, so effects over the music rarely reach the mixer's limit.
constexpr double kHeadroomDb = 2.5;

// The level is the peak in dB before the common headroom is taken off.
struct Entry {
  Recipe make;
  double peakDb;
};

// Built on the first call and shared from then on. The lambdas fix the variant number, so that all
// entries have the same signature.
const std::map<std::string, Entry>& Recipes() {
  static const std::map<std::string, Entry> kRecipes = {
      {"popupOpen", {PopupOpen, -5}},
      {"popupClose", {PopupClose, -6}},
      {"buttonClick", {ButtonClick, -7}},
      {"petLevelUp", {PetLevelUp, -3}},
      {"receiveCoin", {ReceiveCoin, -5}},
      {"receiveGem", {ReceiveGem, -5}},
      {"receiveStone", {ReceiveStone, -5}},
      {"petReceiveStar", {PetReceiveStar, -8}},
      {"petMaxLevel", {PetMaxLevel, -3}},
      {"characterCatIdle", {CatIdle, -5}},
      {"characterCatTap", {CatTap, -4}},
      {"characterCatMove", {CatMove, -5}},
      {"clawDrop1", {[](Rng& r) { return ClawDrop(r, 1); }, -4}},
      {"clawDrop2", {[](Rng& r) { return ClawDrop(r, 2); }, -4}},
      {"clawClose", {ClawClose, -4}},
      {"spinning", {Spinning, -8}},
      {"congrats", {Congrats, -0.5}},
      {"tapOnEgg", {TapOnEgg, -6}},
      {"fuzzletEvolve", {FuzzletEvolve, -7}},
      {"fuzzletEvolveSuccess", {FuzzletEvolveSuccess, -2}},
      {"fuzzletEvolveFailed", {FuzzletEvolveFailed, -5}},
      {"skyDive", {SkyDive, -4}},
      {"fuzzletAttack1", {[](Rng& r) { return Attack(r, 1); }, -4}},
      {"fuzzletAttack2", {[](Rng& r) { return Attack(r, 2); }, -4}},
      {"fuzzletAttack3", {[](Rng& r) { return Attack(r, 3); }, -3}},
      {"fuzzletAttackImpact1", {[](Rng& r) { return Impact(r, 1); }, -3}},
      {"fuzzletAttackImpact2", {[](Rng& r) { return Impact(r, 2); }, -3}},
      {"fuzzletAttackImpact3", {[](Rng& r) { return Impact(r, 3); }, -3}},
      {"fuzzletDie", {FuzzletDie, -3}},
  };
  return kRecipes;
}

}  // namespace

// Returns false for an unknown name and leaves the output alone. A fresh generator per call makes
// an effect independent of which others were rendered before it.
bool SoundBook::Render(const std::string& name, Buffer* out) {
  auto it = Recipes().find(name);
  if (it == Recipes().end()) return false;
  Rng rng(Seed(name));
  *out = it->second.make(rng);
  // Fading comes before the level is set, so a peak close to an edge cannot end up below its
  // target.
  S::FadeEdges(*out, 0.0005, 0.01);
  // For example, congrats ends at -0.5 - 2.5 = -3 dB and spinning at -10.5 dB.
  S::Normalize(*out, it->second.peakDb - kHeadroomDb);
  return true;
}

// Read from the table itself, so each name listed can be rendered; the map returns them in sorted
// order.
std::vector<std::string> SoundBook::Names() {
  std::vector<std::string> out;
  for (auto& [n, e] : Recipes()) out.push_back(n);
  return out;
}

}  // namespace sfx
