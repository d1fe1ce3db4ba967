// The unit converter from the viewer's menu, over the sample's table: the
// result follows every key typed.
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "e2e/reader.h"
#include "support/modal.h"

namespace e2e {
namespace {

TEST(Converter, ConvertsAsYouTypeBetweenTheSampleUnits) {
  // The French locale gives the decimal comma and group separator of the expected results; it is
  // reset to C once the dialog has closed.
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  Reader reader;
  ASSERT_TRUE(reader.Start(QSize(1000, 860)));
  std::vector<QString> seen;
  QString categories;
  // The form is modal, so this handler does all the work while ChooseMenu is still running.
  testsupport::WhenModalOpens([&](QWidget* form) {
    auto* kinds = form->findChild<QComboBox*>("ComboKat");
    for (int i = 0; i < kinds->count(); ++i) categories += kinds->itemText(i) + "|";
    auto* in = form->findChild<QComboBox*>("ComboIn");
    auto* out = form->findChild<QComboBox*>("ComboOut");
    in->setCurrentIndex(in->findText("lieue de Paris"));
    out->setCurrentIndex(out->findText("toise"));
    auto* value = form->findChild<QLineEdit*>("WertIn");
    // The result is read after each key, which proves it follows typing: "3" lieues give 6 000,00
    // toises and "30" give 60 000,00.
    for (const char key : {'3', '0'}) {
      QTest::keyClick(value, key);
      seen.push_back(form->findChild<QLineEdit*>("WertOut")->text());
    }
    // Swapping makes 30 toises the input, which gives 30 / 2000 = 0,015 lieue.
    form->findChild<QPushButton*>("DoSwap")->click();
    seen.push_back(form->findChild<QLineEdit*>("WertOut")->text());
    form->findChild<QPushButton*>("GoExit")->click();
  });
  reader.ChooseMenu("menuViewUnits");
  QLocale::setDefault(QLocale::c());
  // The separator is read from the locale rather than written out, as its character depends on the
  // locale data.
  const QString group = QLocale(QLocale::French, QLocale::France).groupSeparator();
  EXPECT_TRUE(categories.startsWith("Longueur|Surface|Volume|Masse|Temps|Vitesse|")) << categories.toStdString();
  // Ten separators mean ten categories, of which the first six are checked by name.
  EXPECT_EQ(categories.count('|'), 10);
  EXPECT_EQ(seen, (std::vector<QString>{"6" + group + "000,00", "60" + group + "000,00", "0,015"}));
}

}  // namespace
}  // namespace e2e
