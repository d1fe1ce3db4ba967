/*
 * Reads the quiz's readable sources: one question file per category and one board file of cells
 * and buttons. Input errors go through FailAt or SourceError with the file and, where known, the
 * line. CategoryReader turns one category file into a fixed-size vector of question records,
 * grouped by level in the order facile, moyen, difficile. ReadQuizQuestions finds the category
 * files by their leading digit and joins the groups in category order. ParseQuizBoardSource reads
 * one definition per cell or button and requires every record exactly once.
 */
#include "datatool/quizsource.h"

#include <fstream>
#include <map>
#include <sstream>

#include "common/cp1252.h"
#include "datatool/sourcedocument.h"

namespace datatool {
namespace {

constexpr const char* kLevelNames[] = {"facile", "moyen", "difficile"};  // file order: levels 3, 2, 1
// These are the bounds CheckRect enforces: every board rectangle must fit inside 611 × 386.
constexpr int kPageWidth = 611;
constexpr int kPageHeight = 386;

// Reads the whole file in binary mode, so carriage returns survive to the parsers, which strip
// them line by line. A file that cannot be opened throws.
std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw SourceError(file.string() + ": illisible");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The category number a file name begins with ("3-sciences.txt"), or 0.
int CategoryOf(const std::filesystem::path& file) {
  const std::string name = file.filename().string();
  // Only a single digit 1 to 8, then "-", with a .txt extension, counts. "3-sciences.txt" gives 3,
  // while "10-x.txt" and "3-notes.md" give 0, so other files in the folder are ignored.
  if (file.extension() != ".txt" || name.size() < 3 || name[1] != '-' || name[0] < '1' || name[0] > '8') return 0;
  return name[0] - '0';
}

// Reads one category file line by line; a question is complete once its
// third answer is read.
class CategoryReader {
 public:
  // The reader keeps only a reference to the path, so the path must outlive the reader.
  explicit CategoryReader(const std::filesystem::path& file) : file_(file) {}

  // Feeds each line to Take while number_ tracks the 1-based line for error messages, then closes
  // the last level.
  std::vector<store::QuizQuestion> Read(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
      ++number_;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      Take(line);
    }
    CloseLevel();
    // level_ reaches 3 only after all three levels have closed with their full count. A file
    // giving only facile and moyen ends with level_ at 2 and names "difficile" as missing.
    if (level_ != 3) FailAt(file_, number_, "il manque le niveau « " + std::string(kLevelNames[level_]) + " »");
    return records_;
  }

 private:
  void Take(const std::string& line) {
    if (line.empty() || line[0] == '#') return;
    // The text is everything after the marker character, trimmed. A lone marker gives empty text,
    // which Encode rejects for questions and answers and StartLevel rejects as a wrong name.
    const std::string text = line.size() > 1 ? TrimBlanks(std::string_view(line).substr(1)) : std::string();
    switch (line[0]) {
      case '=': StartLevel(text); break;
      case '?': StartQuestion(text); break;
      case '-':
      // Both marks add an answer; "*" also marks it as the right one.
      case '*': AddAnswer(text, line[0] == '*'); break;
      default: FailAt(file_, number_, "ligne inattendue : « = », « ? », « - » ou « * » attendu");
    }
  }

  void StartLevel(const std::string& name) {
    // Closing the previous level checks its question count first. The name must then be the next
    // one in kLevelNames, so levels cannot be skipped, repeated or reordered.
    CloseLevel();
    if (level_ == 3 || name != kLevelNames[level_])
      FailAt(file_, number_, "niveau « " + name + " » inattendu : les niveaux vont facile, moyen, difficile");
    inLevel_ = true;
    asked_ = 0;
  }

  void StartQuestion(const std::string& text) {
    if (!inLevel_) FailAt(file_, number_, "question hors d'un niveau");
    // A new "?" closes the previous question, and only then is that question checked for three
    // answers and a right mark.
    CloseQuestion();
    // asked_ counts the closed questions in this level. The limit is checked before opening, so
    // one question too many fails at its own line.
    if (asked_ == store::kQuizAskedPerGroup)
      FailAt(file_, number_, "plus de " + std::to_string(store::kQuizAskedPerGroup) + " questions dans ce niveau");
    current_ = store::QuizQuestion{};
    current_.question = Encode(text, store::kQuizQuestionWidth, "la question");
    answers_ = 0;
    open_ = true;
    // Errors found when the question closes point at its "?" line rather than at the line that
    // closed it.
    questionLine_ = number_;
  }

