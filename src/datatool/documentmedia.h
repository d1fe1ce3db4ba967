#pragma once
// The sounds and videos of the sample's sound and video documents. A sound
// document's media name picks its sound: "voix…" reads the document's text
// aloud (the text shown is the text heard), "rossign" sings as a nightingale.
// A video document's name picks a scene of videoscenes.h.
#include <filesystem>
#include <string_view>
#include <vector>

#include "datatool/sourcedocument.h"

namespace datatool {

// Length of the nightingale's song.
constexpr double kBirdSongSeconds = 18;

// Writes WAVEFOLDER/NAME.wav for every document of type 3. Throws SourceError
// for a name no sound claims, or when speech cannot be synthesised.
void WriteDocumentSounds(const std::vector<SourceDocument>& documents, const std::filesystem::path& waveFolder);

// Writes AVIFOLDER/NAME.avi for every document of type 4; throws SourceError
// for a name no scene claims.
void WriteDocumentVideos(const std::vector<SourceDocument>& documents, const std::filesystem::path& aviFolder);

}  // namespace datatool
