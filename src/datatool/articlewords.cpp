/*
 * Turns a cp1252 article body into the words the full-text index stores. VisibleText keeps what a
 * reader sees. ArticleWords lower-cases that text and cuts it at blanks and line breaks. Each
 * trimmed piece, and each run of word bytes inside it, goes to a WordSet, which drops repeats and
 * words of the wrong length and keeps the order of first appearance.
 */
#include "datatool/articlewords.h"

#include <unordered_set>

#include "common/letters.h"
#include "datatool/markupscan.h"
#include "store/fulltextfile.h"

namespace datatool {
namespace {

// ASCII letters and digits, every byte from 0xC0 up except 0xD7 and 0xF7, and seven bytes of the
// 0x80–0x9F block.
bool IsWordByte(char c) {
  const auto b = static_cast<unsigned char>(c);
  return (b >= '0' && b <= '9') || (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') ||
         (b >= 0xC0 && b != 0xD7 && b != 0xF7) || b == 0x8A || b == 0x8C || b == 0x8E || b == 0x9A ||
         b == 0x9C || b == 0x9E || b == 0x9F;
}

bool IsBreak(char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; }

class WordSet {
 public:
  // Words under 2 bytes or over store::kLongestWord are dropped, so an all-punctuation piece that
  // trims to nothing adds nothing; only the first copy of a word is kept.
  void Add(std::string_view word) {
    if (word.size() < 2 || word.size() > store::kLongestWord) return;
    if (seen_.emplace(word).second) words_.emplace_back(word);
  }
  std::vector<std::string> Take() { return std::move(words_); }

 private:
  std::unordered_set<std::string> seen_;
  std::vector<std::string> words_;
};

}  // namespace

std::string VisibleText(std::string_view body) {
  std::string text;
  text.reserve(body.size());
  for (std::size_t i = 0; i < body.size();) {
    if (body[i] != '<') {
      text += body[i++];
      continue;
    }
    const std::size_t close = body.find('>', i);
    // A '<' with no '>' after it ends the text, and the rest of the body is dropped.
    if (close == std::string_view::npos) break;
    const std::string_view content = body.substr(i + 1, close - i - 1);
    i = close + 1;
    text += ' ';
    if (content == "CF+" || content == "SY+") {
      // Skips to the matching closing tag; 5 is the length of "<CF->" and "<SY->". With no closing
      // tag, the rest of the body is dropped.
      const std::size_t end = body.find(content == "CF+" ? "<CF->" : "<SY->", i);
      i = end == std::string_view::npos ? body.size() : end + 5;
    } else if (IsLinkHead(content.substr(0, 3))) {
      // For a link tag, the label after the first '@' becomes text, followed by a blank so it
      // cannot join the next word.
      const std::size_t at = content.find('@');
      if (at != std::string_view::npos) text.append(content.substr(at + 1)).append(" ");
    }
  }
  return text;
}

std::vector<std::string> ArticleWords(std::string_view body) {
  const std::string text = common::LowerCp1252(VisibleText(body));
  const std::string_view all(text);
  WordSet words;
  for (std::size_t i = 0; i < all.size();) {
    if (IsBreak(all[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < all.size() && !IsBreak(all[end])) ++end;
    const std::string_view piece = all.substr(i, end - i);
    words.Add(common::TrimPunctuation(piece));
    // Setting k to runEnd + 1 steps over one non-word byte. "jean-jacques" adds itself, then
    // "jean" and "jacques"; "l'eau" adds "l'eau" and "eau", while "l" is too short.
    for (std::size_t k = 0; k < piece.size();) {
      std::size_t runEnd = k;
      while (runEnd < piece.size() && IsWordByte(piece[runEnd])) ++runEnd;
      if (runEnd > k) words.Add(piece.substr(k, runEnd - k));
      k = runEnd + 1;
    }
    i = end;
  }
  return words.Take();
}

}  // namespace datatool
