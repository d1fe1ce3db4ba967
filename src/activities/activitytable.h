#pragma once
// What an activity number asks for. The numbers come from hyperpage spots and
// article links; a number the table does not hold asks for nothing.
#include <string>
#include <string_view>

namespace activities {

enum class ActivityKind {
  None,
  OpenSearchTool,
  GoBack,
  ContextHelp,
  UnitConverter,
  Quiz,           // every quiz number; the quiz answers them once it exists
  RunZenvo,
  RunProgram,     // `word`: the program of the activity folder
  StartStarChart,
  ShowStartPage,
  ChooseColour,   // `word`: the colour word; `ident`: the next selection page
  ChooseSeason,
  ChooseWeather,
  MakePoem,       // `word`: the style word
};

struct Activity {
  ActivityKind kind = ActivityKind::None;
  std::string_view word;  // cp1252
  int ident = 0;
};

Activity LookUpActivity(int number);

// What the activity does, in a few words for a screen reader (UTF-8); empty
// for a number the table does not hold.
std::string ActivityCaption(int number);

}  // namespace activities