  void AddAnswer(const std::string& text, bool right) {
    if (!open_) FailAt(file_, number_, "réponse sans question");
    if (answers_ == 3) FailAt(file_, number_, "plus de trois réponses");
    current_.answers[answers_++] = Encode(text, store::kQuizAnswerWidth, "la réponse");
    if (!right) return;
    if (current_.right != 0) FailAt(file_, number_, "une deuxième bonne réponse");
    // right is 1-based because answers_ has just been incremented, so "*" on the second answer
    // stores 2. A value of 0 means no answer is marked yet.
    current_.right = static_cast<std::uint8_t>(answers_);
  }

  void CloseQuestion() {
    if (!open_) return;
    if (answers_ != 3) FailAt(file_, questionLine_, "la question n'a pas trois réponses");
    if (current_.right == 0) FailAt(file_, questionLine_, "aucune réponse marquée « * »");
    // Each level owns kQuizGroupRecords slots starting at level_ × kQuizGroupRecords, and
    // questions fill them from the start in file order. Any slots past kQuizAskedPerGroup keep
    // their default record.
    records_[std::size_t(level_) * store::kQuizGroupRecords + std::size_t(asked_++)] = current_;
    open_ = false;
  }

  void CloseLevel() {
    CloseQuestion();
    // This also runs at end of file and before each new level. With no level open it only closes a
    // question, and no question can be open outside a level.
    if (!inLevel_) return;
    if (asked_ != store::kQuizAskedPerGroup)
      FailAt(file_, number_, "le niveau « " + std::string(kLevelNames[level_]) + " » a " + std::to_string(asked_) +
                                 " questions au lieu de " + std::to_string(store::kQuizAskedPerGroup));
    inLevel_ = false;
    // level_ advances only when a level closes, so it indexes the next expected name and, once it
    // reaches 3, marks the file complete.
    ++level_;
  }

  // The width is measured in cp1252 bytes after conversion, so each character counts as one byte
  // whatever its UTF-8 length.
  std::string Encode(const std::string& text, std::size_t width, const char* what) const {
    if (text.empty()) FailAt(file_, number_, std::string(what) + " est vide");
    const auto cp1252 = common::Utf8ToCp1252(text);
    if (!cp1252) FailAt(file_, number_, std::string(what) + " contient un caractère hors du code 1252");
    if (cp1252->size() > width)
      FailAt(file_, number_, std::string(what) + " dépasse " + std::to_string(width) + " caractères");
    return *cp1252;
  }

  const std::filesystem::path& file_;
  // The vector is sized for one whole category up front so that CloseQuestion can write by index.
  std::vector<store::QuizQuestion> records_ = std::vector<store::QuizQuestion>(store::kQuizCategoryRecords);
  store::QuizQuestion current_;
  int number_ = 0, questionLine_ = 0;
  int level_ = 0;  // index into kLevelNames of the level being read, or of the next one
  int asked_ = 0, answers_ = 0;
  bool inLevel_ = false, open_ = false;
};

// Reads integers until one fails to parse or the stream ends. Callers test eof() afterwards to
// tell a clean end from stray text.
std::vector<int> Numbers(std::istringstream& in) {
  std::vector<int> numbers;
  for (int n; in >> n;) numbers.push_back(n);
  return numbers;
}

// Rejects negative origins, empty sizes and any rectangle reaching past the right or bottom edge.
// For example, x 600 with width 20 fails because 620 > 611.
void CheckRect(const store::QuizCell& c, const std::filesystem::path& file, int line) {
  if (c.x < 0 || c.y < 0 || c.width <= 0 || c.height <= 0 || c.x + c.width > kPageWidth ||
      c.y + c.height > kPageHeight)
    FailAt(file, line, "rectangle hors de l'image du plateau (611 × 386)");
}

}  // namespace

std::vector<store::QuizQuestion> ParseQuizCategory(const std::string& text, const std::filesystem::path& file) {
  return CategoryReader(file).Read(text);
}

// Returns true as soon as any entry is a category file. A missing folder is not an error here; it
// simply gives false.
bool HasQuizQuestions(const std::filesystem::path& folder) {
  if (!std::filesystem::is_directory(folder)) return false;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (CategoryOf(entry.path())) return true;
  return false;
}

