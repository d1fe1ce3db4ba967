#pragma once
#include <QImage>
#include <QWidget>
#include <string>
#include <vector>

#include "app/sidebar.h"
#include "platform/qt/accessibleitems.h"
#include "platform/qt/qtsurface.h"

namespace app {

// The white picture box "Sidebar" at the right of the main window. It keeps
// its own picture, which the sidebar draws into; the application answers the
// commands through ActionClicked.
class SidebarWidget : public QWidget {
  Q_OBJECT
 public:
  explicit SidebarWidget(QWidget* parent = nullptr);

  SidebarClass& sidebar() { return sidebar_; }
  const QImage& Image() const { return surface_.Image(); }

  // Picks the domain picture, then fills the sidebar for `document` and draws it.
  void Build(const std::string& dataFolder, const store::DocumentRecord& document,
             const store::CategoryTables& tables);
  // dataFolder + "theme" + domain + ".dbi"; a file that is missing or cannot
  // be decoded leaves the sidebar without a domain picture.
  void LoadThemePicture(const std::string& dataFolder, int domain);
  // dataFolder + "logo.dbi", the same way.
  void LoadLogo(const std::string& dataFolder);

 public slots:
  // The mouse went over the document instead.
  void HideHighlight();

 signals:
  // A click on a command line; `action` is one of SidebarAction.
  void ActionClicked(int action);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void LoadSidebarIcons();
  std::vector<platform::qt::AccessibleItem> LineItems() const;

  platform::qt::QtSurface surface_;
  SidebarClass sidebar_{surface_};
};

}  // namespace app
