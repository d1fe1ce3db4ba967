#pragma once
// The last 200 distinct documents shown in this run; links to them are drawn
// grey. Slots not yet used hold 0, which no link counts as visited.
#include <array>
#include <cstdint>

#include "hypertext/visiteddocuments.h"

namespace search {

class VisitedRing : public hypertext::VisitedDocuments {
 public:
  static constexpr std::size_t kSize = 200;

  // Records `ident` unless it is already there; the oldest gives way.
  void Add(std::int32_t ident);
  bool Contains(std::int32_t ident) const override;

 private:
  std::array<std::int32_t, kSize> idents_{};
  std::size_t cursor_ = 0;  // last slot written, 1..200; 0 before the first
};

}  // namespace search
