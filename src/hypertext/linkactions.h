#pragma once
// What following a link does, by the kind of its target.
#include <cstdint>
#include <string>

namespace hypertext {

class LinkActions {
 public:
  virtual ~LinkActions() = default;
  // Targets above 0.
  virtual void ShowDocument(std::int32_t ident) = 0;
  // Targets below 0 other than the web target: the negated target.
  virtual void RunActivity(int activity) = 0;
  // The web target: the address as laid out, cp1252.
  virtual void OpenWebAddress(const std::string& address) = 0;
};

}  // namespace hypertext
