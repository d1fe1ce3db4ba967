#pragma once
// A light reading of the article markup for the builder's checks: where the
// tags are and which documents the links point to.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace datatool {

struct MarkupLink {
  std::string head;     // "ART", "BMP", ...
  std::int32_t target;  // numeric prefix of the argument
  std::string label;    // after the first "@"
};

struct MarkupScan {
  std::vector<MarkupLink> links;
  std::vector<std::string> faults;  // one text per malformed tag
};

// True for the tag heads whose argument is "number@label", the label being
// shown as the link's text.
bool IsLinkHead(std::string_view head);

// `body` is cp1252 markup.
MarkupScan ScanMarkup(const std::string& body);

}  // namespace datatool
