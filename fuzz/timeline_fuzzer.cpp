// Arbitrary bytes as "varelo99.tml": every page the view can reach, and pages
// far past the file, read as 50 events each; every event looked up by the
// points around its own corners, as the pointer would.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzzfolder.h"
#include "store/timelinefile.h"
#include "views/timelinestrip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Write(store::kTimelineFile, std::string_view(reinterpret_cast<const char*>(data), size));
  const store::TimelineFile file(fuzz::Folder());
  for (int page : {-1, 0, 1, 13, 14, 15, 40000000}) {
    const store::TimelinePageEvents events = file.ReadPage(page);
    for (const store::TimelineEvent& e : events) {
      if (e.Caption.size() > store::kTimelineCaptionWidth) __builtin_trap();
      const int index = views::TimelineEventAt(events, e.Left + 1, e.Top + 1);
      if (index >= store::kEventsPerPage) __builtin_trap();
    }
  }
  return 0;
}
