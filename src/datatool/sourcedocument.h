#pragma once
// The readable source of one document: "Field: value" header lines, an empty
// line, then the body in the article markup (one paragraph per line).
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "store/documentwriter.h"

namespace datatool {

// A fault in the sources, with the file and line it was found at.
class SourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws SourceError as "FILE:LINE: what".
[[noreturn]] void FailAt(const std::filesystem::path& file, int line, const std::string& what);

// The text without blanks, tabs and carriage returns at either end.
std::string TrimBlanks(std::string_view text);

struct SourceDocument {
  store::StoredDocument document;  // texts already in cp1252
  // Further keywords besides the title ("Hugo, Victor"), cp1252.
  std::vector<std::string> keywords;
  std::filesystem::path file;
};

// Parses UTF-8 source text; throws SourceError naming `file`.
SourceDocument ParseSourceDocument(const std::string& text, const std::filesystem::path& file);

// Every "*.txt" below `folder`, in file-name order, parsed.
std::vector<SourceDocument> ReadSourceDocuments(const std::filesystem::path& folder);

}  // namespace datatool
