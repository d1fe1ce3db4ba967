#pragma once
#include <QDialog>
#include <QIcon>
#include <QList>
#include <QString>
#include <functional>
#include <vector>

#include "store/treefile.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabBar;
class QTreeWidget;

namespace app {

// What the assistant takes over from the main window when it opens.
struct AssiStart {
  int themeNode = 1;        // node number selected in the main theme tree
  int mediaNode = 1;        // node number selected in the main media tree
  bool textTab = false;     // the main window's "Texte" tab is the selected one
  QString ftrText;          // main window full-text box
  int ftrMode = 0;          // 0 = all words (AND), 1 = any word (OR)
  QString suchMich;         // main window keyword search box
};

// The search the user put together, handed back by "Terminer".
struct AssiChoice {
  QString word;             // as typed, not checked
  bool fullText = false;    // full-text method rather than keyword method
  QString searchText;       // for the full-text search: word, then the further words after a comma
  int ftrMode = 0;          // 0 = all words (AND), 1 = any word (OR)
  int themeNode = 1;
  int mediaNode = 1;
};

// The search assistant: five steps, one per tab, that lead a pupil from the
// word to the theme and media type to browse.
class FormAssi : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kSteps = 5;
  static constexpr int kFirstHelpTopic = 300;  // topic of step 1; the next steps follow it

  FormAssi(const AssiStart& start, const std::vector<store::TreeRecord>& themes,
           const std::vector<store::TreeRecord>& media, const QList<QIcon>& images, QWidget* parent = nullptr);

  void SetHelp(std::function<void(int topic)> showTopic);
  // Replaces the OK/Cancel message box; the function returns true for OK.
  void SetAsk(std::function<bool(const QString&)> ask);

  int Step() const { return step_; }
  // As a click on the step's tab: shows the step and sets buttons, focus and caption.
  void SelectStep(int step);
  // Meaningful once the dialog is accepted.
  AssiChoice Choice() const { return choice_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* AddFrame();
  void AddStepOne();
  void AddStepTwo();
  void AddStepThree();
  QTreeWidget* AddTreeStep(const char* prompt, const char* name);
  void AddButtons();

  void Load(const std::vector<store::TreeRecord>& themes, const std::vector<store::TreeRecord>& media,
            const QList<QIcon>& images);
  void SelectStartNodes();
  bool FullText() const;
  QTreeWidget* TreeOf(int step) const;
  QWidget* FocusOf(int step) const;
  void Next();
  void Previous();
  void Restart();
  void Help();
  void Finish();

  AssiStart start_;
  int step_ = 1;
  AssiChoice choice_;
  std::function<void(int)> showTopic_;
  std::function<bool(const QString&)> ask_;

  QTabBar* tabs_;
  QStackedWidget* frames_;
  QLineEdit* word_ = nullptr;
  QRadioButton* keyword_ = nullptr;
  QRadioButton* fullText_ = nullptr;
  QLineEdit* more_ = nullptr;
  QCheckBox* allWords_ = nullptr;
  QList<QWidget*> fullTextOnly_;  // step 3 widgets that only make sense for the full-text method
  QList<QWidget*> keywordOnly_;   // step 3 widgets that tell keyword searchers so
  QTreeWidget* tree_ = nullptr;
  QTreeWidget* mediaTree_ = nullptr;
  QPushButton* previous_ = nullptr;
  QPushButton* next_ = nullptr;
  QPushButton* finish_ = nullptr;
};

}  // namespace app
