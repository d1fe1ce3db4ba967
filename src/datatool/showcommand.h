#pragma once
#include <ostream>

#include "store/documentrecord.h"

namespace datatool {

// "Field: value" lines, then "Body:" and the body, all in UTF-8.
void PrintRecord(const store::DocumentRecord& record, std::ostream& out);

}  // namespace datatool
