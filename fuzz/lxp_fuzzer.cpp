// Arbitrary bytes as an Internet article file. A file that is accepted must
// give every entry's text, and the same entries when its bytes are written anew.
#include <cstddef>
#include <cstdint>
#include <string>

#include "update/articlefile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto file = update::ArticleFile::Parse(std::string(reinterpret_cast<const char*>(data), size));
  if (!file) return 0;
  std::vector<update::ArticleText> texts;
  for (const update::ArticleEntry& entry : file->Entries())
    texts.push_back({entry.Keyword, entry.DocType, file->Body(entry)});
  const auto again = update::ArticleFile::Parse(update::WriteArticleFile(file->Title(), texts));
  if (!again || again->Entries().size() != texts.size() || again->Title() != file->Title()) __builtin_trap();
  return 0;
}
