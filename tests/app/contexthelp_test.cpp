/*
 * Checks ContextTopic, which picks a help topic from whether a document is open, the selected tab
 * and the document type, with 0 meaning no topic. It also checks that the help file built with the
 * program holds every topic ContextTopic can return.
 */
#include "app/contexthelp.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include "common/helpfile.h"

namespace app {
namespace {

TEST(ContextHelp, TopicFollowsTheTabOrTheDocumentType) {
  // With a document open only the tab counts, and tabs 0 and 7 give none. With no document open
  // only the type counts: types 1 to 13 give 200 plus the type, and types 100 to 105 give 400.
  const struct { bool open; int tab; int docType; int topic; } cases[] = {
      {true, 1, 1, 100},    {true, 3, 0, 102},    {true, 6, 12, 105},
      {true, 0, 1, 0},      {true, 7, 1, 0},      {false, 1, 1, 201},
      {false, 6, 6, 206},   {false, 1, 13, 213},  {false, 1, 0, 0},
      {false, 1, 14, 0},    {false, 1, 99, 0},    {false, 1, 100, 400},
      {false, 1, 103, 400}, {false, 1, 105, 400}, {false, 1, 106, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ContextTopic(c.open, c.tab, c.docType), c.topic)
        << c.open << " tab " << c.tab << " type " << c.docType;
}

// Every topic the "Aide" command can ask for is in the help file the build ships.
TEST(ContextHelp, EveryTopicExistsInTheBuiltHelpFile) {
  const auto topics = common::ReadHelpFile(QCoreApplication::applicationDirPath().toStdString() + "/" +
                                           std::string(common::kHelpFileName));
  for (const bool open : {true, false}) {
    for (int tab = 0; tab <= 7; ++tab) {
      // Every byte value of the type is tried, together with every tab and both states.
      for (int docType = 0; docType <= 255; ++docType) {
        if (const int topic = ContextTopic(open, tab, docType)) {
          EXPECT_NE(common::FindHelpTopic(topics, topic), nullptr) << topic;
        }
      }
    }
  }
}

}  // namespace
}  // namespace app
