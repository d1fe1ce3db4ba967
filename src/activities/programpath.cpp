/*
 * Turns a program name from a page into a path inside the activity folder. It drops an ".exe"
 * ending in any case and refuses names that could point outside the folder.
 */
#include "activities/programpath.h"

#include "common/letters.h"

namespace activities {
namespace {

constexpr std::string_view kExtension = ".exe";

bool EndsWithExtension(std::string_view name) {
  if (name.size() < kExtension.size()) return false;
  // The tail is lower-cased first, so "PBIKE_F.EXE" loses its ending as well.
  return common::LowerCp1252(name.substr(name.size() - kExtension.size())) == kExtension;
}

}  // namespace

std::optional<std::string> ProgramPath(const std::string& folder, std::string_view name) {
  if (EndsWithExtension(name)) name.remove_suffix(kExtension.size());
  if (name.empty() || name.find_first_of("/\\") != std::string_view::npos ||
      name.find("..") != std::string_view::npos)
    return std::nullopt;
  return folder + std::string(name);
}

}  // namespace activities
