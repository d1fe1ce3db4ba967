#pragma once
// Programs of the activity folder are named as on the disc ("pbike_f.exe");
// on this system the executable carries no extension.
#include <optional>
#include <string>
#include <string_view>

namespace activities {

// `folder` (ending in a separator) + `name` without a trailing ".exe". None for
// a name that could leave the folder: empty, holding a path separator or "..".
std::optional<std::string> ProgramPath(const std::string& folder, std::string_view name);

}  // namespace activities
