#pragma once
// The pictures of the quiz: the board "quiz_sf" drawn from the board's cells
// (page band, hover band 386 rows below, pressed band 772 rows below), and
// the screens of the title, question, players and winner pages drawn from
// their scripts as other hyperpages are, with the feedback pictures
// "quiz_yes" and "quiz_no". Their words come from "pages/NAME.txt".
#include <QImage>
#include <filesystem>

#include "store/quizboard.h"

namespace datatool {

// The board picture: three bands of 386 rows, 611 pixels wide.
QImage DrawQuizBoardPicture(const store::QuizBoard& board);

// Writes BMPFOLDER/NAME.dbi for the board and the six screens.
void WriteQuizPictures(const store::QuizBoard& board, const std::filesystem::path& sources,
                       const std::filesystem::path& bmpFolder);

}  // namespace datatool
