#pragma once
// Which help topic the "Aide" command opens for what the user is looking at.

namespace app {

// With the search tool open the topic follows its tab (1..6); with the tool
// parked it follows the type of the document shown. 0 means no help.
int ContextTopic(bool searchToolOpen, int tab, int docType);

}  // namespace app
