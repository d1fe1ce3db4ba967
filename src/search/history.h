#pragma once
// The documents the user has seen, oldest first, at most 50; kept across runs.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace search {

inline constexpr std::size_t kMaxHistory = 50;

struct HistoryEntry {
  std::int32_t Position = 0;  // -1 for a document built by the program
  std::string Title;          // cp1252, trimmed
  std::uint8_t DocType = 0;
};

using History = std::vector<HistoryEntry>;

// Appends `entry` unless the newest entry is the same document; the oldest
// gives way beyond 50. True when it was added.
bool AddToHistory(History& history, const HistoryEntry& entry);

// Drops the newest entry and answers the one to show again, or nothing when
// fewer than two entries leave nowhere to go back to.
std::optional<HistoryEntry> StepBack(History& history);

}  // namespace search
