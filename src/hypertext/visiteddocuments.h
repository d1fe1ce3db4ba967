#pragma once
// The documents shown in this run; links to them are drawn grey.
#include <cstdint>

namespace hypertext {

class VisitedDocuments {
 public:
  virtual ~VisitedDocuments() = default;
  virtual bool Contains(std::int32_t ident) const = 0;
};

}  // namespace hypertext
