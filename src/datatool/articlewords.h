#pragma once
// The words of an article as the full-text index holds them.
//
// What the reader sees is cut at blanks and line breaks; each piece counts
// lower-cased and stripped of surrounding punctuation, exactly as the viewer
// compares words when it marks search hits, and so do the letter-and-digit
// runs inside it ("l'eau" also gives "eau", "Jean-Jacques" "jean" and
// "jacques"). Link labels are text; tags, web addresses, the see-also block
// and symbol-font passages (their letters stand for other signs) are not.
// Words of one byte are left out: the search refuses them.
#include <string>
#include <string_view>
#include <vector>

namespace datatool {

// The text a reader sees of a cp1252 body: tags become blanks, link labels
// stay, the see-also block and symbol-font passages are dropped.
std::string VisibleText(std::string_view body);

// Distinct words of a cp1252 body, lower case, in order of first appearance.
std::vector<std::string> ArticleWords(std::string_view body);

}  // namespace datatool
