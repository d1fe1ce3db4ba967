/*
 * Keeps the history as a vector, appending at the back and dropping from the front, and steps back
 * by popping the newest entry.
 */
#include "search/history.h"

namespace search {

bool AddToHistory(History& history, const HistoryEntry& entry) {
  if (!history.empty() && history.back().Position == entry.Position) return false;
  history.push_back(entry);
  if (history.size() > kMaxHistory) history.erase(history.begin());
  return true;
}

std::optional<HistoryEntry> StepBack(History& history) {
  if (history.size() < 2) return std::nullopt;
  history.pop_back();
  return history.back();
}

}  // namespace search
