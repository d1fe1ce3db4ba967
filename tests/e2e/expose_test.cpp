// The exposé assistant through the real main window: the options of its
// dialog, the outline of three folders of favourites shown as an article of
// its own, and the outline printed to a PDF file and copied.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <array>
#include <cstdio>
#include <gtest/gtest.h>

#include "app/forms/formmain.h"
#include "common/favouritefile.h"
#include "e2e/reader.h"
#include "store/documentrecord.h"
#include "support/modal.h"
#include "support/tempfolder.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

std::string Output(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  std::array<char, 4096> buffer{};
  while (const std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
  pclose(pipe);
  return out;
}

class ExposeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const fs::path root = shell.path() / "Savoria";
    Favourite(root / "Histoire" / "Lascaux.dbl", 1001, "Les chevaux < les aurochs ?");
    Favourite(root / "Histoire" / "Moyen Age" / "Jeanne d'Arc.dbl", 1004);
    Favourite(root / "Voyages" / "Paris.dbl", 4004);
    reader.SetFavorites(shell.path().string());
    ASSERT_TRUE(reader.Start(QSize(1000, 860)));
    reader.OpenByTypeAhead("paris");
  }
  static void Favourite(const fs::path& file, std::int32_t ident, const std::string& notes = "") {
    testsupport::WriteFile(file, common::FavouriteBytes({ident, 1, notes}));
  }
  // Opens the assistant with F3 or from the menu and lets `answer` act on the dialog.
  void RunAssistant(const std::function<void(QWidget*)>& answer, bool byKey = true) {
    bool opened = false;
    testsupport::WhenModalOpens([&](QWidget* dialog) {
      opened = dialog->objectName() == "FormRef";
      answer(dialog);
    });
    if (byKey) reader.Press(Qt::Key_F3);
    else reader.ChooseMenu("menuDateiRef");
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened; }, 5000));
    Settle();
  }

  testsupport::TempFolder shell{"shell"};
  Reader reader;
};

TEST_F(ExposeTest, CancelChangesNothingAndTheNotesFollowTheNames) {
  RunAssistant([](QWidget* dialog) {
    auto* names = dialog->findChild<QCheckBox*>("prnFav");
    auto* notes = dialog->findChild<QCheckBox*>("prnKommentar");
    EXPECT_TRUE(names->isChecked());
    EXPECT_TRUE(notes->isChecked());
    names->click();
    EXPECT_FALSE(notes->isEnabled());
    names->click();
    EXPECT_TRUE(notes->isEnabled());
    dialog->findChild<QPushButton*>("propCancel")->click();
  });
  EXPECT_EQ(reader.CurrentIdent(), 4004);
}

TEST_F(ExposeTest, TheOutlineOfThreeFoldersIsShownPrintedAndCopied) {
  RunAssistant([](QWidget* dialog) {
    dialog->findChild<QCheckBox*>("prnKommentar")->click();
    dialog->findChild<QPushButton*>("propOK")->click();
  });
  EXPECT_EQ(reader.CurrentIdent(), -1);
  EXPECT_EQ(reader.CurrentDocument().Position, -1);
  EXPECT_EQ(store::TrimmedTitle(reader.CurrentDocument()), "Assistant Expos\xe9");
  EXPECT_EQ(reader.CurrentDocument().Body.find("aurochs"), std::string::npos);  // notes were switched off
  // The options stay for the run: notes off again, then on.
  RunAssistant([](QWidget* dialog) {
    EXPECT_FALSE(dialog->findChild<QCheckBox*>("prnKommentar")->isChecked());
    dialog->findChild<QCheckBox*>("prnKommentar")->click();
    dialog->findChild<QPushButton*>("propOK")->click();
  }, false);
  ASSERT_NE(reader.CurrentDocument().Body.find("aurochs"), std::string::npos);

  const testsupport::TempFolder folder("print");
  const QString pdf = QString::fromStdString((folder.path() / "expose.pdf").string());
  // As a reader does: the printer is pointed at a PDF file, which the dialog
  // offers from then on.
  for (const bool print : {false, true}) {
    bool asked = false;
    testsupport::WhenModalOpens([&](QWidget* modal) {
      asked = true;
      auto* dialog = qobject_cast<QPrintDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      if (print) {
        dialog->accept();
        return;
      }
      dialog->printer()->setOutputFileName(pdf);
      dialog->reject();
    });
    reader.Window().MenuItem("menuDateiPrint")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked; }, 10000));
    Settle();
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(pdf); }, 10000));
  Settle();
  const std::string text = Output("pdftotext -layout " + pdf.toStdString() + " -");
  const auto at = [&text](const char* what) { return text.find(what); };
  ASSERT_NE(at("Favoris"), std::string::npos) << text;
  // Headings and favourites depth first, each folder before its sub-folders.
  EXPECT_LT(at("Favoris"), at("Histoire"));
  EXPECT_LT(at("Histoire"), at("Lascaux"));
  EXPECT_LT(at("Lascaux"), at("Les chevaux < les aurochs ?"));
  EXPECT_LT(at("Les chevaux"), at("Moyen Age"));
  EXPECT_LT(at("Moyen Age"), at("Jeanne d'Arc"));
  EXPECT_LT(at("Jeanne d'Arc"), at("Voyages"));
  EXPECT_LT(at("Voyages"), at("Paris"));

  QApplication::clipboard()->clear();
  reader.Window().MenuItem("menuEditCopy")->trigger();
  Settle();
  const QString copied = QApplication::clipboard()->text();
  EXPECT_TRUE(copied.startsWith(QString::fromUtf8("Assistant Exposé"))) << copied.toStdString();
  // The plain text of the clipboard leaves out the signs written as tags.
  EXPECT_TRUE(copied.contains("Les chevaux  les aurochs ?")) << copied.toStdString();
  EXPECT_TRUE(copied.contains("Jeanne d'Arc\nVoyages\nParis")) << copied.toStdString();
}

}  // namespace
}  // namespace e2e
