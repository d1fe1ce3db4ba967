/*
 * Reads document records from the document file and turns idents into record positions through the
 * ident index. LookupPosition reads the 4-byte slot for an ident, and ReadDocumentAt then parses
 * the record at that position field by field through a RecordReader, which serves small reads from
 * a 4096-byte window. LoadDocumentByIdent chains the two. Every bound or length taken from the
 * files is checked before use, and each failure is a StoreError naming the file.
 */
#include "store/documentstore.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "store/littleendian.h"
#include "store/storeerror.h"

namespace store {
namespace {

// Sequential reads through one window, so that a typical record costs a single
// system call; reads larger than the window go straight to their destination.
class RecordReader {
 public:
  RecordReader(const ReadOnlyFile& file, std::int64_t offset)
      : file_(file), start_(offset), next_(offset) {}

  // Serves what the window still holds first. The rest goes straight to `destination` when it
  // would fill a window anyway; otherwise it comes from one refill of the window, whose leftover
  // bytes serve the next calls.
  void Read(void* destination, std::size_t count) {
    auto* out = static_cast<char*>(destination);
    const std::size_t buffered = std::min(count, end_ - begin_);
    std::memcpy(out, window_.data() + begin_, buffered);
    begin_ += buffered;
    count -= buffered;
    if (count == 0) return;
    out += buffered;
    if (count >= window_.size()) {
      // begin_ already equals end_ here, so the window stays empty and the next read refills it.
      Fetch(out, count);
      if (got_ < count) Truncated();
      return;
    }
    Fetch(window_.data(), window_.size());
    if (got_ < count) Truncated();
    std::memcpy(out, window_.data(), count);
    begin_ = count;
    end_ = got_;
  }

  std::uint8_t Byte() {
    std::uint8_t b = 0;
    Read(&b, 1);
    return b;
  }

  std::int32_t Long() {
    std::array<unsigned char, 4> bytes{};
    Read(bytes.data(), bytes.size());
    return GetLong(bytes.data());
  }

  std::string Text(std::size_t length) {
    // A corrupted length must not make us allocate more than the file holds.
    if (static_cast<std::int64_t>(length) > file_.Size() - Consumed()) Truncated();
    std::string text(length, '\0');
    Read(text.data(), length);
    return text;
  }

 private:
  // File offset of the next byte the caller has not taken: what was fetched minus what still waits
  // in the window.
  std::int64_t Consumed() const { return next_ - static_cast<std::int64_t>(end_ - begin_); }

  void Fetch(char* destination, std::size_t count) {
    const std::int64_t n = file_.ReadAt(next_, destination, count);
    if (n < 0) throw StoreError("erreur de lecture dans " + file_.Path());
    got_ = static_cast<std::size_t>(n);
    next_ += n;
  }

  [[noreturn]] void Truncated() const {
    throw StoreError("l'enregistrement à la position " + std::to_string(start_ + 1) +
                     " dépasse la fin de " + file_.Path());
  }

  const ReadOnlyFile& file_;
  std::int64_t start_;
  std::int64_t next_;
  std::array<char, 4096> window_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  std::size_t got_ = 0;
};

}  // namespace

DocumentStore::DocumentStore(const std::string& dataFolder)
    : documents_(dataFolder + kDocumentFile), index_(dataFolder + kIdentIndexFile) {}

std::int32_t DocumentStore::LookupPosition(std::int32_t ident) const {
  // Slot n holds bytes 4n-4 .. 4n-1, so a 12-byte index serves idents 1 to 3 and refuses ident 4,
  // because 16 > 12.
  if (ident < 1 || static_cast<std::int64_t>(ident) * 4 > index_.Size())
    throw StoreError("le numéro de document " + std::to_string(ident) + " dépasse " +
                     index_.Path());
  std::array<unsigned char, 4> bytes{};
  if (index_.ReadAt((static_cast<std::int64_t>(ident) - 1) * 4, bytes.data(), 4) != 4)
    throw StoreError("erreur de lecture dans " + index_.Path());
  return GetLong(bytes.data());
}

DocumentRecord DocumentStore::ReadDocumentAt(std::int32_t position) const {
  if (position < 1 || position > documents_.Size())
    throw StoreError("la position " + std::to_string(position) + " est hors de " +
                     documents_.Path());
  // Positions are 1-based and the reader works with 0-based offsets, so position 1 is offset 0.
  RecordReader in(documents_, static_cast<std::int64_t>(position) - 1);
  DocumentRecord record;
  record.Position = position;
  // Fields are read strictly in the order EncodeRecord writes them, because no offsets are stored
  // and each text is preceded by its length byte or long. The title is padded back out to 30
  // bytes.
  record.Title = FixedWidth(in.Text(in.Byte()), kTitleWidth);
  const std::int32_t bodyLength = in.Long();
  if (bodyLength < 0)
    throw StoreError("longueur de texte négative à la position " + std::to_string(position) +
                     " de " + documents_.Path());
  record.Body = in.Text(static_cast<std::size_t>(bodyLength));
  // MediaName keeps its eight NULs when the stored length is 0.
  if (const std::uint8_t m = in.Byte(); m > 0) record.MediaName = FixedWidth(in.Text(m), kMediaNameWidth);
  if (const std::uint8_t s = in.Byte(); s > 0) record.Source = in.Text(s);
  record.Ident = in.Long();
  record.DocType = in.Byte();
  record.Domain = in.Byte();
  record.SubDomain = in.Byte();
  record.BackgroundIdent = in.Long();
  record.PrevIdent = in.Long();
  record.NextIdent = in.Long();
  return record;
}

DocumentRecord DocumentStore::LoadDocumentByIdent(std::int32_t ident) const {
  const std::int32_t position = LookupPosition(ident);
  if (position == 0)
    throw StoreError("aucun document ne porte le numéro " + std::to_string(ident));
  return ReadDocumentAt(position);
}

}  // namespace store
