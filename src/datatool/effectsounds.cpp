/*
 * Renders the viewer's named effect sounds. Each Recipe pairs a name and an exact length with a
 * Compose function that draws into a SoundMix of that length. AllRecipes builds the table once.
 * EffectSounds exposes only the names and lengths, in the same order. WriteEffectSounds renders
 * each recipe into NAME.wav, using a seed that SeedOf derives from the name.
 */
#include "datatool/effectsounds.h"

#include <functional>

#include "datatool/seededrandom.h"
#include "datatool/soundscapes.h"
#include "datatool/wavefile.h"

namespace datatool {
namespace {

using Compose = std::function<void(SoundMix&, double seconds, std::uint32_t seed)>;

struct Recipe {
  EffectSound sound;
  Compose compose;
};

// The melody ignores both the length and the seed, so its duration comes from its notes times
// `beat`. For fxharp that is 6 units of 1 plus one of 6, so 12 × 0.18 s = 2.16 s, inside its 3 s.
Compose Melody(std::vector<Note> notes, double beat, Timbre timbre) {
  return [notes = std::move(notes), beat, timbre](SoundMix& mix, double, std::uint32_t) {
    AddMelody(mix, 0, beat, notes, timbre, 0.5);
  };
}

// The about box: a slow waltz over held chords.
void AboutTune(SoundMix& mix, double seconds, std::uint32_t) {
  const std::vector<Note> tune = {{72, 2}, {76, 1}, {79, 2}, {77, 1}, {76, 2}, {74, 1}, {72, 3},
                                  {69, 2}, {72, 1}, {77, 2}, {76, 1}, {74, 2}, {71, 1}, {72, 3},
                                  {76, 2}, {79, 1}, {84, 2}, {83, 1}, {81, 2}, {79, 1}, {77, 3},
                                  {76, 1}, {74, 1}, {71, 1}, {72, 3}};
  // The bass adds up to 8 × 6 = 48 beats, so it spans the whole sound. The tune adds up to 42
  // beats and ends 6 beats earlier. At 16 s each beat is 1/3 s.
  const double beat = seconds / 48;
  AddMelody(mix, 0, beat, tune, Timbre::kBell, 0.45);
  const std::vector<Note> bass = {{48, 6}, {53, 6}, {55, 6}, {48, 6}, {53, 6}, {55, 6}, {53, 6}, {48, 6}};
  AddMelody(mix, 0, beat, bass, Timbre::kSine, 0.2);
}

void Click(SoundMix& mix, double seconds, std::uint32_t seed) {
  mix.AddNoise(0, seconds, 0.5, 0.2, 0, seed);
  mix.AddNote(0, seconds, 2000, 0.4, Timbre::kBell);
}

void Poof(SoundMix& mix, double seconds, std::uint32_t seed) {
  mix.AddNoise(0, seconds, 0.7, 0.9, 0.5, seed);
  mix.AddGlide(0, seconds, 600, 150, 0.2);
}

void Chimes(SoundMix& mix, double seconds, std::uint32_t seed) {
  // New chimes stop starting once less than 0.8 s remains, so every 0.8 s note ends inside the
  // mix. The gaps between starts fall between 0.15 and 0.4 s, and pitches are even offsets above
  // 84.
  for (double at = 0; at < seconds - 0.8; at += RandomBetween(seed, 0.15, 0.4))
    mix.AddNote(at, 0.8, NoteFrequency(84 + 2 * static_cast<int>(RandomBetween(seed, 0, 6))), 0.3, Timbre::kBell);
}

void Hoot(SoundMix& mix, double, std::uint32_t) {
  // The second glide runs from 0.7 s to 1.6 s, which fits inside the 1.7 s given to quizfx2.
  mix.AddGlide(0, 0.5, 380, 420, 0.4);
  mix.AddGlide(0.7, 0.9, 420, 350, 0.4);
}

void Drop(SoundMix& mix, double, std::uint32_t) { mix.AddGlide(0, 0.12, 900, 2400, 0.5); }

void Gong(SoundMix& mix, double seconds, std::uint32_t) { mix.AddNote(0, seconds, 110, 0.6, Timbre::kBell); }

void Whistle(SoundMix& mix, double seconds, std::uint32_t) { mix.AddGlide(0, seconds, 1200, 2600, 0.3); }

void Forest(SoundMix& mix, double seconds, std::uint32_t seed) {
  AddWind(mix, 0, seconds, seed);
  // The birds start at 1 s and end with the mix. They use seed + 7 so they do not draw the same
  // values as the wind.
  AddBirdSong(mix, 1, seconds - 1, seed + 7);
}

// Adapts a soundscape that takes a start and a length to the Compose shape, so that it covers the
// whole sound from 0.
Compose Whole(void (*scape)(SoundMix&, double, double, std::uint32_t)) {
  return [scape](SoundMix& mix, double seconds, std::uint32_t seed) { scape(mix, 0, seconds, seed); };
}

// The order here is the order that EffectSounds reports and the order the files are written. The
// fifteen timeline sounds go last, as tml_00 to tml_14, with a zero added below page 10.
std::vector<Recipe> Recipes() {
  std::vector<Recipe> recipes = {
      {{"velinfo", 16}, AboutTune},
      {{"fxclick", 0.08}, Click},
      {{"fxharp", 3}, Melody({{60, 1}, {64, 1}, {67, 1}, {72, 1}, {76, 1}, {79, 1}, {84, 6}}, 0.18, Timbre::kPluck)},
      {{"fxpoof", 0.6}, Poof},
      {{"quizth", 12},
       Melody({{67, 1}, {72, 1}, {74, 1}, {76, 2}, {74, 1}, {72, 1}, {74, 2}, {67, 2}, {69, 1}, {71, 1}, {72, 1},
               {74, 2}, {76, 1}, {72, 1}, {67, 4}, {0, 1}, {67, 1}, {72, 1}, {76, 1}, {79, 2}, {77, 1}, {76, 1},
               {74, 2}, {72, 4}},
              0.3, Timbre::kPluck)},
      {{"quizyes", 0.9}, Melody({{72, 1}, {79, 3}}, 0.2, Timbre::kBell)},
      {{"quizno", 0.9}, Melody({{57, 1}, {53, 2}}, 0.28, Timbre::kSine)},
      {{"quizwn", 3.5}, Melody({{67, 1}, {72, 1}, {76, 1}, {79, 2}, {76, 1}, {79, 6}}, 0.25, Timbre::kBrass)},
      {{"quizfx1", 2}, Chimes},
      {{"quizfx2", 1.7}, Hoot},
      {{"quizfx3", 0.3}, Drop},
      {{"quizfx4", 2.5}, Gong},
      {{"quizfx5", 0.7}, Whistle},
      {{"vent", 20}, Whole(AddWind)},
      {{"mer", 20}, Whole(AddSea)},
      {{"foret", 20}, Forest},
      {{"pluie", 12}, Whole(AddRain)},
      // The sounds the 3D models play when they open.
      {{"molecule", 1.7}, Chimes},
      {{"cathedra", 2.5}, Gong},
      {{"eolienne", 8}, Whole(AddWind)},
  };
  // One page sound for each of the fifteen timeline pages.
  for (int page = 0; page < 15; ++page)
    recipes.push_back({{"tml_" + std::string(page < 10 ? "0" : "") + std::to_string(page), 6}, Whole(AddMusicBox)});
  return recipes;
}

const std::vector<Recipe>& AllRecipes() {
  // A function-local static, so the table, with all its std::function objects, is built only on
  // the first call.
  static const std::vector<Recipe> recipes = Recipes();
  return recipes;
}

}  // namespace

const std::vector<EffectSound>& EffectSounds() {
  // Copies only the name and length of each recipe, keeping the recipe order.
  static const std::vector<EffectSound> sounds = [] {
    std::vector<EffectSound> list;
    for (const auto& recipe : AllRecipes()) list.push_back(recipe.sound);
    return list;
  }();
  return sounds;
}

void WriteEffectSounds(const std::filesystem::path& waveFolder) {
  for (const auto& [sound, compose] : AllRecipes()) {
    SoundMix mix(sound.seconds);
    // The mix and the composer receive the same length, and the seed depends only on the name.
    compose(mix, sound.seconds, SeedOf(sound.name));
    WriteWaveFile(waveFolder / (sound.name + ".wav"), mix.Samples());
  }
}

}  // namespace datatool
