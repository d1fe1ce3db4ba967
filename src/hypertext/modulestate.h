#pragma once
// What both engine instances share with the views: the heading table and the
// sound of the last "SND" tag. One object, owned by the application.
#include <string>

#include "hypertext/headings.h"

namespace hypertext {

struct ModuleState {
  hypertext::Headings Headings;
  std::string PendingSound;  // empty when none is pending
};

}  // namespace hypertext
