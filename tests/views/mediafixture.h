/*
 * Fixture that builds the main window and every media view over one shared ViewContext. The
 * context's callbacks write into the fixture's own fields: shown idents, sidebar captions, sidebar
 * rebuilds and the forgotten count. FakeMediaControl and FakeEffectSounds record the device
 * commands and sound calls. Helpers find named widgets and timers on the window's surface, fire a
 * timer's signal directly, send synthetic mouse events and build a document record. Members are
 * initialised in declaration order, so the window, folders, stores and fakes exist before the
 * context binds to them, and the context exists before the views that take it.
 */
#pragma once
// The media views on a bare main window, with a media control and effect
// sounds that record what the views ask of them.
#include <QApplication>
#include <QFrame>
#include <QMouseEvent>
#include <QSlider>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include "app/forms/formmain.h"
#include "hypertext/modulestate.h"
#include "support/fakemediacontrol.h"
#include "support/fakemediasounds.h"
#include "views/articlearea.h"
#include "views/imagelists.h"
#include "views/mediaplayer.h"
#include "views/mediatextview.h"
#include "views/slideshowview.h"

namespace views {

class MediaViewsTest : public ::testing::Test {
 protected:
  // Showing the window and running the event loop once gives widgets real geometry and visibility
  // before any test looks at them.
  MediaViewsTest() {
    window.resize(800, 600);
    window.show();
    QApplication::processEvents();
  }

  QWidget* Control(const char* name) const { return window.Surface()->findChild<QWidget*>(name); }
  template <typename W>
  W& Control(const char* name) const {
    return *window.Surface()->findChild<W*>(name);
  }
  QTimer& Timer(const char* name) const { return *window.Surface()->findChild<QTimer*>(name); }
  // One beat of a clock, without waiting for it.
  static void Tick(QTimer& timer) { QMetaObject::invokeMethod(&timer, "timeout"); }

  // On a release no button is left held, so the held-buttons state is empty; on any other event
  // the left button is held. sendEvent delivers the event at once.
  static void Mouse(QWidget& widget, QEvent::Type type, QPoint at) {
    QMouseEvent event(type, QPointF(at), QPointF(widget.mapToGlobal(at)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
  }

  // Every document gets ident 900 and title "Essai". The type, media name and optional body are
  // what the tests vary.
  static store::DocumentRecord Document(std::uint8_t type, const std::string& mediaName, std::string body = {}) {
    store::DocumentRecord document;
    document.Ident = 900;
    document.DocType = type;
    document.Title = "Essai";
    document.MediaName = mediaName;
    document.Body = std::move(body);
    return document;
  }

  // Which of the two pictures the player's button shows.
  bool ShowsPause() const {
    // The icons are compared as their 16-pixel renderings, pixel by pixel.
    const QImage picture = Control<QToolButton>("Go").icon().pixmap(16).toImage();
    return picture == images::PauseIcon().pixmap(16).toImage();
  }
  bool ShowsPlay() const {
    const QImage picture = Control<QToolButton>("Go").icon().pixmap(16).toImage();
    return picture == images::PlayIcon().pixmap(16).toImage();
  }

  app::FormMain window;
  // The tests open sounds from the second folder, videos from the third and models from the
  // fourth, so a media name "fusee" becomes "/cd2/media/avi/fusee.avi".
  MediaFolders folders{"/cd1/media/bmp/", "/cd1/media/wave/", "/cd2/media/avi/", "/cd1/media/3dm/", "", ""};
  store::DocumentStore documents;
  store::TimelineFile timeline;
  testsupport::FakeMediaControl mci;
  testsupport::FakeEffectSounds sounds;
  std::vector<std::int32_t> shown;
  std::vector<std::string> sidebarCommands;
  int sidebarBuilds = 0;
  int forgotten = 0;
  // The status-bar callback reports the bar's height multiplied by ViewContext::kTwips. The show,
  // sidebar-command, sidebar-rebuild and forget callbacks only record into the fields above.
  ViewContext context{*window.Surface(),
                      folders,
                      documents,
                      [] { return 10; },
                      [this] { return window.statusBar()->height() * ViewContext::kTwips; },
                      [this](std::int32_t ident) { shown.push_back(ident); },
                      [this](const char* caption, int, int) { sidebarCommands.push_back(caption); },
                      [] { return hypertext::SearchHits(); },
                      [this] { ++sidebarBuilds; },
                      [this] { ++forgotten; },
                      mci,
                      sounds,
                      timeline};
  hypertext::ModuleState module;
  // The sound and video views share this one article area and this one player.
  ArticleArea area{context, module};
  SlideShowView slides{context};
  MediaPlayer player{context};
  SoundTextView sound{context, area, player};
  VideoTextView video{context, area, player};
};

}  // namespace views
