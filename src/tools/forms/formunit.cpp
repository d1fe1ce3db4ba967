/*
 * Builds the unit converter: a category list, a starting unit and value, an arriving unit and a
 * read-only result. Categories come from a UnitFile opened once in the constructor. A new category
 * refills both unit lists from it, and any change of unit or typed value recomputes the result
 * with the user locale's separators. When the file cannot be opened or read, the lists stay empty
 * and the dialog still opens.
 */
#include "tools/forms/formunit.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

#include "common/cp1252.h"
#include "common/stringtable.h"
#include "tools/unitconversion.h"

namespace tools {
namespace {

// 200 and 800 twips from the main window's corner.
constexpr QPoint kOffset(13, 53);

// QString::fromStdString reads UTF-8, so the cp1252 names are converted first.
QString FromCp1252(const std::string& text) { return QString::fromStdString(common::Cp1252ToUtf8(text)); }

template <typename W>
W* Place(W* widget, const char* name, int x, int y, int w, int h) {
  widget->setObjectName(name);
  widget->setGeometry(x, y, w, h);
  return widget;
}

QGroupBox* Frame(QWidget* parent, const char* caption, int y, int h) {
  auto* frame = new QGroupBox(QString::fromUtf8(caption), parent);
  frame->setGeometry(8, y, 424, h);
  return frame;
}

void Caption(QWidget* parent, const char* text, int x, int y) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setGeometry(x, y, 130, 22);
}

// Read from the default locale at each conversion.
NumberSeparators UserSeparators() {
  const QLocale locale;
  return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}

}  // namespace

FormUnit::FormUnit(const std::string& dataFolder, QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("FormUnit");
  setWindowTitle(QString::fromUtf8("Convertisseur d'unités"));
  setFixedSize(440, 416);
  if (mainWindow) move(mainWindow->pos() + kOffset);
  BuildControls();
  try {
    file_ = std::make_unique<UnitFile>(dataFolder + kUnitFile);
    // If either step throws, categories_ stays empty and FillUnits is never called; file_ is null
    // only when the opening failed.
    categories_ = file_->Categories();
  } catch (const UnitFileError&) {
  }
  {
    // Without the blocker, the first added item would emit currentIndexChanged and fill the units
    // early. The index is 0 afterwards anyway, so setCurrentIndex emits nothing and FillUnits is
    // called directly.
    const QSignalBlocker quiet(comboKat_);
    for (const auto& category : categories_) comboKat_->addItem(FromCp1252(category.Name));
  }
  if (!categories_.empty()) {
    comboKat_->setCurrentIndex(0);
    FillUnits(0);
  }
}

FormUnit::~FormUnit() = default;

void FormUnit::BuildControls() {
  auto* instructions = Place(new QLabel(QString::fromUtf8(common::LoadResString(common::kStrUnitInstructions).data()),
                                        this),
                             "Anleitung", 8, 4, 424, 70);
  instructions->setWordWrap(true);
  comboKat_ = Place(new QComboBox(Frame(this, "Catégorie", 78, 56)), "ComboKat", 10, 22, 404, 24);
  auto* in = Frame(this, "Grandeur de départ", 140, 90);
  Caption(in, "Unité :", 10, 24);
  comboIn_ = Place(new QComboBox(in), "ComboIn", 150, 22, 264, 24);
  Caption(in, "Valeur de départ :", 10, 56);
  wertIn_ = Place(new QLineEdit(in), "WertIn", 150, 54, 264, 24);
  // Lets eventFilter select the whole value when the box gains focus.
  wertIn_->installEventFilter(this);
  auto* out = Frame(this, "Grandeur d'arrivée", 236, 90);
  Caption(out, "Unité :", 10, 24);
  comboOut_ = Place(new QComboBox(out), "ComboOut", 150, 22, 264, 24);
  Caption(out, "Valeur d'arrivée :", 10, 56);
  wertOut_ = Place(new QLineEdit(out), "WertOut", 150, 54, 264, 24);
  wertOut_->setReadOnly(true);  // typed keys are discarded
  // The read-only result box gets the window colour as its background, so it looks unlike the
  // input.
  QPalette grey = wertOut_->palette();
  grey.setColor(QPalette::Base, grey.color(QPalette::Window));
  wertOut_->setPalette(grey);
  auto* swap = Place(new QPushButton(QString::fromUtf8("&Inverser les grandeurs de départ et d'arrivée"), this),
                     "DoSwap", 8, 340, 424, 28);
  auto* exit = Place(new QPushButton("&Fermer", this), "GoExit", 342, 378, 90, 28);
  // Neither button becomes the default, so Enter does not press either of them.
  exit->setAutoDefault(false);
  swap->setAutoDefault(false);
  connect(comboKat_, &QComboBox::currentIndexChanged, this, &FormUnit::FillUnits);
  connect(comboIn_, &QComboBox::currentIndexChanged, this, &FormUnit::Convert);
  connect(comboOut_, &QComboBox::currentIndexChanged, this, &FormUnit::Convert);
  connect(wertIn_, &QLineEdit::textChanged, this, &FormUnit::Convert);
  connect(swap, &QPushButton::clicked, this, &FormUnit::Swap);
  connect(exit, &QPushButton::clicked, this, &QDialog::reject);
}

bool FormUnit::eventFilter(QObject* watched, QEvent* event) {
  // Selected after the click that gave the focus has placed the cursor.
  if (watched == wertIn_ && event->type() == QEvent::FocusIn) QTimer::singleShot(0, wertIn_, &QLineEdit::selectAll);
  return QDialog::eventFilter(watched, event);
}

void FormUnit::FillUnits(int category) {
  units_.clear();
  // An invalid category or a missing file leaves both lists empty.
  if (file_ && category >= 0 && category < static_cast<int>(categories_.size()))
    units_ = file_->Units(categories_[static_cast<std::size_t>(category)].FirstUnit);
  for (QComboBox* combo : {comboIn_, comboOut_}) {
    // Blocked so that clearing and refilling do not run Convert at each step; it runs once at the
    // end.
    const QSignalBlocker quiet(combo);
    combo->clear();
    for (const auto& unit : units_) combo->addItem(FromCp1252(unit.Name));
    combo->setCurrentIndex(units_.empty() ? -1 : 0);
  }
  Convert();
}

double FormUnit::FactorOf(const QComboBox& combo) const {
  const int index = combo.currentIndex();
  // No selection, or an index past the units, gives a factor of 0.
  return index >= 0 && index < static_cast<int>(units_.size()) ? units_[static_cast<std::size_t>(index)].Factor : 0;
}

void FormUnit::Convert() {
  const double value = LeadingNumber(wertIn_->text().toStdString());
  const double result = ConvertValue(value, FactorOf(*comboIn_), FactorOf(*comboOut_));
  wertOut_->setText(QString::fromStdString(FormatResult(result, UserSeparators())));
}

void FormUnit::Swap() {
  // Only the units are exchanged; the typed value stays. The first setCurrentIndex already runs
  // Convert with both boxes on the same unit, and the second runs it again with the units swapped.
  const int in = comboIn_->currentIndex();
  comboIn_->setCurrentIndex(comboOut_->currentIndex());
  comboOut_->setCurrentIndex(in);
}

}  // namespace tools
