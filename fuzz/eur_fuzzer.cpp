// Arbitrary bytes as "varelo99.eur": the categories and each one's units as
// the converter lists them, and every pair of units converted and shown.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzzfolder.h"
#include "tools/unitconversion.h"
#include "tools/unitfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Write(tools::kUnitFile, std::string_view(reinterpret_cast<const char*>(data), size));
  tools::UnitFile file(fuzz::Folder() + tools::kUnitFile);
  const tools::NumberSeparators separators{",", " "};
  for (const auto& category : file.Categories()) {
    if (category.Name.size() > tools::kUnitNameWidth) __builtin_trap();
    const auto units = file.Units(category.FirstUnit);
    for (const auto& in : units)
      for (const auto& out : units) {
        const double r = tools::ConvertValue(1.5, in.Factor, out.Factor);
        if (tools::FormatResult(r, separators).size() > 512) __builtin_trap();
        tools::FormatResult(-r, separators);
      }
  }
  return 0;
}
