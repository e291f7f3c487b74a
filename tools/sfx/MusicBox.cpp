/*
 * Turns two hard-coded scores into stereo loops. Render picks a score by name, and RenderSong lays
 * drums, bass, harmony and melody into one Mixer. The chords set the loop's length, so the melody
 * has to add up to the same number of beats. Parts count in beats and multiply by the beat's
 * length in seconds when they place a sound. Echo, reverb, clipping and the final gain work on the
 * whole loop, so they run after the last part is in.
 */
#include "MusicBox.h"

#include <cmath>

namespace sfx {

namespace {

using S = Synth;

// Notes follow each other without start times, so a pause has to be written as a rest or all later
// notes move forward.
struct Note {
  double pitch;  // midi; 0 is a rest
  double beats;
};

// The tones have to be non-empty, because the battle arpeggio takes a remainder by their count,
// and the stab panning is laid out for three of them.
struct Chord {
  double root;  // midi of the bass note
  std::vector<double> tones;  // the chord in the middle register
  double beats;
};

// A stereo mix where every part is placed by pan (-1 left .. 1 right) and wraps at the end.
class Mixer {
 public:
  // All three buffers get the same length: Place wraps both sides by the size of the left one, and
  // the lead is later mixed into each.
  Mixer(double seconds) : l(S::Make(seconds)), r(S::Make(seconds)), lead(S::Make(seconds)) {}
  // Renders the tone alone at offset 0, then pans and wraps it. The scratch buffer is shared by
  // all calls, and assign zeroes it so nothing of the previous part is heard again; 0.01 s is
  // added to the tone's length.
  void Add(double at, const Tone& t, double pan) {
    Buffer& mono = scratch_;
    mono.assign(static_cast<size_t>(std::lround((t.length + 0.01) * kRate)), 0.0f);
    S::AddTone(mono, 0, t);
    Place(at, mono, pan, l, r);
  }
  void AddNoise(double at, const NoiseBurst& n, Rng& rng, double pan) {
    Buffer& mono = scratch_;
    mono.assign(static_cast<size_t>(std::lround((n.length + 0.01) * kRate)), 0.0f);
    S::AddNoise(mono, 0, n, rng);
    Place(at, mono, pan, l, r);
  }
  // The melody goes to its own bus, which gets an echo before it joins the mix.
  void AddLead(double at, const Tone& t) { S::AddTone(lead, at, t, true); }

  Buffer l, r, lead;