std::vector<store::QuizQuestion> ReadQuizQuestions(const std::filesystem::path& folder) {
  std::map<int, std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const int category = CategoryOf(entry.path());
    if (!category) continue;
    // Two files with the same leading digit, such as "3-a.txt" and "3-b.txt", fail with both
    // names; which file is named as the first depends on directory order.
    if (files.count(category))
      throw SourceError(entry.path().string() + ": la catégorie " + std::to_string(category) + " a déjà le fichier " +
                        files[category].string());
    files[category] = entry.path();
  }
  std::vector<store::QuizQuestion> records;
  // Every category from 1 to kQuizCategories needs a file. The groups are appended in category
  // number order, not directory order.
  for (int category = 1; category <= store::kQuizCategories; ++category) {
    if (!files.count(category))
      throw SourceError(folder.string() + ": aucun fichier pour la catégorie " + std::to_string(category));
    const auto group = ParseQuizCategory(ReadText(files[category]), files[category]);
    records.insert(records.end(), group.begin(), group.end());
  }
  return records;
}

store::QuizBoard ParseQuizBoardSource(const std::string& text, const std::filesystem::path& file) {
  store::QuizBoard board{};
  // Records are numbered from 1 in the source: the cells come first, and the title and pass
  // buttons use their own record numbers.
  std::vector<int> defined(store::kQuizBoardRecords, 0);  // the line of each record's definition
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Blank lines are skipped, and so are lines whose very first character is "#". An indented "#"
    // is parsed as a definition.
    if (TrimBlanks(line).empty() || line[0] == '#') continue;
    const auto colon = line.find(':');
    if (colon == std::string::npos) FailAt(file, number, "« case N: », « titre: » ou « passer: » attendu");
    std::istringstream head(line.substr(0, colon));
    std::string word;
    int record = 0;
    head >> word;
    // An unknown word, or "case" without a number, leaves record at 0, which the range check below
    // rejects.
    if (word == "case") head >> record;
    else if (word == "titre") record = store::kQuizTitleButton;
    else if (word == "passer") record = store::kQuizPassButton;
    // A "case" number must name a cell, so the buttons can be defined only through their words.
    if (record < 1 || record > store::kQuizBoardRecords || (word == "case" && record > store::kQuizCells))
      FailAt(file, number, "case inconnue");
    // A second definition of the same record fails, naming the line of the first.
    if (defined[record - 1]) FailAt(file, number, "déjà définie ligne " + std::to_string(defined[record - 1]));
    defined[record - 1] = number;

    std::string rest = line.substr(colon + 1);
    const auto arrow = rest.find('>');
    std::istringstream fields(rest.substr(0, arrow));
    // The numbers before ">" are the rectangle and, for cells, the category and level. The eof()
    // test rejects trailing text such as "10 20 30 40 1 2 x".
    const std::vector<int> n = Numbers(fields);
    const bool cell = record <= store::kQuizCells;
    if (n.size() != (cell ? 6u : 4u) || !fields.eof())
      FailAt(file, number, cell ? "x y largeur hauteur catégorie niveau attendus" : "x y largeur hauteur attendus");
    store::QuizCell& c = board[record - 1];
    // Category, level and neighbours start cleared, so the buttons keep zeros in them.
    c = {std::int16_t(n[0]), std::int16_t(n[1]), std::int16_t(n[2]), std::int16_t(n[3]), 0, 0, {}};
    CheckRect(c, file, number);
    if (!cell) continue;
    if (n[4] < 1 || n[4] > store::kQuizCategories || n[5] < 1 || n[5] > store::kQuizLevels)
      FailAt(file, number, "catégorie 1 à 8 et niveau 1 à 3 attendus");
    c.category = std::uint8_t(n[4]);
    c.level = std::uint8_t(n[5]);
    // Up to kQuizNeighbours neighbour numbers follow ">". A line with no ">" gives a cell with no
    // neighbours.
    std::istringstream after(arrow == std::string::npos ? std::string() : rest.substr(arrow + 1));
    const std::vector<int> neighbours = Numbers(after);
    if (!after.eof() || neighbours.size() > store::kQuizNeighbours)
      FailAt(file, number, "au plus cinq cases voisines attendues");
    for (std::size_t i = 0; i < neighbours.size(); ++i) {
      // Each neighbour must be a cell number other than the cell itself.
      if (neighbours[i] < 1 || neighbours[i] > store::kQuizCells || neighbours[i] == record)
        FailAt(file, number, "la voisine " + std::to_string(neighbours[i]) + " n'est pas une autre case");
      c.neighbours[i] = std::uint8_t(neighbours[i]);
    }
  }
  // Every record, both cells and buttons, must be defined; the lowest missing number is the one
  // reported.
  for (int r = 1; r <= store::kQuizBoardRecords; ++r)
    if (!defined[r - 1]) throw SourceError(file.string() + ": la case " + std::to_string(r) + " manque");
  return board;
}

store::QuizBoard ReadQuizBoardSource(const std::filesystem::path& file) {
  return ParseQuizBoardSource(ReadText(file), file);
}

}  // namespace datatool
