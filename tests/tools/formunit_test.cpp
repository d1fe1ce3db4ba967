// The converter's dialog as the user drives it: typed values convert at every
// keystroke, in the user's number format.
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "support/tempfolder.h"
#include "tools/forms/formunit.h"
#include "tools/unitfile.h"

namespace tools {
namespace {

// Constructor and destructor switch the default locale to French and back to C. The constructor
// body runs after folder and form are built, so the French format applies to the typing and
// results of each test, not to building the form.
class FormUnitTest : public ::testing::Test {
 protected:
  FormUnitTest() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }
  ~FormUnitTest() override { QLocale::setDefault(QLocale::c()); }

  template <typename W>
  W& Find(const char* name) {
    return *form.findChild<W*>(name);
  }
  // Clears first so the clicks replace the value instead of appending to it; each key click
  // triggers its own conversion.
  void TypeValue(const QString& text) {
    Find<QLineEdit>("WertIn").clear();
    QTest::keyClicks(&Find<QLineEdit>("WertIn"), text);
  }
  QString Result() { return Find<QLineEdit>("WertOut").text(); }

  // The table is written before the dialog opens it.
  static std::string WithTable(const testsupport::TempFolder& folder) {
    // Category records carry the one-based record number of their first unit: 4 points at the
    // fourth record, the first one after the first "*", and 8 points at the first record after the
    // second "*". Each list ends with "*". The unit with factor 0 gives the damaged case that a
    // later test checks.
    WriteUnitFile(folder.slash() + kUnitFile, {{"Longueur", 4},
                                                {"Masse", 8},
                                                {"*", 0},
                                                {"m\xe8tre", 1},
                                                {"kilom\xe8tre", 1000},
                                                {"toise", 1.949036},
                                                {"*", 0},
                                                {"gramme", 0.001},
                                                {"unit\xe9 ab\xeem\xe9" "e", 0},
                                                {"*", 0}});
    return folder.slash();
  }

  testsupport::TempFolder folder;
  // Members are built in declaration order, so folder exists when WithTable writes the table into
  // it, before the form reads it.
  FormUnit form{WithTable(folder), nullptr};
};

TEST_F(FormUnitTest, ConvertsAtEveryKeystrokeInTheUsersFormat) {
  // Read from the locale rather than written out, because the expected text must use the locale's
  // own separator character.
  const QString group = QLocale().groupSeparator();
  Find<QComboBox>("ComboIn").setCurrentIndex(1);  // kilomètre
  Find<QLineEdit>("WertIn").clear();
  QTest::keyClick(&Find<QLineEdit>("WertIn"), '1');
  EXPECT_EQ(Result(), "1" + group + "000,00");
  QTest::keyClick(&Find<QLineEdit>("WertIn"), '2');
  EXPECT_EQ(Result(), "12" + group + "000,00");
  // The comma stops the reading, so only 2 is taken: 2 × 1000 / 1 gives 2 000,00.
  TypeValue("2,5");  // the comma ends the number
  EXPECT_EQ(Result(), "2" + group + "000,00");
  TypeValue("");
  EXPECT_EQ(Result(), "");
  // A zero input gives a zero result, and zero is formatted as an empty string.
  TypeValue("0");
  EXPECT_EQ(Result(), "");
  TypeValue("1");
  Find<QComboBox>("ComboIn").setCurrentIndex(0);
  Find<QComboBox>("ComboOut").setCurrentIndex(2);  // toise
  // Factor 1 in and factor 1.949036 out gives 1 / 1.949036 ≈ 0.51308, which is shown with four
  // significant digits as 0,5131.
  EXPECT_EQ(Result(), "0,5131");
  TypeValue("-1");
  EXPECT_EQ(Result(), "-0,5131");
}

TEST_F(FormUnitTest, SwapShowsTheInverseAtOnce) {
  Find<QComboBox>("ComboIn").setCurrentIndex(1);
  TypeValue("3");
  EXPECT_EQ(Result(), "3" + QLocale().groupSeparator() + "000,00");
  // Swap exchanges the two selections and converts again: 3 × 1 / 1000 gives 0,003.
  Find<QPushButton>("DoSwap").click();
  EXPECT_EQ(Find<QComboBox>("ComboIn").currentIndex(), 0);
  EXPECT_EQ(Find<QComboBox>("ComboOut").currentIndex(), 1);
  EXPECT_EQ(Result(), "0,003");
}

TEST_F(FormUnitTest, AnotherCategorySelectsItsFirstUnitAndABadFactorGivesNothing) {
  // Selects the third unit of the first category, so the category change below must replace a
  // selection that is not the first.
  Find<QComboBox>("ComboIn").setCurrentIndex(2);
  TypeValue("4");
  Find<QComboBox>("ComboKat").setCurrentIndex(1);
  EXPECT_EQ(Find<QComboBox>("ComboIn").count(), 2);
  EXPECT_EQ(Find<QComboBox>("ComboIn").currentText(), "gramme");
  EXPECT_EQ(Find<QComboBox>("ComboOut").currentText(), "gramme");
  // Both lists are refilled and point at their first unit, so 4 × 0.001 / 0.001 gives 4,00.
  EXPECT_EQ(Result(), "4,00");
  // Index 1 in the second category is the unit with factor 0. ConvertValue returns 0 for it, and 0
  // shows as empty.
  Find<QComboBox>("ComboOut").setCurrentIndex(1);  // factor 0: no division by zero shown
  EXPECT_EQ(Result(), "");
  // The same zero factor on the input side also gives 0 and an empty result.
  Find<QComboBox>("ComboIn").setCurrentIndex(1);
  Find<QComboBox>("ComboOut").setCurrentIndex(0);
  EXPECT_EQ(Result(), "");
}

// A folder without a table gives empty lists, and typed input produces no result instead of an
// error.
TEST(FormUnit, WithoutATableTheListsStayEmpty) {
  testsupport::TempFolder empty;
  FormUnit form(empty.slash(), nullptr);
  EXPECT_EQ(form.findChild<QComboBox*>("ComboKat")->count(), 0);
  QTest::keyClicks(form.findChild<QLineEdit*>("WertIn"), "12");
  EXPECT_EQ(form.findChild<QLineEdit*>("WertOut")->text(), "");
}

}  // namespace
}  // namespace tools
