#pragma once
// Reads documents out of "varelo99.qdb" by position and turns idents into
// positions through "varelo99.iqv". Both files stay open; nothing is cached.
#include <cstdint>
#include <string>

#include "store/documentrecord.h"
#include "store/readonlyfile.h"

namespace store {

inline constexpr const char* kDocumentFile = "varelo99.qdb";
inline constexpr const char* kIdentIndexFile = "varelo99.iqv";

class DocumentStore {
 public:
  DocumentStore() = default;
  // Opens both files of `dataFolder` (ending in "/"); throws StoreError.
  explicit DocumentStore(const std::string& dataFolder);

  bool IsOpen() const { return documents_.IsOpen() && index_.IsOpen(); }

  // Position stored for `ident`; 0 when no document has that ident. Throws
  // StoreError for an ident outside the index.
  std::int32_t LookupPosition(std::int32_t ident) const;

  // The record at the 1-based byte `position`; throws StoreError when the
  // position lies outside the file or the record runs past its end.
  DocumentRecord ReadDocumentAt(std::int32_t position) const;

  DocumentRecord LoadDocumentByIdent(std::int32_t ident) const;

 private:
  ReadOnlyFile documents_;
  ReadOnlyFile index_;
};

}  // namespace store
