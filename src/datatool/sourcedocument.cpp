/*
 * Turns a UTF-8 source file into a StoredDocument. Header lines "Name: value" run until the first
 * blank line, and each name goes through a table of lambdas that check the value with HeaderReader
 * and store it. Unknown, repeated or colon-less lines, a missing blank line and missing required
 * fields all throw SourceError with file and line. The remaining lines are converted to cp1252 and
 * joined with CRLF. ReadSourceDocuments gathers .txt files recursively, sorts them and parses each
 * one.
 */
#include "datatool/sourcedocument.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "common/cp1252.h"
#include "common/numbers.h"

namespace datatool {
namespace {

// It keeps only a reference to the path, so it must not outlive the caller's `file`.
class HeaderReader {
 public:
  HeaderReader(const std::filesystem::path& file) : file_(file) {}

  std::string Text(const std::string& utf8, int line, std::size_t limit, const char* field) {
    auto text = common::Utf8ToCp1252(utf8);
    if (!text) FailAt(file_, line, std::string(field) + " : caractère hors du code page 1252");
    // The limit counts cp1252 bytes after conversion, one per character.
    if (text->size() > limit) FailAt(file_, line, std::string(field) + " : plus de " + std::to_string(limit) + " caractères");
    return *text;
  }

  // "a; b; c": semicolons, since inverted forms hold commas.
  std::vector<std::string> Keywords(const std::string& utf8, int line) {
    std::vector<std::string> keywords;
    std::size_t begin = 0;
    // The `<=` yields a last piece after a trailing ';', so "a; b;" or an empty value fails as an
    // empty keyword.
    while (begin <= utf8.size()) {
      // When no ';' is left, find returns npos and min turns it into the end of the text.
      const std::size_t end = std::min(utf8.find(';', begin), utf8.size());
      const std::string keyword = TrimBlanks(std::string_view(utf8).substr(begin, end - begin));
      if (keyword.empty()) FailAt(file_, line, "Keywords : mot-clé vide");
      keywords.push_back(Text(keyword, line, 30, "Keywords"));
      begin = end + 1;
    }
    return keywords;
  }

  std::int64_t Number(const std::string& text, int line, std::int64_t lo, std::int64_t hi,
                      const char* field) {
    const std::size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
    // Under 12 characters means at most 11 digits, well within int64, before ReadNumber runs.
    const bool digits = text.size() > sign && text.size() < 12 &&
        std::all_of(text.begin() + static_cast<std::ptrdiff_t>(sign), text.end(),
                    [](char c) { return c >= '0' && c <= '9'; });
    // Text that is not a number becomes lo − 1, so the range check below rejects it with the same
    // message.
    const std::int64_t value = digits ? common::ReadNumber(text) : lo - 1;
    if (value < lo || value > hi)
      FailAt(file_, line, std::string(field) + " : « " + text + " » n'est pas un nombre de " +
                            std::to_string(lo) + " à " + std::to_string(hi));
    return value;
  }

 private:
  const std::filesystem::path& file_;
};

}  // namespace

void FailAt(const std::filesystem::path& file, int line, const std::string& what) {
  throw SourceError(file.string() + ":" + std::to_string(line) + ": " + what);
}

std::string TrimBlanks(std::string_view text) {
  const auto begin = text.find_first_not_of(" \t\r");
  if (begin == std::string_view::npos) return {};
  const auto end = text.find_last_not_of(" \t\r");
  return std::string(text.substr(begin, end - begin + 1));
}

SourceDocument ParseSourceDocument(const std::string& text, const std::filesystem::path& file) {
  SourceDocument source;
  source.file = file;
  store::StoredDocument& d = source.document;
  HeaderReader header(file);
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  // `seen` serves both the repeat check and the required-field check.
  std::map<std::string, int> seen;
  const std::map<std::string, std::function<void(const std::string&, int)>> fields = {
      {"Ident", [&](const std::string& v, int n) { d.Ident = static_cast<std::int32_t>(header.Number(v, n, 1, 2000000, "Ident")); }},
      {"Type", [&](const std::string& v, int n) { d.DocType = static_cast<std::uint8_t>(header.Number(v, n, 0, 13, "Type")); }},
      {"Title", [&](const std::string& v, int n) { d.Title = header.Text(v, n, 255, "Title"); }},
      {"Domain", [&](const std::string& v, int n) { d.Domain = static_cast<std::uint8_t>(header.Number(v, n, 0, 9, "Domain")); }},
      {"SubDomain", [&](const std::string& v, int n) { d.SubDomain = static_cast<std::uint8_t>(header.Number(v, n, 0, 11, "SubDomain")); }},
      {"Media", [&](const std::string& v, int n) { d.MediaName = header.Text(v, n, 8, "Media"); }},
      {"Source", [&](const std::string& v, int n) { d.Source = header.Text(v, n, 255, "Source"); }},
      {"Keywords", [&](const std::string& v, int n) { source.keywords = header.Keywords(v, n); }},
      {"Background", [&](const std::string& v, int n) { d.BackgroundIdent = static_cast<std::int32_t>(header.Number(v, n, 0, 2000000, "Background")); }},
  };
  bool ended = false;
  while (std::getline(lines, line)) {
    ++number;
    // A line of only blanks also ends the header.
    if (TrimBlanks(line).empty()) { ended = true; break; }
    // Splitting at the first colon lets values contain colons.
    const auto colon = line.find(':');
    if (colon == std::string::npos) FailAt(file, number, "ligne d'en-tête sans « : »");
    const std::string name = TrimBlanks(line.substr(0, colon));
    const auto field = fields.find(name);
    if (field == fields.end()) FailAt(file, number, "champ inconnu « " + name + " »");
    if (seen.count(name)) FailAt(file, number, "champ « " + name + " » répété");
    seen[name] = number;
    field->second(TrimBlanks(line.substr(colon + 1)), number);
  }
  // Reaching the end of the file inside the header fails; an empty body after the blank line is
  // allowed.
  if (!ended) FailAt(file, number, "l'en-tête doit finir par une ligne vide");
  for (const char* required : {"Ident", "Type", "Title", "Domain"})
    if (!seen.count(required)) FailAt(file, 1, std::string("champ obligatoire absent : ") + required);

  // Each source line is one paragraph; the file's last newline ends nothing.
  std::string body;
  bool first = true;
  while (std::getline(lines, line)) {
    ++number;
    // getline leaves the CR of CRLF files.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto converted = common::Utf8ToCp1252(line);
    if (!converted) FailAt(file, number, "caractère hors du code page 1252");
    // The separator goes before every line but the first: "a\nb\n" gives "a\r\nb", and "a\n\nb"
    // gives an empty paragraph between.
    if (!first) body += "\r\n";
    body += *converted;
    first = false;
  }
  d.Body = std::move(body);
  return source;
}

std::vector<SourceDocument> ReadSourceDocuments(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
  // Sorting makes the order independent of how the directory is listed.
  std::sort(files.begin(), files.end());
  std::vector<SourceDocument> documents;
  documents.reserve(files.size());
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A file that could not be opened or read leaves `in` failed.
    if (!in) throw SourceError(file.string() + ": lecture impossible");
    documents.push_back(ParseSourceDocument(text.str(), file));
  }
  return documents;
}

}  // namespace datatool
