/*
 * Holds fixed star data for the atlas's sky chart. BrightStars gives each star's key, position and
 * magnitude. ConstellationFigures draws lines between stars named by those same keys, and MilkyWay
 * gives a polyline along the galactic equator. Each table is a function-local static built on its
 * first call and returned by reference afterwards. Positions are in degrees, with right ascension
 * converted through Hours from catalogue hours and minutes.
 */
#include "datatool/skycatalogue.h"

namespace datatool {
namespace {

// Right ascension in hours and minutes, as catalogues give it.
constexpr double Hours(double h, double m) { return (h + m / 60) * 15; }

}  // namespace

// Dubhe's 11 h 3.7 min becomes (11 + 3.7 / 60) × 15 = 165.93 degrees. Magnitude grows as a star
// dims, so Sirius at -1.5 is the brightest here and η UMi at 5.0 the faintest. Keys must stay
// unique and spelled exactly as the figures spell them, Greek letters and accents included.
const std::vector<Star>& BrightStars() {
  static const std::vector<Star> kStars = {
      // Grande Ourse
      {"Dubhe", {Hours(11, 3.7), 61.75}, 1.8}, {"Merak", {Hours(11, 1.8), 56.38}, 2.4},
      {"Phecda", {Hours(11, 53.8), 53.69}, 2.4}, {"Megrez", {Hours(12, 15.4), 57.03}, 3.3},
      {"Alioth", {Hours(12, 54.0), 55.96}, 1.8}, {"Mizar", {Hours(13, 23.9), 54.93}, 2.2},
      {"Alkaid", {Hours(13, 47.5), 49.31}, 1.9},
      // Petite Ourse
      {"Polaire", {Hours(2, 31.8), 89.26}, 2.0}, {"δ UMi", {Hours(17, 32.2), 86.59}, 4.4},
      {"ε UMi", {Hours(16, 46.0), 82.04}, 4.2}, {"ζ UMi", {Hours(15, 44.1), 77.79}, 4.3},
      {"Kochab", {Hours(14, 50.7), 74.16}, 2.1}, {"Pherkad", {Hours(15, 20.7), 71.83}, 3.0},
      {"η UMi", {Hours(16, 17.5), 75.76}, 5.0},
      // Cassiopée
      {"Caph", {Hours(0, 9.2), 59.15}, 2.3}, {"Schedar", {Hours(0, 40.5), 56.54}, 2.2},
      {"γ Cas", {Hours(0, 56.7), 60.72}, 2.2}, {"Ruchbah", {Hours(1, 25.8), 60.24}, 2.7},
      {"Segin", {Hours(1, 54.4), 63.67}, 3.4},
      // Orion
      {"Bételgeuse", {Hours(5, 55.2), 7.41}, 0.5}, {"Rigel", {Hours(5, 14.5), -8.20}, 0.1},
      {"Bellatrix", {Hours(5, 25.1), 6.35}, 1.6}, {"Mintaka", {Hours(5, 32.0), -0.30}, 2.2},
      {"Alnilam", {Hours(5, 36.2), -1.20}, 1.7}, {"Alnitak", {Hours(5, 40.8), -1.94}, 1.8},
      {"Saïph", {Hours(5, 47.8), -9.67}, 2.1}, {"Meissa", {Hours(5, 35.1), 9.93}, 3.4},
      // Cygne
      {"Deneb", {Hours(20, 41.4), 45.28}, 1.3}, {"Sadr", {Hours(20, 22.2), 40.26}, 2.2},
      {"Albireo", {Hours(19, 30.7), 27.96}, 3.1}, {"Gienah", {Hours(20, 46.2), 33.97}, 2.5},
      {"δ Cyg", {Hours(19, 45.0), 45.13}, 2.9},
      // Lyre
      {"Véga", {Hours(18, 36.9), 38.78}, 0.0}, {"ζ Lyr", {Hours(18, 44.8), 37.61}, 4.3},
      {"Sheliak", {Hours(18, 50.1), 33.36}, 3.5}, {"Sulafat", {Hours(18, 59.0), 32.69}, 3.2},
      {"δ Lyr", {Hours(18, 54.5), 36.90}, 4.3},
      // Aigle
      {"Altaïr", {Hours(19, 50.8), 8.87}, 0.8}, {"Tarazed", {Hours(19, 46.3), 10.61}, 2.7},
      {"Alshain", {Hours(19, 55.3), 6.41}, 3.7}, {"ζ Aql", {Hours(19, 5.4), 13.86}, 3.0},
      {"δ Aql", {Hours(19, 25.5), 3.11}, 3.4}, {"λ Aql", {Hours(19, 6.2), -4.88}, 3.4},
      {"θ Aql", {Hours(20, 11.3), -0.82}, 3.2},
      // Lion
      {"Régulus", {Hours(10, 8.4), 11.97}, 1.4}, {"Denebola", {Hours(11, 49.1), 14.57}, 2.1},
      {"Algieba", {Hours(10, 20.0), 19.84}, 2.0}, {"Zosma", {Hours(11, 14.1), 20.52}, 2.6},
      {"Chertan", {Hours(11, 14.2), 15.43}, 3.3}, {"η Leo", {Hours(10, 7.3), 16.76}, 3.5},
      {"Adhafera", {Hours(10, 16.7), 23.42}, 3.4}, {"μ Leo", {Hours(9, 52.8), 26.01}, 3.9},
      {"ε Leo", {Hours(9, 45.9), 23.77}, 3.0},
      // Scorpion
      {"Antarès", {Hours(16, 29.4), -26.43}, 1.0}, {"Graffias", {Hours(16, 5.4), -19.81}, 2.6},
      {"Dschubba", {Hours(16, 0.3), -22.62}, 2.3}, {"π Sco", {Hours(15, 58.9), -26.11}, 2.9},
      {"σ Sco", {Hours(16, 21.2), -25.59}, 2.9}, {"τ Sco", {Hours(16, 35.9), -28.22}, 2.8},
      {"ε Sco", {Hours(16, 50.2), -34.29}, 2.3}, {"μ Sco", {Hours(16, 51.9), -38.05}, 3.0},
      {"ζ Sco", {Hours(16, 54.6), -42.36}, 3.6}, {"η Sco", {Hours(17, 12.2), -43.24}, 3.3},
      {"Sargas", {Hours(17, 37.3), -43.00}, 1.9}, {"κ Sco", {Hours(17, 42.5), -39.03}, 2.4},
      {"Shaula", {Hours(17, 33.6), -37.10}, 1.6},
      // Pégase
      {"Alphératz", {Hours(0, 8.4), 29.09}, 2.1}, {"Markab", {Hours(23, 4.8), 15.21}, 2.5},
      {"Scheat", {Hours(23, 3.8), 28.08}, 2.4}, {"Algenib", {Hours(0, 13.2), 15.18}, 2.8},
      // Gémeaux
      {"Castor", {Hours(7, 34.6), 31.89}, 1.6}, {"Pollux", {Hours(7, 45.3), 28.03}, 1.1},
      {"Alhena", {Hours(6, 37.7), 16.40}, 1.9}, {"Mebsuta", {Hours(6, 43.9), 25.13}, 3.0},
      // Bright stars without a figure here
      {"Sirius", {Hours(6, 45.1), -16.72}, -1.5}, {"Procyon", {Hours(7, 39.3), 5.22}, 0.3},
      {"Aldébaran", {Hours(4, 35.9), 16.51}, 0.9}, {"Capella", {Hours(5, 16.7), 46.00}, 0.1},
      {"Arcturus", {Hours(14, 15.7), 19.18}, 0.0}, {"Spica", {Hours(13, 25.2), -11.16}, 1.0},
      {"Fomalhaut", {Hours(22, 57.6), -29.62}, 1.2}, {"Mirfak", {Hours(3, 24.3), 49.86}, 1.8},
      {"Algol", {Hours(3, 8.2), 40.96}, 2.1}, {"Pléiades", {Hours(3, 47.0), 24.12}, 1.6},
      {"Hamal", {Hours(2, 7.2), 23.46}, 2.0},
  };
  return kStars;
}

// Each figure is a line through its stars in order. Naming a star again closes a loop: the first
// figure returns to Megrez, closing Megrez, Dubhe, Merak, Phecda, and the fourth returns to
// Meissa. A star may sit in several figures where lines meet, as Sadr or Dschubba do. Every name
// here is a key of BrightStars.
const std::vector<std::vector<std::string_view>>& ConstellationFigures() {
  static const std::vector<std::vector<std::string_view>> kFigures = {
      {"Alkaid", "Mizar", "Alioth", "Megrez", "Dubhe", "Merak", "Phecda", "Megrez"},
      {"Polaire", "δ UMi", "ε UMi", "ζ UMi", "Kochab", "Pherkad", "η UMi", "ζ UMi"},
      {"Caph", "Schedar", "γ Cas", "Ruchbah", "Segin"},
      {"Meissa", "Bételgeuse", "Alnitak", "Alnilam", "Mintaka", "Bellatrix", "Meissa"},
      {"Alnitak", "Saïph", "Rigel", "Mintaka"},
      {"Deneb", "Sadr", "Albireo"},
      {"δ Cyg", "Sadr", "Gienah"},
      {"Véga", "ζ Lyr", "Sheliak", "Sulafat", "δ Lyr", "ζ Lyr"},
      {"ζ Aql", "Tarazed", "Altaïr", "Alshain", "θ Aql"},
      {"Altaïr", "δ Aql", "λ Aql"},
      {"ε Leo", "μ Leo", "Adhafera", "Algieba", "η Leo", "Régulus", "Chertan", "Denebola", "Zosma", "Algieba"},
      {"Graffias", "Dschubba", "π Sco"},
      {"Dschubba", "σ Sco", "Antarès", "τ Sco", "ε Sco", "μ Sco", "ζ Sco", "η Sco", "Sargas", "κ Sco", "Shaula"},
      {"Markab", "Scheat", "Alphératz", "Algenib", "Markab"},
      {"Castor", "Pollux"},
      {"Castor", "Mebsuta", "Alhena"},
  };
  return kFigures;
}

// The ten right ascensions rise steadily from 266.4 to 497.5. Above 360 a value points the same
// way as the value less 360, so 361.5 is 1.5 degrees and 497.5 is 137.5. This way neighbouring
// points never differ by more than 56 degrees.
const std::vector<GeoPoint>& MilkyWay() {
  // The galactic equator every 30 degrees of galactic longitude, over the
  // part of it seen from France; right ascensions run on past 360 so that the
  // line is drawn the short way round.
  static const std::vector<GeoPoint> kMilkyWay = {
      {266.4, -28.9}, {281.5, -2.6}, {296.0, 23.9}, {318.0, 48.3}, {361.5, 62.7},
      {416.8, 53.6},  {446.4, 28.9}, {462.8, 3.9},  {476.9, -20.3}, {497.5, -44.7}};
  return kMilkyWay;
}

}  // namespace datatool
