#pragma once
// The quiz tables from their readable sources in "quiz/" of the sample.
//
// Questions, one file per category named after its number ("1-histoire.txt"
// .. "8-divers.txt"), UTF-8:
//
//     # a comment                      blank lines separate questions
//     = facile                         then "= moyen", then "= difficile"
//     ? The question (200 characters)?
//     - a wrong answer (100 characters)
//     * the right answer
//     - another wrong answer
//
// Each level holds exactly 23 questions of three answers, exactly one right.
//
// The board, "board.txt":
//
//     case 1: 12 310 42 34 1 3 > 2 11   cell 1: x y width height category level > neighbours
//     titre: 500 60 100 40              the button to the title page
//     passer: 500 180 100 40            the button that passes the turn
#include <filesystem>
#include <string>
#include <vector>

#include "store/quizboard.h"
#include "store/quizquestions.h"

namespace datatool {

// The 1008 records of the question file from the eight category files of
// `folder`; the unasked slots are blank. Throws SourceError naming the file
// and line of the first fault.
std::vector<store::QuizQuestion> ReadQuizQuestions(const std::filesystem::path& folder);
// One category file's text: its 126 records.
std::vector<store::QuizQuestion> ParseQuizCategory(const std::string& text, const std::filesystem::path& file);
// True when `folder` holds any category file.
bool HasQuizQuestions(const std::filesystem::path& folder);

// The board from its source. Throws SourceError for a cell missing, given
// twice, outside the picture, of no category or level, or with a neighbour
// that is no cell.
store::QuizBoard ParseQuizBoardSource(const std::string& text, const std::filesystem::path& file);
store::QuizBoard ReadQuizBoardSource(const std::filesystem::path& file);

}  // namespace datatool
