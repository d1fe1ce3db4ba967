/*
 * Builds the update articles and their index. BuildUpdates takes the ".txt" sources of the folder
 * in sorted order and checks each stem as an article name. It parses each source with
 * ParseUpdateSource, writes the article atomically, and appends a line to the index text. The
 * index is written last, closed by a "###" line. Any failure throws with the source's path, before
 * the index is written.
 */
#include "datatool/updatescommand.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "common/atomicfile.h"
#include "common/cp1252.h"
#include "common/numbers.h"
#include "update/articlename.h"
#include "update/indexfile.h"

namespace datatool {
namespace {

constexpr std::string_view kEntryStart = "=== ";

// Text outside code page 1252 throws instead of being replaced.
std::string Cp1252(std::string_view utf8) {
  const auto text = common::Utf8ToCp1252(utf8);
  if (!text) throw std::runtime_error("texte hors de la page de code 1252 : " + std::string(utf8));
  return *text;
}

// An absent prefix and an empty value both give an empty view, and callers treat both as no value.
std::string_view Field(std::string_view line, std::string_view name) {
  return line.starts_with(name) ? line.substr(name.size()) : std::string_view();
}

// Quotes are the index's only delimiter a description cannot hold.
std::string IndexLine(const std::string& name, std::string description) {
  // Example: a description `say "hi"` is written as `say 'hi'`.
  std::replace(description.begin(), description.end(), '"', '\'');
  return name + ",\"" + description + "\"\r\n";
}

}  // namespace

UpdateSource ParseUpdateSource(std::string_view utf8) {
  UpdateSource source;
  std::istringstream in{std::string(utf8)};
  std::string line;
  std::string body;
  bool typeLine = false;  // only the line after "=== " may give the type
  // Trims trailing line ends from the collected body and stores it in the last entry. It does
  // nothing before the first entry, so header lines never reach a body.
  const auto closeEntry = [&] {
    if (source.Texts.empty()) return;
    while (!body.empty() && (body.back() == '\n' || body.back() == '\r')) body.pop_back();
    source.Texts.back().Body = Cp1252(body);
    body.clear();
  };
  while (std::getline(in, line)) {
    // Sources with CRLF line ends read the same as LF ones.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.starts_with(kEntryStart)) {
      closeEntry();
      // Each entry starts with document type 1 and an empty body until closed.
      source.Texts.push_back({Cp1252(line.substr(kEntryStart.size())), 1, {}});
      typeLine = true;
      continue;
    }
    // Before the first entry, only "Title: " and "Description: " lines count; other header lines
    // are ignored.
    if (source.Texts.empty()) {
      if (const auto title = Field(line, "Title: "); !title.empty()) source.Title = Cp1252(title);
      if (const auto description = Field(line, "Description: "); !description.empty())
        source.Description = Cp1252(description);
    } else if (const auto type = Field(line, "Type: "); typeLine && !type.empty()) {
      source.Texts.back().DocType = static_cast<int>(common::ReadNumber(std::string(type)));
    } else if (!line.empty() || !body.empty()) {
      // Lines end as in the encyclopedia's own documents, where the layout breaks them.
      body += line + "\r\n";
    }
    // Cleared after every line, including a blank one, so a blank line between "=== " and "Type: "
    // puts the type line into the body.
    typeLine = false;
  }
  closeEntry();
  if (source.Title.empty() || source.Texts.empty()) throw std::runtime_error("titre ou entrées manquants");
  return source;
}

void BuildUpdates(const std::filesystem::path& src, const std::filesystem::path& out) {
  std::vector<std::filesystem::path> sources;
  for (const auto& item : std::filesystem::directory_iterator(src))
    if (item.path().extension() == ".txt") sources.push_back(item.path());
  // Sorting the paths gives the index its name order.
  std::sort(sources.begin(), sources.end());
  std::filesystem::create_directories(out);
  std::string index;
  for (const auto& path : sources) {
    const std::string name = path.stem().string();
    if (!update::IsSafeArticleName(name)) throw std::runtime_error("nom d'article refusé : " + name);
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as empty text, which then fails as missing a title.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
      const UpdateSource source = ParseUpdateSource(text);
      common::WriteFileAtomically(out / (name + std::string(update::kArticleExtension)),
                                  update::WriteArticleFile(source.Title, source.Texts));
      // With no description, the index shows the title.
      index += IndexLine(name, source.Description.empty() ? source.Title : source.Description);
    } catch (const std::exception& e) {
      throw std::runtime_error(path.string() + " : " + e.what());
    }
  }
  // The "###" line closes the index.
  common::WriteFileAtomically(out / std::string(update::kIndexName), index + "###,\"\"\r\n");
}

}  // namespace datatool
