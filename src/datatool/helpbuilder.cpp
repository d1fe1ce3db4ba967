/*
 * Compiles the per-topic help sources into the help file. BuildHelpFile reads every .txt source in
 * name order, and ParseHelpSource splits each into a header and an HTML body while collecting its
 * topic links. CheckHelpSources then rejects duplicate numbers, links to absent topics and missing
 * required topics. It returns the topics ordered by number for WriteHelpFile. Every fault throws a
 * SourceError, and parse faults name the file and line.
 */
#include "datatool/helpbuilder.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "common/numbers.h"
#include "datatool/sourcedocument.h"

namespace datatool {
namespace {

// A topic number written as plain digits, or 0 when it is anything else.
int TopicNumber(std::string_view text) {
  // At most five digits, so "42" gives 42, while "4a", "" and "123456" give 0. "0" and "00000"
  // also give 0, which callers reject like any other bad value.
  const bool digits = !text.empty() && text.size() <= 5 &&
                      std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  return digits ? static_cast<int>(common::ReadNumber(text)) : 0;
}

// Lowers only ASCII letters, so the bytes of multi-byte UTF-8 characters pass through unchanged.
std::string Lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// The window follows topic links only, so any other target is a mistake.
void ScanLinks(const std::string& line, int number, HelpSource& source) {
  // Searching a lowered copy lets HREF= and Topic: match too. The target is read from the same
  // copy, which is harmless since only digits are accepted.
  const std::string lower = Lower(line);
  constexpr std::string_view kPrefix = "href=\"topic:";
  // Every href= on the line is checked, and each search resumes one byte past the previous match.
  for (auto at = lower.find("href="); at != std::string::npos; at = lower.find("href=", at + 1)) {
    const auto start = at + kPrefix.size();
    const auto close = lower.find('"', start);
    // `start` is meaningful only when the prefix matched. A missing closing quote also makes the
    // link invalid.
    const bool topicLink = lower.compare(at, kPrefix.size(), kPrefix) == 0 && close != std::string::npos;
    const int target = topicLink ? TopicNumber(std::string_view(lower).substr(start, close - start)) : 0;
    // A target of 0 covers three cases: a non-topic href, an unclosed quote, and a number outside
    // 1..99999.
    if (target == 0) FailAt(source.file, number, "lien mal écrit : seul href=\"topic:N\" est permis");
    source.links.push_back({target, number});
  }
}

void ReadHeaderLine(const std::string& line, int number, HelpSource& source, std::set<std::string>& seen) {
  const auto colon = line.find(':');
  // Only the first colon splits the line, so "Title: Aide : index" gives the title "Aide : index".
  if (colon == std::string::npos) FailAt(source.file, number, "ligne d'en-tête sans « : »");
  const std::string name = TrimBlanks(line.substr(0, colon));
  const std::string value = TrimBlanks(line.substr(colon + 1));
  if (name != "Topic" && name != "Title") FailAt(source.file, number, "champ inconnu « " + name + " »");
  // `seen` holds the fields already read, so each may appear only once in a header.
  if (!seen.insert(name).second) FailAt(source.file, number, "champ « " + name + " » répété");
  if (name == "Topic") {
    source.topic.number = TopicNumber(value);
    if (source.topic.number == 0) FailAt(source.file, number, "Topic : « " + value + " » n'est pas un nombre de 1 à 99999");
  } else {
    if (value.empty() || !common::IsValidUtf8(value)) FailAt(source.file, number, "Title vide ou non UTF-8");
    source.topic.title = value;
  }
}

// Returns the number of the last header line read (the empty one).
int ReadHeader(std::istream& lines, HelpSource& source) {
  std::set<std::string> seen;
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    if (TrimBlanks(line).empty()) {
      for (const char* required : {"Topic", "Title"})
        if (!seen.count(required)) FailAt(source.file, 1, std::string("champ obligatoire absent : ") + required);
      return number;
    }
    ReadHeaderLine(line, number, source, seen);
  }
  FailAt(source.file, number, "l'en-tête doit finir par une ligne vide");
}

void ReadBody(std::istream& lines, int number, HelpSource& source) {
  std::string line, html;
  while (std::getline(lines, line)) {
    ++number;
    // Dropping a trailing CR makes CRLF sources give the same HTML as LF ones.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!common::IsValidUtf8(line)) FailAt(source.file, number, "texte non UTF-8");
    ScanLinks(line, number, source);
    html += line + "\n";
  }
  // Removes trailing line feeds. For an empty or all-newline body, find_last_not_of gives npos,
  // and npos + 1 wraps to 0, so the body is emptied.
  html.erase(html.find_last_not_of('\n') + 1);
  source.topic.html = std::move(html);
}

std::string ReadText(const std::filesystem::path& file) {
  // Binary mode passes the bytes unchanged; ReadBody removes the CRs itself.
  std::ifstream in(file, std::ios::binary);
  if (!in.is_open()) throw SourceError(file.string() + ": lecture impossible");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

const std::vector<int>& RequiredHelpTopics() {
  static const std::vector<int> kRequired = [] {
    std::vector<int> numbers = {common::kHelpContents, common::kHelpOnHelp, 400, 501, 502, 601, 602, 603, 700};
    for (int n = 100; n <= 105; ++n) numbers.push_back(n);  // the search tool's tabs
    for (int n = 201; n <= 213; ++n) numbers.push_back(n);  // the document types
    for (int n = 300; n <= 304; ++n) numbers.push_back(n);  // the search assistant's steps
    // Sorting keeps the list in ascending order whatever values the named constants have.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
  }();
  return kRequired;
}

HelpSource ParseHelpSource(const std::string& text, const std::filesystem::path& file) {
  HelpSource source;
  source.file = file;
  std::istringstream lines(text);
  const int headerEnd = ReadHeader(lines, source);
  // Body line numbers continue from the header's blank line, so errors name real file lines.
  ReadBody(lines, headerEnd, source);
  return source;
}

std::vector<common::HelpTopic> CheckHelpSources(const std::vector<HelpSource>& sources,
                                                const std::vector<int>& required) {
  std::map<int, const HelpSource*> byNumber;
  for (const auto& s : sources) {
    // The map rejects a reused number, naming both files. It also orders the output by topic
    // number.
    const auto [it, fresh] = byNumber.emplace(s.topic.number, &s);
    if (!fresh)
      throw SourceError(s.file.string() + ": le sujet " + std::to_string(s.topic.number) +
                        " est déjà pris par " + it->second->file.string());
  }
  // Links are checked only after every number is known, so a link may point to a topic defined in
  // a later file.
  for (const auto& s : sources)
    for (const auto& link : s.links)
      if (!byNumber.count(link.target))
        FailAt(s.file, link.line, "le lien topic:" + std::to_string(link.target) + " vise un sujet absent");
  for (const int number : required)
    if (!byNumber.count(number))
      throw SourceError("sujet d'aide obligatoire absent des sources : " + std::to_string(number));
  std::vector<common::HelpTopic> topics;
  for (const auto& [number, source] : byNumber) topics.push_back(source->topic);
  return topics;
}

void BuildHelpFile(const std::filesystem::path& sources, const std::filesystem::path& file) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(sources))
    if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
  // Sorting makes the read order, and so which file is blamed for a duplicate number, independent
  // of directory listing order.
  std::sort(files.begin(), files.end());
  std::vector<HelpSource> parsed;
  for (const auto& f : files) parsed.push_back(ParseHelpSource(ReadText(f), f));
  common::WriteHelpFile(file, CheckHelpSources(parsed, RequiredHelpTopics()));
}

}  // namespace datatool
