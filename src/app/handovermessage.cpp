/*
 * Splits one hand-over line into a topic and a command after checking that the whole line is
 * well-formed UTF-8 text, and builds such a line from a topic and a command.
 */
#include "app/handovermessage.h"

namespace app {
namespace {

// Bytes of the sequence that `lead` begins, 0 when it begins none.
std::size_t SequenceLength(unsigned char lead) {
  // Bytes 0x80 to 0xC1 (continuation bytes and the overlong leads C0 and C1), and 0xF5 and above,
  // begin no sequence.
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// Well-formed UTF-8 (no overlong forms, surrogates or code points past
// U+10FFFF) without control characters but the tab.
bool IsText(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const std::size_t length = SequenceLength(lead);
    if (length == 0 || i + length > bytes.size()) return false;
    if (length == 1 && ((lead < 0x20 && lead != '\t') || lead == 0x7F)) return false;
    // The mask keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for three and 0x07 for
    // four. For C3 A9, 0x03 << 6 | 0x29 gives U+00E9.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(bytes[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = code << 6 | (next & 0x3F);
    }
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // E0 80 80 decodes to 0, below 0x800, and is refused as overlong; ED A0 80 gives 0xD800, a
    // surrogate, and is refused too.
    if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

std::string_view WithoutBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::optional<HandOverMessage> ParseHandOverLine(std::string_view line) {
  const auto tab = line.find('\t');
  // The topic ends at the first tab, so a line that starts with a tab has no topic; any later tabs
  // stay in the command.
  if (tab == std::string_view::npos || tab == 0 || !IsText(line)) return std::nullopt;
  const std::string_view command = WithoutBlanks(line.substr(tab + 1));
  // The limit is checked after trimming, so surrounding spaces do not count toward it.
  if (command.size() > kLongestCommand) return std::nullopt;
  return HandOverMessage{std::string(line.substr(0, tab)), std::string(command)};
}

std::string HandOverLine(std::string_view topic, std::string_view command) {
  return std::string(topic) + '\t' + std::string(command) + '\n';
}

}  // namespace app
