#pragma once
// The Internet article files (".lxp"): 8 bytes not read, the title, the
// entries (keyword, document type, 1-based position of the text) up to the
// keyword "*", the texts, and the name "Varelo99" in the last 8 bytes, which
// marks a file that arrived complete. Strings are a 16-bit length and that many
// code page 1252 bytes; as everywhere in the data files the length is signed,
// so a length of 32,768 or more is a fault.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace update {

inline constexpr std::string_view kArticleExtension = ".lxp";
inline constexpr std::string_view kCompleteMark = "Varelo99";
inline constexpr std::string_view kEntriesEnd = "*";
// The list holds its items in 16-bit numbers.
inline constexpr std::size_t kMaxEntries = 32767;

struct ArticleEntry {
  std::string Keyword;
  int DocType = 0;
  std::int32_t Position = 0;  // 1-based, where the entry's text starts
};

// A whole article file in memory: they are small, and every entry is checked
// against the file's size once, when it is read.
class ArticleFile {
 public:
  // Nothing when the bytes are no complete, well-formed article file.
  static std::optional<ArticleFile> Parse(std::string bytes);
  static std::optional<ArticleFile> Read(const std::filesystem::path& path);

  const std::string& Title() const { return title_; }
  const std::vector<ArticleEntry>& Entries() const { return entries_; }
  // The text of one of Entries(): its place was checked by Parse.
  std::string Body(const ArticleEntry& entry) const;

 private:
  std::string bytes_;
  std::string title_;
  std::vector<ArticleEntry> entries_;
};

struct ArticleText {
  std::string Keyword;
  int DocType = 0;
  std::string Body;
};

// The bytes of an article file holding `texts`; throws std::length_error when
// a string does not fit its 16-bit length or there are too many entries.
std::string WriteArticleFile(std::string_view title, const std::vector<ArticleText>& texts);

// True when the file ends in exactly "Varelo99" and is at least 10 bytes long.
// A file of 10 bytes or more that ends otherwise was cut short and is deleted;
// a shorter one, or one that cannot be read, is left alone.
bool CheckDownloadedFile(const std::filesystem::path& path);

struct ListedArticle {
  std::string FileName;  // the file's name in the download folder, with ".lxp"
  std::string Title;
};

// The readable article files of `folder`, sorted by title; a file cut short or
// malformed is not listed.
std::vector<ListedArticle> ListCompleteArticles(const std::filesystem::path& folder);

}  // namespace update
