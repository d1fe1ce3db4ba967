#pragma once
// The guided tours of the "Visite" tab: choosing a tour by its band, its
// spoken introduction, its stops and the marks of the stops visited.
#include <QObject>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "app/dispatcher.h"
#include "app/documentopener.h"
#include "app/runstate.h"
#include "favourites/tourfile.h"
#include "favourites/tourmarks.h"
#include "media/effectsounds.h"

class QTreeWidgetItem;

namespace app {

class ChannelPanel;
class FormMain;

// The user's file of visited stops: $XDG_DATA_HOME/Varelo99/visites.
std::filesystem::path TourMarksFile();

class TourController : public QObject {
  Q_OBJECT
 public:
  // `marksFile` is the user's own file of visited stops.
  TourController(FormMain& window, const RunState& state, DocumentOpener& opener, Dispatcher& dispatcher,
                 media::EffectSounds& sounds, const std::filesystem::path& marksFile);

  // Start-up: the tours' picture and tour 0, when there is one.
  void Load();
  // The band at this pixel row of the picture was clicked.
  void ChooseTour(int y);
  int CurrentTour() const { return current_; }
  // Shows the document of stop `number` (from 1) and marks the stop visited.
  void OpenStop(int number);
  void Mark(const std::vector<int>& numbers, bool visited);

 signals:
  void NewFavouriteRequested(std::int32_t ident, std::uint8_t docType, const QString& name);

 private:
  void Wire();
  // False, with the list unchanged, when the tour's file is not installed.
  bool ReadTour(int tour);
  void ShowPopup(const QPoint& where);
  void ProposeFavourite(int number);
  // The item the popup and "&Afficher" act on: the current one, when selected.
  const QTreeWidgetItem* SelectedItem() const;
  std::vector<int> SelectedStops() const;
  std::vector<int> AllStops() const;

  FormMain& window_;
  const RunState& state_;
  DocumentOpener& opener_;
  Dispatcher& dispatcher_;
  media::EffectSounds& sounds_;
  ChannelPanel& panel_;
  favourites::TourMarks marks_;
  std::vector<favourites::TourStop> stops_;
  int current_ = 0;
};

}  // namespace app
