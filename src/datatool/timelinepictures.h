#pragma once
// The page pictures of the timeline strip, "tml_00" to "tml_14": the era's
// title, an axis running on from page to page, and one card per event at the
// rectangle its record gives.
#include <filesystem>
#include <vector>

#include "datatool/timelinesource.h"

namespace datatool {

// Writes BMPFOLDER/tml_NN.dbi for every page, PNG, 610 × 350 pixels.
void WriteTimelinePictures(const std::vector<TimelineSourcePage>& pages, const std::filesystem::path& bmpFolder);

// Writes BMPFOLDER/veltime.dbi, the slider's picture: 560 × 60 pixels, the
// track in the upper 30 rows and the same track lit as the thumb in the
// lower 30, which the viewer shows through a window at the thumb's place.
void WriteTimelineSlider(const std::filesystem::path& bmpFolder);

}  // namespace datatool
