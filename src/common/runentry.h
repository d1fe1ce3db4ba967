#pragma once
// The Run value "VARELO": the companion's command when it starts with the
// session, the empty string when it does not. The viewer's preferences and
// the companion itself both write it.
#include <string>
#include <string_view>

#include "platform/registry.h"

namespace common {

inline constexpr std::string_view kRunValueName = "VARELO";

// Empty when the value is missing or cannot be read.
std::string ReadRunEntry(platform::Registry& registry);
// `command` empty switches the start with the session off; the value stays.
bool WriteRunEntry(platform::Registry& registry, std::string_view command);

}  // namespace common
