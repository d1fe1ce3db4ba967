/*
 * Builds the shared synthetic corpus into the temporary folder, keeping it across runs and
 * rebuilding it only when its stamp file does not hold the current generator version.
 */
#include "synthcorpus.h"

#include <fstream>
#include <iterator>
#include <string>

#include "datatool/synthcommand.h"

namespace bench {

std::filesystem::path SyntheticCorpus() {
  const auto folder = std::filesystem::temp_directory_path() / "savoria-bench-80000";
  const auto stamp = folder / "synth-version";
  const std::string version = std::to_string(datatool::kSynthVersion);
  std::ifstream in(stamp);
  // A missing stamp or one from another generator version means a rebuild; the old folder is
  // removed first so no stale files remain.
  if (std::string(std::istreambuf_iterator<char>(in), {}) != version) {
    std::filesystem::remove_all(folder);
    datatool::BuildSyntheticEncyclopedia(kCorpusDocuments, folder);
    // The stamp is written only after the build finishes, so an interrupted build is redone on the
    // next run.
    std::ofstream(stamp) << version;
  }
  return folder;
}

}  // namespace bench
