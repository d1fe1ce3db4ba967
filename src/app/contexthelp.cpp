#include "app/contexthelp.h"

namespace app {
namespace {

constexpr int kFirstTabTopic = 100;
constexpr int kFirstDocTypeTopic = 200;
// The six quiz screens are documents built in memory; they share one topic.
constexpr int kQuizTopic = 400;

}  // namespace

int ContextTopic(bool searchToolOpen, int tab, int docType) {
  if (searchToolOpen) return tab >= 1 && tab <= 6 ? kFirstTabTopic + tab - 1 : 0;
  if (docType >= 1 && docType <= 13) return kFirstDocTypeTopic + docType;
  if (docType >= 100 && docType <= 105) return kQuizTopic;
  return 0;
}

}  // namespace app
