#pragma once
// Writes "varelo99.qdb" and "varelo99.iqv": records are streamed to the document
// file as they come, the ident index is written at the end. Both replace the old
// files only once complete.
#include <cstdint>
#include <string>
#include <vector>

#include "common/atomicfile.h"

namespace store {

// A document as stored on disk: texts have their real length (at most 255 bytes
// for title, media name and source).
struct StoredDocument {
  std::string Title;
  std::string Body;
  std::string MediaName;
  std::string Source;
  std::int32_t Ident = 0;
  std::uint8_t DocType = 0;
  std::uint8_t Domain = 0;
  std::uint8_t SubDomain = 0;
  std::int32_t BackgroundIdent = 0;
  std::int32_t PrevIdent = 0;
  std::int32_t NextIdent = 0;
};

// The bytes of one record, exactly as the reader expects them.
std::string EncodeRecord(const StoredDocument& document);

class DocumentWriter {
 public:
  // Starts "varelo99.qdb" in `dataFolder` (ending in "/"); throws std::system_error.
  explicit DocumentWriter(const std::string& dataFolder);
  // Appends the record and returns its 1-based position; throws StoreError for a
  // repeated or non-positive ident, a text too long for its field or a file
  // beyond what 32-bit positions address, std::system_error when it cannot be
  // written.
  std::int32_t Add(const StoredDocument& document);
  // Writes the ident index and puts both files in place; throws std::system_error.
  // Without it the old files stay as they were.
  void Finish();

 private:
  std::string folder_;
  common::AtomicFile documents_;
  std::int64_t size_ = 0;
  std::vector<std::int32_t> positions_;  // index = ident - 1
};

}  // namespace store
