#pragma once
#include <string>

#include "platform/registry.h"

namespace app {

// The folder of the user's favourite files: "Savoria" below the shell's
// Favorites folder, or below the data folder when that one does not exist, or
// the data folder itself when "Savoria" cannot be made. Never fails.
std::string LocateFavoritesFolder(platform::Registry& registry, const std::string& dataFolder);

}  // namespace app