 private:
  // Pans by equal power: -1 gives gains 1 and 0, 0 gives about 0.707 on both sides, 1 gives 0 and
  // 1, so the squares add up to 1 everywhere. The index wraps by remainder: in a 24 s loop, a 0.35
  // s kick placed at 23.9 s plays its last 0.25 s at the start. The start time must not be
  // negative, since a negative remainder would become a huge index.
  static void Place(double at, const Buffer& mono, double pan, Buffer& l, Buffer& r) {
    double gl = std::cos((pan + 1) * 0.7853981634), gr = std::sin((pan + 1) * 0.7853981634);
    long long start = std::lround(at * kRate);
    long long n = static_cast<long long>(l.size());
    for (size_t i = 0; i < mono.size(); ++i) {
      auto k = static_cast<size_t>((start + static_cast<long long>(i)) % n);
      l[k] += static_cast<float>(mono[i] * gl);
      r[k] += static_cast<float>(mono[i] * gr);
    }
  }
  Buffer scratch_;
};

// The battle flag chooses the instruments and patterns in each part, while the tempo, chords and
// melody come from the score.
struct Song {
  double bpm;
  std::vector<Chord> chords;
  std::vector<Note> melody;
  bool battle;
};

// Gives 48 beats for the happy tune and 64 for the battle one, which at their tempos makes loops
// of 24 s and 25.6 s.
double Beats(const std::vector<Chord>& cs) {
  double b = 0;
  for (const Chord& c : cs) b += c.beats;
  return b;
}

// The fast fall from 130 to 42 Hz within 0.09 s makes this a drum hit instead of a low note.
Tone Kick(double amp) {
  Tone t;
  t.freq = 130;
  t.freqEnd = 42;
  t.glideTime = 0.09;
  t.amp = amp;
  t.attack = 0.001;
  t.decay = 0.12;
  t.length = 0.35;
  return t;
}

// Steps through whole beats in bars of four. Each noise draws on the same generator, so adding or
// moving one changes the noise of those after it.
void Drums(Mixer& m, const Song& s, double beat, double totalBeats, Rng& rng) {
  int beats = static_cast<int>(totalBeats);
  for (int i = 0; i < beats; ++i) {
    double at = i * beat;
    int inBar = i % 4;
    bool lastBar = i >= beats - 4;
    // Battle gets a kick on each beat, play on the first and third of a bar.
    if (s.battle || inBar % 2 == 0) m.Add(at, Kick(s.battle ? 0.5 : 0.45), 0);
    // An extra soft kick ends every second bar: beat 7 is the last of bar 1, so it falls at 7.5
    // beats.
    if (!s.battle && inBar == 3 && (i / 4) % 2 == 1) m.Add(at + beat * 0.5, Kick(0.3), 0);
    // The backbeat, on the second and fourth beats, pairs a noise clap with a short falling tone
    // that gives it weight.
    if (inBar % 2 == 1) {
      NoiseBurst clap;
      clap.amp = s.battle ? 0.42 : 0.3;
      clap.decay = s.battle ? 0.07 : 0.09;
      clap.length = 0.3;
      clap.filter = FilterKind::BandPass;
      clap.cutoff = s.battle ? 2200 : 1700;
      clap.resonance = 0.8;
      m.AddNoise(at, clap, rng, 0.05);
      Tone body;
      body.freq = s.battle ? 230 : 200;
      body.freqEnd = 160;
      body.amp = 0.15;
      body.decay = 0.05;
      body.length = 0.2;
      m.Add(at, body, 0);
    }
    // Hats on the eighths (sixteenths in battle), the offbeats a little louder.
    int steps = s.battle ? 4 : 2;
    // The offbeat is halfway through the beat, which is step 2 of 4 in battle and step 1 of 2 in
    // play. Odd steps go right and even ones left.
    for (int k = 0; k < steps; ++k) {
      NoiseBurst hat;
      bool off = s.battle ? k == 2 : k == 1;
      hat.amp = (off ? 0.12 : 0.06) * (s.battle ? 1.1 : 1.0);
      hat.decay = off && s.battle ? 0.05 : 0.018;
      hat.length = 0.12;
      hat.filter = FilterKind::HighPass;
      hat.cutoff = 7500;
      m.AddNoise(at + beat * k / steps, hat, rng, k % 2 ? 0.35 : -0.35);
    }
    // A little roll leads back into the top of the loop.
    if (lastBar && inBar == 3)
      for (int k = 0; k < 4; ++k) {
        // Four hits a quarter of a beat apart grow from 0.12 to 0.27, so the loudest comes just
        // before the loop starts over.
        NoiseBurst roll;
        roll.amp = 0.12 + 0.05 * k;
        roll.decay = 0.05;
        roll.length = 0.15;
        roll.filter = FilterKind::BandPass;
        roll.cutoff = 1900;
        roll.resonance = 0.8;
        m.AddNoise(at + beat * k / 4, roll, rng, 0.1);
      }
  }
  if (s.battle) {
    // One crash marks the top of the loop. It stands outside the beat loop, so it sounds once per
    // pass.
    NoiseBurst crash;
    crash.amp = 0.14;
    crash.decay = 0.7;
    crash.length = 2.0;
    crash.filter = FilterKind::HighPass;
    crash.cutoff = 5000;
    m.AddNoise(0, crash, rng, -0.2);
  }
}

// Works in eighth notes and starts its pattern anew at each chord, so a two-beat chord in the
// happy tune plays root, pause, fifth and octave.
void Bass(Mixer& m, const Song& s, double beat) {
  double at = 0;
  for (const Chord& c : s.chords) {
    int eighths = static_cast<int>(std::lround(c.beats * 2));
    for (int k = 0; k < eighths; ++k) {
      double pitch;
      double len;
      if (s.battle) {
        // Battle jumps between the root and its octave on every eighth.
        pitch = c.root + (k % 2 ? 12 : 0);
        len = beat * 0.45;
      } else {
        // root, fifth and a bounce to the octave
        static const double kPattern[] = {0, -1, 7, 12, 0, -1, 7, 12};
        double step = kPattern[k % 8];
        // A negative step is a pause. Skipping is enough, because the start times come from k and
        // not from a running sum.
        if (step < 0) continue;
        pitch = c.root + step;
        len = beat * (step == 12 ? 0.4 : 0.8);
      }
      Tone t;
      t.wave = s.battle ? Wave::Saw : Wave::Triangle;
      t.freq = S::Midi(pitch);
      t.amp = s.battle ? 0.2 : 0.26;
      t.attack = 0.005;
      t.decay = s.battle ? 0.12 : 0.25;
      t.sustain = 0.35;
      t.length = len;
      t.release = 0.03;
      t.filter = FilterKind::LowPass;
      t.cutoff = s.battle ? 1600 : 900;
      t.cutoffEnd = s.battle ? 500 : 0;
      t.cutoffTime = 0.12;
      m.Add(at + k * beat / 2, t, 0);
      // Copied after the tone is complete, so the sine shares its pitch and envelope and adds
      // unfiltered low end below it.
      Tone sub = t;
      sub.wave = Wave::Sine;
      sub.filter = FilterKind::None;
      sub.amp = s.battle ? 0.2 : 0.12;
      m.Add(at + k * beat / 2, sub, 0);
    }
    at += c.beats * beat;
  }
}

// Stacks stabs, a pad and, in battle, an arpeggio on each chord, all counted from the chord's own
// start.
void Harmony(Mixer& m, const Song& s, double beat) {
  double at = 0;
  int chordIndex = 0;
  for (const Chord& c : s.chords) {
    int eighths = static_cast<int>(std::lround(c.beats * 2));
    // Offbeat stabs: a marimba for play, a bright square for battle.
    for (int k = 1; k < eighths; k += 2) {
      int v = 0;
      for (double n : c.tones) {
        Tone t;
        if (s.battle) {
          t.wave = Wave::Pulse;
          t.pulseWidth = 0.3;
          t.filter = FilterKind::LowPass;
          t.cutoff = 3000;
          t.cutoffEnd = 1200;
          t.cutoffTime = 0.1;
          t.amp = 0.05;
          t.decay = 0.08;
          t.length = beat * 0.4;
        } else {
          t.fmRatio = 4;
          t.fmIndex = 1.4;
          t.fmDecay = 0.03;
          t.amp = 0.085;
          t.decay = 0.14;
          t.length = beat * 0.9;
        }
        t.freq = S::Midi(n);
        t.attack = 0.003;
        t.release = 0.03;
        // Spreads a three-tone chord at -0.35, 0 and 0.35; more tones would drift further right.
        m.Add(at + k * beat / 2, t, (v - 1) * 0.35);
        ++v;
      }
    }
    // A soft pad holds the chord underneath.
    for (double n : c.tones) {
      Tone pad;
      pad.wave = Wave::Saw;
      pad.freq = S::Midi(n);
      pad.amp = s.battle ? 0.025 : 0.03;
      pad.attack = 0.25;
      pad.decay = 1.0;
      pad.sustain = 0.7;
      pad.length = c.beats * beat;
      pad.release = 0.2;
      pad.filter = FilterKind::LowPass;
      pad.cutoff = s.battle ? 1500 : 1100;
      pad.detune = 8;
      // Pads switch sides from chord to chord.
      m.Add(at, pad, chordIndex % 2 ? 0.3 : -0.3);
    }
    // Battle: a running arpeggio in sixteenths.
    if (s.battle) {
      int sixteenths = static_cast<int>(std::lround(c.beats * 4));
      for (int k = 0; k < sixteenths; ++k) {
        // Three tones against groups of four sixteenths shift the pattern: the second beat starts
        // on the second tone, the third beat on the third.
        size_t idx = static_cast<size_t>(k) % c.tones.size();
        Tone p;
        p.fmRatio = 2;
        p.fmIndex = 1.0;
        p.fmDecay = 0.02;
        p.freq = S::Midi(c.tones[idx] + 12);
        p.amp = 0.045;
        p.decay = 0.05;
        p.length = beat * 0.24;
        m.Add(at + k * beat / 4, p, k % 2 ? 0.5 : -0.5);
      }
    }
    at += c.beats * beat;
    ++chordIndex;
  }
}

// Plays each note twice on the lead bus, as a sung tone and as a bell an octave higher.
void Melody(Mixer& m, const Song& s, double beat) {
  double at = 0;
  for (const Note& n : s.melody) {
    double len = n.beats * beat;
    if (n.pitch > 0) {
      Tone t;
      t.freq = S::Midi(n.pitch);
      t.attack = 0.01;
      // Stopping at 92% of the note leaves a small gap, so repeated pitches stay apart.
      t.length = len * 0.92;
      // The release shrinks with short notes: a half beat in battle lasts 0.2 s and gets 0.06 s, a
      // full beat reaches the 0.08 s limit.
      t.release = std::min(0.08, len * 0.3);
      t.vibratoHz = 5.2;
      // Only notes longer than 0.9 beats get vibrato; eighths would be over before it is heard.
      t.vibratoDepth = len > beat * 0.9 ? 0.18 : 0;
      t.vibratoDelay = 0.18;
      if (s.battle) {
        t.wave = Wave::Square;
        t.detune = 6;
        t.amp = 0.085;
        t.decay = 0.3;
        t.sustain = 0.6;
        t.filter = FilterKind::LowPass;
        t.cutoff = 3800;
      } else {
        t.wave = Wave::Triangle;
        t.amp = 0.26;
        t.decay = 0.35;
        t.sustain = 0.55;
      }
      m.AddLead(at, t);
      // A bell doubles each note's start for sparkle.
      Tone bell;
      bell.freq = S::Midi(n.pitch + 12);
      bell.fmRatio = 3.5;
      bell.fmIndex = 1.2;
      bell.fmDecay = 0.04;
      bell.amp = s.battle ? 0.04 : 0.07;
      bell.decay = 0.12;
      bell.length = std::min(len, 0.5);
      m.AddLead(at, bell);
    }
    // Outside the test for rests, so that a rest still moves time on.
    at += len;
  }
}

// Each melody row fills one bar of four beats, twelve in all, matching the 48 beats of chords.
// Keep the two sums equal when changing either.
Song Happy() {
  Song s{120, {}, {}, false};
  auto C = [](double b) { return Chord{48, {64, 67, 72}, b}; };
  auto Am = [](double b) { return Chord{45, {64, 69, 72}, b}; };
  auto F = [](double b) { return Chord{41, {65, 69, 72}, b}; };
  auto G = [](double b) { return Chord{43, {62, 67, 71}, b}; };
  auto Em = [](double b) { return Chord{40, {64, 67, 71}, b}; };
  auto Dm = [](double b) { return Chord{38, {62, 65, 69}, b}; };
  s.chords = {C(4), Am(4), F(4), G(4), C(4), Em(4), F(4), G(4), F(4), G(4), Em(2), Am(2), Dm(2), G(2)};
  s.melody = {
      {76, 1}, {79, .5}, {76, .5}, {72, 1}, {74, 1},
      {76, 1.5}, {72, .5}, {69, 1}, {0, 1},
      {65, .5}, {69, .5}, {72, 1}, {77, 1}, {76, .5}, {74, .5},
      {74, 1.5}, {71, .5}, {67, 1}, {0, 1},
      {76, 1}, {79, .5}, {81, .5}, {79, 1}, {76, 1},
      {71, 1}, {74, .5}, {76, .5}, {79, 1.5}, {0, .5},
      {81, 1}, {79, .5}, {77, .5}, {76, 1}, {72, 1},
      {74, 2}, {0, .5}, {67, .5}, {69, .5}, {71, .5},
      {72, 1}, {69, .5}, {72, .5}, {77, 1}, {81, 1},
      {79, 1.5}, {77, .5}, {76, 1}, {74, 1},
      {76, 1}, {79, 1}, {81, 1}, {84, 1},
      {81, 1}, {77, 1}, {74, 1}, {71, 1},
  };
  return s;
}

// Sixteen bars of chords against sixteen melody rows of four beats, 64 beats on both sides.
Song Battle() {
  Song s{150, {}, {}, true};
  auto Am = [](double b) { return Chord{45, {64, 69, 72}, b}; };
  auto F = [](double b) { return Chord{41, {65, 69, 72}, b}; };
  auto C = [](double b) { return Chord{48, {64, 67, 72}, b}; };
  auto G = [](double b) { return Chord{43, {62, 67, 71}, b}; };
  auto E = [](double b) { return Chord{40, {64, 68, 71}, b}; };
  auto Dm = [](double b) { return Chord{38, {62, 65, 69}, b}; };
  s.chords = {Am(4), F(4), C(4), G(4), Am(4), F(4), C(4), E(4),
              Dm(4), Am(4), Dm(4), E(4), F(4), G(4), Am(4), E(4)};
  s.melody = {
      {69, .5}, {72, .5}, {76, .5}, {81, .5}, {79, .5}, {76, .5}, {72, .5}, {76, .5},
      {77, 1}, {76, .5}, {72, .5}, {69, 1}, {72, 1},
      {79, .5}, {76, .5}, {79, .5}, {84, .5}, {83, 1}, {79, 1},
      {74, 1}, {71, .5}, {74, .5}, {79, 1.5}, {0, .5},
      {69, .5}, {72, .5}, {76, .5}, {81, .5}, {83, .5}, {84, .5}, {83, .5}, {81, .5},
      {81, 1}, {79, .5}, {77, .5}, {76, 1}, {72, 1},
      {76, .5}, {79, .5}, {84, .5}, {79, .5}, {76, .5}, {79, .5}, {84, 1},
      {83, 1.5}, {80, .5}, {76, 1}, {0, 1},
      {74, .5}, {77, .5}, {81, 1}, {77, .5}, {81, .5}, {86, 1},
      {84, 1}, {83, .5}, {81, .5}, {76, 1}, {81, 1},
      {77, .5}, {81, .5}, {86, .5}, {81, .5}, {77, 1}, {74, 1},
      {76, .5}, {80, .5}, {83, .5}, {88, .5}, {86, .5}, {83, .5}, {80, 1},
      {81, 1}, {84, 1}, {81, .5}, {77, .5}, {72, 1},
      {83, 1}, {86, 1}, {83, .5}, {79, .5}, {74, 1},
      {84, .5}, {83, .5}, {81, .5}, {76, .5}, {81, 1}, {0, 1},
      {80, 1}, {83, 1}, {88, 1.5}, {0, .5},
  };
  return s;
}

// Fills both outputs by moving the mixer's buffers out at the end. The beat is 0.5 s at 120 bpm
// and 0.4 s at 150.
void RenderSong(const Song& s, uint64_t seed, Buffer* left, Buffer* right) {
  double beat = 60.0 / s.bpm;
  double beats = Beats(s.chords);
  Mixer m(beats * beat);
  Rng rng(seed);
  Drums(m, s, beat, beats, rng);
  Bass(m, s, beat);
  Harmony(m, s, beat);
  Melody(m, s, beat);
  // A dotted-eighth echo on the melody, then everything into a small room.
  S::Echo(m.lead, beat * 0.75, 0.28, 0.3, true);
  S::Mix(m.l, m.lead, 0.75);
  S::Mix(m.r, m.lead, 0.75);
  // The second argument differs slightly between the sides, so their reverbs are not identical and
  // the tail sounds wide.
  S::Reverb(m.l, 1.0, 0.45, s.battle ? 0.18 : 0.25, true);
  S::Reverb(m.r, 1.07, 0.45, s.battle ? 0.18 : 0.25, true);
  S::SoftClip(m.l, 1.2);
  S::SoftClip(m.r, 1.2);
  // One gain from the louder side serves both, which keeps the stereo balance. The target of -10
  // dB is about 0.316, so a peak of 0.8 is scaled by 0.395.
  double peak = std::max(S::Peak(m.l), S::Peak(m.r));
  // Music sits well under the effects, which play over it.
  double gain = std::pow(10.0, -10.0 / 20) / peak;
  S::Gain(m.l, gain);
  S::Gain(m.r, gain);
  *left = std::move(m.l);
  *right = std::move(m.r);
}

}  // namespace

// Names match exactly, and the outputs stay untouched when it returns false. The fixed seeds start
// the drum noise from the same state on every run.
bool MusicBox::Render(const std::string& name, Buffer* left, Buffer* right) {
  if (name == "BGMusic") {
    RenderSong(Happy(), 0xB6A11, left, right);
    return true;
  }
  if (name == "BattleBGMusic") {
    RenderSong(Battle(), 0xBA771E, left, right);
    return true;
  }
  return false;
}

// Kept by hand, so a new song has to be added here and in Render.
std::vector<std::string> MusicBox::Names() { return {"BGMusic", "BattleBGMusic"}; }

}  // namespace sfx
