/*
 * Writes and reads the help file under one shared set of rules. FormatHelpFile sorts the topics
 * and checks each with CheckTopic. ParseHelpFile reads the count line, then each topic through a
 * Reader that hands out lines and counted byte runs, and checks each topic with the same
 * CheckTopic. Every failure throws HelpFileError with a French message naming the topic or line,
 * and ReadHelpFile puts the path in front.
 */
#include "common/helpfile.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>

#include "common/atomicfile.h"

namespace common {
namespace {

constexpr std::string_view kMagic = "VARELO99-AIDE 1 ";
// Far beyond any real help file; keeps a wrong file from filling the memory.
constexpr std::uintmax_t kLargestFile = 64u << 20;

[[noreturn]] void Fail(const std::string& what) { throw HelpFileError(what); }

std::string TopicName(int number) { return "sujet " + std::to_string(number); }

// Bytes in the UTF-8 sequence starting at `at`, or 0 when it is malformed.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return 1;
  std::size_t extra;
  char32_t code, lowest;
  // Lead bytes 0x80..0xC1 and 0xF5..0xFF are refused outright, so overlong two-byte forms never
  // get past this point.
  if (lead >= 0xC2 && lead <= 0xDF) { extra = 1; code = lead & 0x1Fu; lowest = 0x80; }
  else if (lead >= 0xE0 && lead <= 0xEF) { extra = 2; code = lead & 0x0Fu; lowest = 0x800; }
  else if (lead >= 0xF0 && lead <= 0xF4) { extra = 3; code = lead & 0x07u; lowest = 0x10000; }
  else return 0;
  // Refused when fewer bytes remain than the sequence needs; at + extra must still be a valid
  // index.
  if (text.size() - at <= extra) return 0;
  for (std::size_t k = 1; k <= extra; ++k) {
    const auto next = static_cast<unsigned char>(text[at + k]);
    if ((next & 0xC0u) != 0x80u) return 0;
    // Take E2 82 AC. The lead gives 2, then (2 << 6) | 2 = 0x82, then (0x82 << 6) | 0x2C = 0x20AC.
    // That is at least 0x800, so the length is 3.
    code = (code << 6) | (next & 0x3Fu);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  return code < lowest || code > 0x10FFFF || surrogate ? 0 : extra + 1;
}

// What the reader accepts is exactly what the writer may write.
void CheckTopic(const HelpTopic& topic, int previous) {
  const std::string name = TopicName(topic.number);
  if (topic.number < 1 || topic.number > kHighestHelpTopic)
    Fail(name + " : numéro hors de 1 à " + std::to_string(kHighestHelpTopic));
  // previous is the number of the topic before, so requiring strictly rising numbers rules out
  // both repeats and wrong order.
  if (topic.number <= previous) Fail(name + " : numéro répété ou hors d'ordre");
  // A line break inside the title would end the header line early and throw the reader off.
  if (topic.title.empty() || topic.title.find_first_of("\r\n") != std::string::npos)
    Fail(name + " : le titre doit tenir sur une ligne non vide");
  if (!IsValidUtf8(topic.title) || !IsValidUtf8(topic.html)) Fail(name + " : texte non UTF-8");
}

// Decimal digits only, no sign or blank, at most `limit`.
std::optional<std::uint64_t> Decimal(std::string_view token, std::uint64_t limit) {
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
  // from_chars into an unsigned type accepts no sign or leading blank, and end must reach the end
  // of the token, so "12a" and "-1" both fail.
  if (token.empty() || error != std::errc() || end != token.data() + token.size() || value > limit)
    return std::nullopt;
  return value;
}

class Reader {
 public:
  explicit Reader(std::string_view bytes) : rest_(bytes) {}
  bool AtEnd() const { return rest_.empty(); }

  // The returned line excludes its "\n". A final line without "\n" is an error, so every line must
  // end with one.
  std::string_view Line(const std::string& what) {
    const auto end = rest_.find('\n');
    if (end == std::string_view::npos) Fail(what + " : fin de fichier inattendue");
    const auto line = rest_.substr(0, end);
    rest_.remove_prefix(end + 1);
    return line;
  }

