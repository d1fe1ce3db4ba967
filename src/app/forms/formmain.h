#pragma once
#include <QImage>
#include <QMainWindow>

namespace app {

// The main window that every view shares. Its background picture is drawn
// unscaled from the top left corner, as it was made for the screen's width.
class FormMain : public QMainWindow {
  Q_OBJECT
 public:
  explicit FormMain(QWidget* parent = nullptr);
  void SetBackground(QImage picture);
  const QImage& Background() const { return background_; }

 signals:
  // The window is closing, by its close box or by the program.
  void Unloading();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QImage background_;
};

}  // namespace app
