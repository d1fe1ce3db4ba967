#pragma once
// What the "Visite" tab shows and plays of the tours: the picture with one
// 48-pixel band per tour and the spoken introduction of each tour.
#include <filesystem>
#include <vector>

#include "datatool/toursource.h"

namespace datatool {

inline constexpr int kTourBandHeight = 48;
inline constexpr int kTourPictureWidth = 196;

// Writes BMP/_channel.dbi, band k captioned with the name of tour k; no
// picture without tours.
void WriteTourPicture(const std::vector<TourSource>& tours, const std::filesystem::path& bitmapFolder);

// Writes WAVE/velchn0.wav, velchn1.wav, ... read aloud by espeak-ng.
void WriteTourIntroductions(const std::vector<TourSource>& tours, const std::filesystem::path& waveFolder);

}  // namespace datatool
