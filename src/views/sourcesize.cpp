#include "views/sourcesize.h"

#include "common/numbers.h"

namespace views {
namespace {

// `text` after its first blank; empty when there is none.
std::string_view AfterBlank(std::string_view text) {
  const std::size_t blank = text.find(' ');
  return blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
}

int Narrow(std::int64_t value) { return value < 0 || value > 1 << 16 ? 0 : static_cast<int>(value); }

}  // namespace

SourceSize ParseSourceSize(std::string_view reply) {
  const std::string_view width = AfterBlank(AfterBlank(reply));
  return {Narrow(common::ReadNumber(width)), Narrow(common::ReadNumber(AfterBlank(width)))};
}

}  // namespace views
