// Arbitrary bytes as "varelo99.tdh": every field, month and day the companion
// can ask for, and the numbers around them, read and turned into the text the
// window shows.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "companion/dayview.h"
#include "companion/tdhfile.h"
#include "companion/tdhstrings.h"
#include "fuzzfolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Write(companion::kTdhFile, std::string_view(reinterpret_cast<const char*>(data), size));
  companion::TdhFile file(fuzz::Folder() + companion::kTdhFile);
  for (int field = -1; field <= companion::kTdhFields; ++field)
    for (int month = 0; month <= 13; ++month)
      for (int day : {0, 1, 15, 29, 31, 32}) {
        const auto entry = file.Read(field, month, day);
        if (entry && entry->Text.size() != companion::kTdhTextWidth) __builtin_trap();
        if (month >= 1 && month <= 12 && day >= 1 && day <= 31) {
          const auto view = companion::MakeDayView({1999, month, day}, entry, day % companion::kWordings);
          if (view.DateLine.empty() || view.Text.empty()) __builtin_trap();
        }
      }
  return 0;
}
