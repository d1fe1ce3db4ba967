#pragma once
// What the document views need from the main window: its surface with the
// shared controls, and the measures their geometry is computed from (twips).
#include <QWidget>
#include <functional>

#include "hypertext/searchhits.h"
#include "media/effectsounds.h"
#include "platform/mediacontrol.h"
#include "store/documentstore.h"
#include "store/timelinefile.h"
#include "views/mediafolders.h"

namespace views {

struct ViewContext {
  QWidget& surface;                   // the main window's client area
  const MediaFolders& media;          // follows the disc found last
  const store::DocumentStore& documents;
  std::function<int()> fontSize;      // the user's article font size, 10..14 points
  std::function<int()> statusBarHeight;  // twips
  std::function<void(std::int32_t ident)> showDocument;  // through the dispatcher
  // Builds the sidebar for the document shown, then adds one command line to it.
  std::function<void(const char* caption, int icon, int action)> sidebarWithCommand;
  // The words to mark in articles: those of the last full-text search while its
  // results are listed, else none.
  std::function<hypertext::SearchHits()> searchHits;
  // The sidebar for the document shown, without a view's command line.
  std::function<void()> buildSidebar;
  // Marks the document shown as none (type 0): its view could not be built.
  std::function<void()> forgetDocument;
  // The media devices and the effect sounds, for the whole run.
  platform::MediaControl& mci;
  media::EffectSounds& sounds;
  const store::TimelineFile& timeline;

  template <typename W = QWidget>
  W& Control(const char* name) const {
    return *surface.findChild<W*>(name);
  }
  // The main window's inner size, status bar included, as the views measure it.
  int WindowWidth() const { return surface.width() * kTwips; }
  int WindowHeight() const { return surface.height() * kTwips + statusBarHeight(); }

  static constexpr int kTwips = 15;
};

// Pixels of a length in twips.
inline int Px(int twips) { return twips / ViewContext::kTwips; }

}  // namespace views
