#pragma once
// Where the Internet articles are stored.
#include <string>
#include <string_view>

namespace update {

// The folder of the setting "InterNetPath" with a trailing "/". An empty
// setting, as on a new installation, means the user's own folder
// $XDG_DATA_HOME/Varelo99/Internet/ (~/.local/share when unset), never "/".
std::string DownloadFolder(std::string_view setting);

// Creates the folder when it is missing; false when it cannot be made.
bool EnsureFolder(const std::string& folder);

}  // namespace update
