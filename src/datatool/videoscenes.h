#pragma once
// The videos of the sample's video documents, drawn frame by frame with a
// synthesised sound track. The start of a document's media name picks the
// scene: "fusee" a rocket launch, "cycleau" the water cycle, "aube" a
// sunrise, "machin" gears and a piston at work, "voyage" a journey drawn on a
// map; the whole name seeds the details.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace datatool {

constexpr int kVideoWidth = 320;
constexpr int kVideoHeight = 240;
constexpr int kVideoFramesPerSecond = 15;

struct VideoKind {
  std::string_view prefix;
  int frames;  // at kVideoFramesPerSecond
};

const std::vector<VideoKind>& VideoKinds();

// The kind that claims `name`, or null.
const VideoKind* VideoKindOf(std::string_view name);

// Writes the video of `name` (which a kind claims) to `path`.
void WriteVideo(const std::string& name, const std::filesystem::path& path);

}  // namespace datatool