  std::string_view Take(std::uint64_t count, const std::string& what) {
    if (count > rest_.size()) Fail(what + " : fin de fichier inattendue");
    const auto bytes = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return bytes;
  }

 private:
  std::string_view rest_;
};

HelpTopic ReadTopic(Reader& reader, std::size_t index, int previous) {
  const std::string where = "sujet n° " + std::to_string(index + 1) + " du fichier";
  const auto header = reader.Line(where);
  const auto first = header.find(' ');
  // The header splits at its first two blanks: "3 11 Sommaire" gives number "3", length "11" and
  // the title, which may itself hold more blanks.
  const auto second = first == std::string_view::npos ? first : header.find(' ', first + 1);
  if (second == std::string_view::npos) Fail(where + " : en-tête incomplet");
  const auto number = Decimal(header.substr(0, first), kHighestHelpTopic);
  const auto length = Decimal(header.substr(first + 1, second - first - 1), kLargestFile);
  if (!number || !length) Fail(where + " : numéro ou longueur illisible");
  HelpTopic topic{static_cast<int>(*number), std::string(header.substr(second + 1)),
                  std::string(reader.Take(*length, where))};
  // The byte right after the counted HTML must be "\n". With "<p>Aide</p>" (11 bytes) but a length
  // of 10, Take stops before ">", Line returns ">", and the length is refused.
  if (!reader.Line(where).empty()) Fail(TopicName(topic.number) + " : longueur fausse");
  CheckTopic(topic, previous);
  return topic;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = SequenceLength(text, at);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

std::string FormatHelpFile(std::vector<HelpTopic> topics) {
  std::sort(topics.begin(), topics.end(),
            [](const HelpTopic& a, const HelpTopic& b) { return a.number < b.number; });
  // The count comes before the topics, so the reader can reserve space and knows where to stop.
  std::string bytes = std::string(kMagic) + std::to_string(topics.size()) + "\n";
  int previous = 0;
  for (const auto& topic : topics) {
    CheckTopic(topic, previous);
    previous = topic.number;
    bytes += std::to_string(topic.number) + " " + std::to_string(topic.html.size()) + " " +
             topic.title + "\n" + topic.html + "\n";
  }
  return bytes;
}

std::vector<HelpTopic> ParseHelpFile(std::string_view bytes) {
  Reader reader(bytes);
  const auto first = reader.Line("première ligne");
  if (!first.starts_with(kMagic)) Fail("ce n'est pas un fichier d'aide de Savoria 1999");
  const auto count = Decimal(first.substr(kMagic.size()), kHighestHelpTopic);
  if (!count) Fail("nombre de sujets illisible");
  std::vector<HelpTopic> topics;
  topics.reserve(*count);
  for (std::size_t i = 0; i < *count; ++i)
    topics.push_back(ReadTopic(reader, i, topics.empty() ? 0 : topics.back().number));
  // Bytes after the counted topics are refused rather than ignored.
  if (!reader.AtEnd()) Fail("données en trop après le dernier sujet");
  return topics;
}

std::vector<HelpTopic> ReadHelpFile(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error) Fail(file.string() + " : lecture impossible");
  // The size is checked before reading, so an oversized file is never loaded into memory.
  if (size > kLargestFile) Fail(file.string() + " : trop grand pour un fichier d'aide");
  std::ifstream in(file, std::ios::binary);
  if (!in.is_open()) Fail(file.string() + " : lecture impossible");
  std::ostringstream bytes;
  bytes << in.rdbuf();
  try {
    return ParseHelpFile(bytes.str());
  } catch (const HelpFileError& e) {
    // The inner message is thrown again with the file's path in front.
    Fail(file.string() + " : " + e.what());
  }
}

void WriteHelpFile(const std::filesystem::path& file, const std::vector<HelpTopic>& topics) {
  WriteFileAtomically(file, FormatHelpFile(topics));
}

const HelpTopic* FindHelpTopic(const std::vector<HelpTopic>& topics, int number) {
  const auto it = std::lower_bound(topics.begin(), topics.end(), number,
                                   [](const HelpTopic& t, int n) { return t.number < n; });
  // lower_bound needs the topics sorted by number; the returned pointer stays valid only while the
  // vector is unchanged.
  return it != topics.end() && it->number == number ? &*it : nullptr;
}

}  // namespace common
