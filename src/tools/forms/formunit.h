#pragma once
#include <QDialog>
#include <memory>
#include <string>
#include <vector>

#include "tools/unitfile.h"

class QComboBox;
class QLineEdit;

namespace tools {

// "Convertisseur d'unités": a value converted between two units of one
// category at every keystroke. The table stays open while the dialog is.
class FormUnit : public QDialog {
  Q_OBJECT
 public:
  // `dataFolder` ends in "/". Without a readable table the lists stay empty.
  FormUnit(const std::string& dataFolder, QWidget* mainWindow);
  ~FormUnit() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void FillUnits(int category);
  void Convert();
  void Swap();
  double FactorOf(const QComboBox& combo) const;

  std::unique_ptr<UnitFile> file_;
  std::vector<UnitCategory> categories_;
  std::vector<Unit> units_;
  QComboBox* comboKat_;
  QComboBox* comboIn_;
  QComboBox* comboOut_;
  QLineEdit* wertIn_;
  QLineEdit* wertOut_;
};

}  // namespace tools
