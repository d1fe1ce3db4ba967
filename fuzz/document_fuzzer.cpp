// Arbitrary bytes as the document store: the first byte tells how many idents
// the ident index "varelo99.iqv" holds, their longs follow, and the rest is
// "varelo99.qdb". Every ident is read; only a StoreError may come out, and a
// record read must have its fixed widths and fit in the file.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzzfolder.h"
#include "store/documentstore.h"
#include "store/storeerror.h"

namespace {

void Check(const store::DocumentRecord& record, std::int32_t position, std::size_t fileSize) {
  if (record.Title.size() != store::kTitleWidth || record.MediaName.size() != store::kMediaNameWidth ||
      record.Position != position || record.Body.size() + 26 > fileSize)
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::size_t indexSize = std::min<std::size_t>(data[0] * std::size_t{4}, bytes.size());
  const std::string_view qdb = bytes.substr(indexSize);
  fuzz::Write(store::kIdentIndexFile, bytes.substr(0, indexSize));
  fuzz::Write(store::kDocumentFile, qdb);
  const store::DocumentStore documents(fuzz::Folder());
  // Each ident of the index and one past it, then the first record and the
  // file's end as positions read straight from the list.
  const auto lastIdent = static_cast<std::int32_t>(indexSize / 4 + 1);
  for (std::int32_t ident = 0; ident <= lastIdent; ++ident) {
    try {
      const std::int32_t position = documents.LookupPosition(ident);
      if (position != 0) Check(documents.ReadDocumentAt(position), position, qdb.size());
    } catch (const store::StoreError&) {
    }
  }
  const auto end = static_cast<std::int32_t>(qdb.size());
  for (const std::int32_t position : {1, end, end + 1}) {
    try {
      Check(documents.ReadDocumentAt(position), position, qdb.size());
    } catch (const store::StoreError&) {
    }
  }
  return 0;
}
