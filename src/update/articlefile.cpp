/*
 * Parses, writes and checks the downloaded article files. Parse requires the mark at the end and
 * reads the title and the entries with a Cursor that may not go past the bytes before the mark. It
 * also checks that every entry's position holds a whole string, then keeps the bytes so Body can
 * read a text later. WriteArticleFile builds the same layout, filling in each position once the
 * texts' offsets are known. CheckDownloadedFile tests one file for the exact mark and deletes
 * files that were cut short, and ListCompleteArticles lists a folder's files that Parse accepts.
 */
#include "update/articlefile.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "common/letters.h"
#include "store/littleendian.h"

namespace update {
namespace {

// Header bytes that are never read; WriteArticleFile writes them as zeros.
constexpr std::size_t kSkipped = 8;
// The largest length a signed 16-bit number can hold.
constexpr std::size_t kMaxString = 32767;
constexpr std::uintmax_t kShortestComplete = 10;

// Reads the file's strings front to back, refusing anything past `end`.
class Cursor {
 public:
  // `at_` is the next byte to read and `end_` the first byte that may not be read.
  Cursor(std::string_view bytes, std::size_t at, std::size_t end) : bytes_(bytes), at_(at), end_(end) {}

  std::optional<std::string_view> String() {
    // The `at_ > end_` test comes first so that `end_ - at_` cannot wrap round for a position that
    // lies past the end.
    if (at_ > end_ || end_ - at_ < 2) return std::nullopt;
    // Length low byte first: bytes 0x05 0x00 give 5.
    const auto length = static_cast<std::size_t>(static_cast<unsigned char>(bytes_[at_]) |
                                                 static_cast<unsigned char>(bytes_[at_ + 1]) << 8);
    // A length above 32767 would be negative as a signed number and is refused.
    if (length > kMaxString || end_ - at_ - 2 < length) return std::nullopt;
    at_ += 2 + length;
    // The view points into `bytes_` and is valid only while the underlying string lives unchanged.
    return bytes_.substr(at_ - length, length);
  }

  std::optional<std::string_view> Bytes(std::size_t count) {
    if (at_ > end_ || end_ - at_ < count) return std::nullopt;
    at_ += count;
    return bytes_.substr(at_ - count, count);
  }

