/*
 * Walks a cp1252 markup body tag by tag. It records the target of each PIP tag and each link-head
 * tag, and the label of link heads. It also records a fault for a link with no '@' or no label,
 * and for a '<' with no '>', which ends the scan.
 */
#include "datatool/markupscan.h"

#include <array>
#include <string_view>

#include "common/numbers.h"

namespace datatool {
namespace {

// Heads whose argument is "number@label".
constexpr std::array<std::string_view, 15> kLinkHeads = {
    "ART", "BMP", "WAV", "AVI", "TML", "DIA", "HPG", "MAP",
    "SLD", "INT", "BAS", "3DM", "CNT", "PPP", "CD2"};

}  // namespace

bool IsLinkHead(std::string_view head) {
  for (const auto h : kLinkHeads)
    if (h == head) return true;
  return false;
}

MarkupScan ScanMarkup(const std::string& body) {
  MarkupScan scan;
  for (std::size_t open = body.find('<'); open != std::string::npos; open = body.find('<', open + 1)) {
    const std::size_t close = body.find('>', open);
    if (close == std::string::npos) {
      scan.faults.push_back("balise sans « > » : " + body.substr(open, 30));
      break;
    }
    const std::string content = body.substr(open + 1, close - open - 1);
    const std::string head = content.substr(0, 3);
    if (head == "PIP") {
      // PIP carries a number but no label. The min keeps substr in range for a tag shorter than
      // four characters, such as "<PIP>".
      scan.links.push_back({head, static_cast<std::int32_t>(common::ReadNumber(content.substr(std::min<std::size_t>(4, content.size())))), ""});
    } else if (IsLinkHead(head)) {
      const std::size_t at = content.find('@');
      if (at == std::string::npos || at + 1 == content.size()) {
        scan.faults.push_back("lien sans « @ » ou sans texte : <" + content + ">");
      } else {
        // The number is read from the fifth character on. The label is everything after the first
        // '@', so "<ART5@Paris>" gives the label "Paris".
        const auto number = common::ReadNumber(content.substr(std::min<std::size_t>(4, content.size())));
        scan.links.push_back({head, static_cast<std::int32_t>(number), content.substr(at + 1)});
      }
    }
    // The next search starts after this tag's '>', so a '<' inside the tag's text is not taken as
    // a new tag.
    open = close;
  }
  return scan;
}

}  // namespace datatool
