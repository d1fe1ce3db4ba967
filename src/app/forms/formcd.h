#pragma once
#include <QDialog>
#include <functional>

namespace app {

// Asks the user to insert a disc; "Réessayer" looks again, "Annuler" gives up.
class FormCD : public QDialog {
  Q_OBJECT
 public:
  // `locate` looks for the disc and returns true when it is there.
  FormCD(int cd, std::function<bool()> locate, QWidget* parent = nullptr);
  int Cd() const { return cd_; }

 private:
  void Retry();
  int cd_;
  std::function<bool()> locate_;
};

}  // namespace app
