/*
 * Serves the keyword command. It checks the theme node against the theme tree and converts the
 * typed prefix to cp1252. It then runs the search box's keyword lookup and prints the record
 * found, with the keyword's trailing blanks cut.
 */
#include "datatool/keywordcommand.h"

#include "common/cp1252.h"
#include "datatool/sourcedocument.h"
#include "search/keywordlookup.h"
#include "store/treeshape.h"

namespace datatool {

std::vector<store::TreeRecord> ReadThemeTreeFor(const std::string& dataFolder, int theme) {
  auto themes = store::ReadTreeFile(dataFolder, store::kThemeTreeStem);
  // The node is checked before any keyword file is opened, so a bad --theme fails with a message
  // giving the tree's node count.
  if (!store::IsTreeNode(themes, theme))
    throw UnknownTheme("l'arbre des thèmes n'a pas de nœud " + std::to_string(theme) + " (nœuds 1 à " +
                       std::to_string(store::TreeShape(themes).size()) + ")");
  return themes;
}

bool PrintKeyword(const std::string& dataFolder, const std::string& prefixUtf8, int theme, int media,
                  std::ostream& out) {
  auto prefix = common::Utf8ToCp1252(prefixUtf8);
  if (!prefix) throw SourceError("« " + prefixUtf8 + " » : caractère hors du code page 1252");
  const auto themes = ReadThemeTreeFor(dataFolder, theme);
  const store::KeywordFiles keywords(dataFolder);
  search::SearchCache cache;
  const std::int32_t record = search::FindKeyword(*prefix, theme, media, themes, keywords, cache);
  if (record < 0) return false;
  const store::KeywordEntry entry = keywords.ReadKeyword(record);
  // Stored keywords are blank-padded. For an all-blank keyword, find_last_not_of gives npos, npos
  // + 1 wraps to 0, and an empty keyword is printed.
  const auto end = entry.Keyword.find_last_not_of(' ');
  out << record << '\t' << common::Cp1252ToUtf8(entry.Keyword.substr(0, end + 1)) << '\t' << entry.Position
      << '\t' << int(entry.DocType) << '\n';
  return true;
}

}  // namespace datatool
