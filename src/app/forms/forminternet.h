#pragma once
#include <QDialog>
#include <QImage>
#include <QTimer>
#include <array>
#include <functional>
#include <string>

#include "platform/ftptransfer.h"
#include "update/updaterun.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTabBar;

namespace app {

class FolderListBox;

// "Connexion Internet": chooses the download folder and fetches from the
// publisher's server the articles that folder does not hold complete. The
// transfer runs on the event loop's own events, so the dialog, its animation
// and "Annuler" stay alive while it waits; the tabs and the closing buttons
// are disabled until it has ended.
class FormInternet : public QDialog, private update::UpdateView {
  Q_OBJECT
 public:
  // `folder` is the download folder; `transfer` carries the run.
  FormInternet(const std::string& folder, update::ServerSettings server, platform::FtpTransfer& transfer,
               QWidget* parent = nullptr);
  ~FormInternet() override;

  void SetHelp(std::function<void(int)> help) { help_ = std::move(help); }
  // The folder shown in "Chemin actuel", ending in "/": the one "OK" keeps.
  std::string Folder() const;
  // The tile of the animation shown now, 0..4.
  int AnimationFrame() const { return frame_; }
  // The close box: not while the transfer runs.
  void reject() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QWidget* AssistantPanel();
  QWidget* WebPanel();
  QWidget* FolderPanel();
  QWidget* TransferPanel();
  void AddButtons();
  void FillDrives(const QString& folder);
  void DriveChosen(int index);
  void FolderChosen(const QString& folder);
  void ShowPanel(int panel);
  void StartTransfer();
  void StopTransfer();
  void Animate();
  void ShowFrame(int frame);
  void SetBoldStep(int step);
  void ShowHelp();

  void StepStarted(int step) override;
  void ArticleStarted(const std::string& description) override;
  void BytesTransferred(std::int64_t bytes) override;
  void Ended(update::Outcome outcome, int fetched) override;

  update::ServerSettings server_;
  update::UpdateRun run_;
  std::function<void(int)> help_;
  QTabBar* tabs_;
  QStackedWidget* panels_;
  QLineEdit* actualPath_ = nullptr;
  FolderListBox* inetDir_ = nullptr;
  QComboBox* inetDrive_ = nullptr;
  QLabel* filesFound_ = nullptr;
  QLabel* albern_ = nullptr;
  std::array<QLabel*, 4> steps_{};
  QGroupBox* statistics_ = nullptr;
  QLabel* currentFile_ = nullptr;
  QLabel* progress_ = nullptr;
  QPushButton* stop_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QString lastGoodDrive_;
  QImage strip_;  // the five tiles of the animation, one below the other
  QTimer animTimer_;
  int frame_ = 0;
  int direction_ = 1;
};

}  // namespace app
