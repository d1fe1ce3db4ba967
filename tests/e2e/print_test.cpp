// A reader prints and copies from the real main window.
#include <QPrintDialog>
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QPrinter>
#include <QTest>
#include <gtest/gtest.h>

#include "app/forms/formmain.h"
#include "e2e/reader.h"
#include "support/command.h"
#include "support/modal.h"
#include "support/tempfolder.h"

namespace e2e {
namespace {

// The window size each print test starts with.
const QSize kWindow(1000, 860);
constexpr std::int32_t kParis = 4004;

// Keeps only the command's standard output.
std::string Output(const std::string& command) { return testsupport::RunCommand(command).out; }

class PrintTest : public ::testing::Test {
 protected:
  // Each test starts on the Paris article, opened by typing its title.
  void SetUp() override {
    ASSERT_TRUE(reader.Start(kWindow));
    reader.OpenByTypeAhead("paris");
    ASSERT_EQ(reader.CurrentIdent(), kParis);
  }
  Reader reader;
};

TEST_F(PrintTest, CtrlCPutsTheTitleAndThePlainTextOnTheClipboard) {
  // Emptied first, so text left over from an earlier run cannot match.
  QApplication::clipboard()->clear();
  // Into the text's margin, so the keys go to the article rather than the search box.
  reader.ClickAt(QPoint(2, 2));
  reader.Press(Qt::Key_C, Qt::ControlModifier);
  Settle();
  // The data tool's plain rendering of the same article is the expected clipboard text, byte for
  // byte.
  const std::string plain = Output(std::string(DATATOOL) + " plain " + SAMPLE_OUT + "/data --ident 4004");
  ASSERT_TRUE(plain.starts_with("Paris\n"));
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), plain);
}

TEST_F(PrintTest, ImprimerOpensThePrintDialogAndPrintsToAPdfFile) {
  const testsupport::TempFolder folder("print");
  const QString pdf = QString::fromStdString((folder.path() / "paris.pdf").string());
  // The first dialog is left after pointing its printer at a PDF file, which
  // the next one offers as its destination.
  bool offered = false;
  bool asked = false;
  // The first dialog only sets the file name and is rejected, so nothing is printed and no PDF
  // exists yet.
  testsupport::WhenModalOpens([&](QWidget* modal) {
    asked = true;
    auto* dialog = qobject_cast<QPrintDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    dialog->printer()->setOutputFileName(pdf);
    dialog->reject();
  });
  reader.Window().MenuItem("menuDateiPrint")->trigger();
  // Waits up to ten seconds for the dialog to appear.
  ASSERT_TRUE(QTest::qWaitFor([&] { return asked; }, 10000));
  Settle();
  EXPECT_FALSE(QFile::exists(pdf));
  // The second dialog must offer printing to a file and no page range, then is accepted so the PDF
  // gets written.
  testsupport::WhenModalOpens([&](QWidget* modal) {
    auto* dialog = qobject_cast<QPrintDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    offered = dialog->testOption(QAbstractPrintDialog::PrintToFile) &&
              !dialog->testOption(QAbstractPrintDialog::PrintPageRange);
    dialog->accept();
  });
  reader.Window().MenuItem("menuDateiPrint")->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(pdf); }, 10000));
  Settle();
  EXPECT_TRUE(offered);
  // pdftotext writes the text to standard output when given "-"; the title, the page number and
  // two other texts must all appear in it.
  const std::string text = Output("pdftotext " + pdf.toStdString() + " -");
  EXPECT_TRUE(text.starts_with("Paris")) << text.substr(0, 100);
  EXPECT_NE(text.find("Page 1"), std::string::npos);
  EXPECT_NE(text.find("Savoria 1999"), std::string::npos);
  EXPECT_NE(text.find("Fluctuat nec mergitur"), std::string::npos);
}

}  // namespace
}  // namespace e2e