 private:
  std::string_view bytes_;
  std::size_t at_;
  std::size_t end_;
};

// Case is ignored, so Parse also accepts "VARELO99", whereas CheckDownloadedFile compares exactly.
bool EndsInMarkIgnoringCase(std::string_view bytes) {
  if (bytes.size() < kCompleteMark.size()) return false;
  const std::string_view tail = bytes.substr(bytes.size() - kCompleteMark.size());
  return std::equal(tail.begin(), tail.end(), kCompleteMark.begin(),
                    [](char a, char b) { return common::LowerCp1252(a) == common::LowerCp1252(b); });
}

std::optional<std::string> ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

void PutString(std::string& out, std::string_view s) {
  if (s.size() > kMaxString) throw std::length_error("string longer than 32767 bytes in an article file");
  // Length low byte first, then the bytes themselves.
  out.push_back(static_cast<char>(s.size() & 0xFF));
  out.push_back(static_cast<char>(s.size() >> 8));
  out.append(s);
}

}  // namespace

std::optional<ArticleFile> ArticleFile::Parse(std::string bytes) {
  // The shortest input accepted is 16 bytes: the skipped header plus the mark.
  if (bytes.size() < kSkipped + kCompleteMark.size() || !EndsInMarkIgnoringCase(bytes)) return std::nullopt;
  ArticleFile file;
  const std::size_t textEnd = bytes.size() - kCompleteMark.size();
  const std::string_view view(bytes);
  // The title is the first string after the skipped header.
  Cursor cursor(view, kSkipped, textEnd);
  const auto title = cursor.String();
  if (!title) return std::nullopt;
  file.title_ = *title;
  while (true) {
    const auto keyword = cursor.String();
    if (!keyword) return std::nullopt;  // no "*" before the end
    if (*keyword == kEntriesEnd) break;
    const auto fields = cursor.Bytes(5);
    // More entries than kMaxEntries are refused, the same limit WriteArticleFile keeps.
    if (!fields || file.entries_.size() == kMaxEntries) return std::nullopt;
    // Five bytes: the document type, then four bytes read by store::GetLong as the position.
    const auto* p = reinterpret_cast<const unsigned char*>(fields->data());
    const ArticleEntry entry{std::string(*keyword), p[0], store::GetLong(p + 1)};
    // Positions are 1-based, so position 1 is offset 0. A fresh cursor checks that a whole string
    // starts there and ends before the mark.
    if (entry.Position < 1 || !Cursor(view, static_cast<std::size_t>(entry.Position) - 1, textEnd).String())
      return std::nullopt;
    file.entries_.push_back(entry);
  }
  // The title and keywords were already copied into their own strings, so moving the buffer here
  // leaves none of them pointing into it.
  file.bytes_ = std::move(bytes);
  return file;
}

std::optional<ArticleFile> ArticleFile::Read(const std::filesystem::path& path) {
  std::optional<std::string> bytes = ReadWhole(path);
  return bytes ? Parse(std::move(*bytes)) : std::nullopt;
}

// A position that does not hold a whole string gives an empty text.
std::string ArticleFile::Body(const ArticleEntry& entry) const {
  const std::string_view view(bytes_);
  return std::string(
      Cursor(view, static_cast<std::size_t>(entry.Position) - 1, bytes_.size() - kCompleteMark.size())
          .String()
          .value_or(std::string_view()));
}

std::string WriteArticleFile(std::string_view title, const std::vector<ArticleText>& texts) {
  if (texts.size() > kMaxEntries) throw std::length_error("too many entries in an article file");
  std::string out(kSkipped, '\0');
  PutString(out, title);
  std::vector<std::size_t> positionAt;
  for (const ArticleText& text : texts) {
    PutString(out, text.Keyword);
    out.push_back(static_cast<char>(text.DocType));
    // The offset of a zero placeholder is noted for each entry; it is filled in once that entry's
    // text has a place.
    positionAt.push_back(out.size());
    store::PutLong(out, 0);
  }
  PutString(out, kEntriesEnd);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // Plus 1 for the 1-based position: a text written at offset 120 is stored as 121.
    store::SetLong(out, positionAt[i], static_cast<std::int32_t>(out.size() + 1));
    PutString(out, texts[i].Body);
  }
  out.append(kCompleteMark);
  return out;
}

bool CheckDownloadedFile(const std::filesystem::path& path) {
  // Opened at the end, so tellg gives the size.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return false;
  const auto size = static_cast<std::streamoff>(in.tellg());
  if (size < static_cast<std::streamoff>(kShortestComplete)) return false;
  std::string tail(kCompleteMark.size(), '\0');
  in.seekg(size - static_cast<std::streamoff>(tail.size()));
  if (!in.read(tail.data(), static_cast<std::streamsize>(tail.size()))) return false;
  // Case-sensitive, unlike Parse.
  if (tail == kCompleteMark) return true;
  // The stream is closed before the file is removed.
  in.close();
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
  return false;
}

std::vector<ListedArticle> ListCompleteArticles(const std::filesystem::path& folder) {
  std::vector<ListedArticle> listed;
  std::error_code error;
  // Any directory error ends the loop quietly and returns what has been listed so far.
  for (auto it = std::filesystem::directory_iterator(folder, error); !error && it != std::filesystem::directory_iterator();
       it.increment(error)) {
    const std::string name = it->path().filename().string();
    // Names beginning with a dot are skipped, among them the ".part" files of a download in
    // progress. The extension is compared in lower case, so ".LXP" counts.
    if (name.starts_with('.') || !it->is_regular_file(error) ||
        common::LowerCp1252(it->path().extension().string()) != kArticleExtension)
      continue;
    // Every candidate is read whole and parsed; one that fails is left out.
    if (const auto file = ArticleFile::Read(it->path())) listed.push_back({name, file->Title()});
  }
  // Titles are compared bytewise; the stable sort keeps directory order among equal titles.
  std::stable_sort(listed.begin(), listed.end(),
                   [](const ListedArticle& a, const ListedArticle& b) { return a.Title < b.Title; });
  return listed;
}

}  // namespace update
