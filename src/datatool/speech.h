#pragma once
// French speech for the spoken sound documents, synthesised by espeak-ng run
// as a child process.
#include <cstdint>
#include <string>
#include <vector>

namespace datatool {

// The samples (the tool's wave format) of `text` (UTF-8) read aloud. Throws
// SourceError naming `what` when espeak-ng is missing or fails.
std::vector<std::int16_t> SpeakFrench(const std::string& text, const std::string& what);

}  // namespace datatool
