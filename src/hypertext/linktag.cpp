/*
 * Splits a tag's content into its three-character head and its argument. Link kinds come from the
 * head's place in a fixed table, and label and target both start from the first "@". For example,
 * "ART:123@Word" gives target 123 and label "Word".
 */
#include "hypertext/linktag.h"

#include <algorithm>
#include <array>

#include "common/numbers.h"
#include "hypertext/narrow.h"

namespace hypertext {
namespace {

// The position in this table plus kFirstKind is the kind, so "BMP" is 2 and "CNT" is 13.
constexpr std::array<std::string_view, 12> kKindHeads = {"BMP", "WAV", "AVI", "TML", "DIA", "HPG",
                                                        "MAP", "SLD", "INT", "BAS", "3DM", "CNT"};
constexpr std::uint8_t kFirstKind = 2;

}  // namespace

std::string_view TagHead(std::string_view content) { return content.substr(0, 3); }

std::string_view TagArgument(std::string_view content) {
  return content.size() > 4 ? content.substr(4) : std::string_view{};
}

std::int32_t TagNumber(std::string_view content) { return Narrow32(common::ReadNumber(TagArgument(content))); }

std::uint8_t LinkKind(std::string_view content) {
  const auto it = std::find(kKindHeads.begin(), kKindHeads.end(), TagHead(content));
  if (it == kKindHeads.end()) return 0;
  return static_cast<std::uint8_t>(kFirstKind + (it - kKindHeads.begin()));
}

// The size check stops a longer head from matching by its first three characters.
bool IsLinkHead(std::string_view head) { return head == "ART" || (head.size() == 3 && LinkKind(head) != 0); }

std::string LinkLabel(std::string_view content, MessageSink& messages) {
  const auto at = content.find('@');
  if (at == std::string_view::npos) return std::string(kFaultyLabel);
  if (at + 1 == content.size()) {
    messages.ShowError("Lien incorrect");
    return std::string(kFaultyLabel);
  }
  return std::string(content.substr(at + 1));
}

std::int32_t LinkTarget(std::string_view content, MessageSink& messages) {
  const auto at = content.find('@');
  if (at == std::string_view::npos) {
    messages.ShowError("'@' incorrect");
    return 0;
  }
  // An "@" at or before the fifth character leaves no number, so the result is 0 and nothing is
  // reported.
  return at > 4 ? Narrow32(common::ReadNumber(content.substr(4, at - 4))) : 0;
}

}  // namespace hypertext
