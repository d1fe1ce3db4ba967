/*
 * Runs the tours tab. Load shows the tours' picture and reads tour 0; a press on the picture picks
 * a tour by its band, reads that tour's file and plays its sound. The stop list is rebuilt from
 * the installed tour file, with visited marks taken from the user's marks file. Opening a stop
 * loads its document through the opener, marks the stop visited and shows the document, while the
 * popup menu opens, marks or proposes stops as favourites. stops_ and current_ hold the tour last
 * read, and stop numbers count from 1 into stops_.
 */
#include "app/tourcontroller.h"

#include <QAction>
#include <algorithm>
#include <QMenu>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTreeWidget>

#include "app/forms/channelpanel.h"
#include "app/forms/formmain.h"
#include "app/forms/toolkitpanel.h"
#include "app/resstring.h"
#include "common/cp1252.h"
#include "common/letters.h"
#include "media/dbipicture.h"

namespace app {

std::filesystem::path TourMarksFile() {
  // The marks live in the user's writable data location, apart from the installed tour files that
  // ReadTour reads.
  return std::filesystem::path(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString()) /
         "Varelo99" / "visites";
}

TourController::TourController(FormMain& window, const RunState& state, DocumentOpener& opener,
                               Dispatcher& dispatcher, media::EffectSounds& sounds,
                               const std::filesystem::path& marksFile)
    : window_(window),
      state_(state),
      opener_(opener),
      dispatcher_(dispatcher),
      sounds_(sounds),
      panel_(*window.ToolKit()->Channel()),
      marks_(marksFile) {
  Wire();
}

void TourController::Wire() {
  connect(panel_.Picture(), &TourPicture::Pressed, this, &TourController::ChooseTour);
  connect(&panel_, &ChannelPanel::StopActivated, this, &TourController::OpenStop);
  connect(&panel_, &ChannelPanel::PopupRequested, this, &TourController::ShowPopup);
  // Show and favourite act on the one selected stop only; with no selected current item the
  // triggered item does nothing.
  const auto onSelection = [this](const char* item, auto act) {
    connect(panel_.PopupItem(item), &QAction::triggered, this, [this, act] {
      if (const QTreeWidgetItem* selected = SelectedItem()) act(ChannelPanel::StopNumber(*selected));
    });
  };
  onSelection("popChannelShow", [this](int number) { OpenStop(number); });
  onSelection("popChannelFavorite", [this](int number) { ProposeFavourite(number); });
  // Visited and to-visit act on the selected stops; the "all" and "none" items act on every stop
  // of the current tour.
  const auto marking = [this](const char* item, bool all, bool visited) {
    connect(panel_.PopupItem(item), &QAction::triggered, this,
            [this, all, visited] { Mark(all ? AllStops() : SelectedStops(), visited); });
  };
  marking("popChannelVisited", false, true);
  marking("popChannelToVisit", false, false);
  marking("popChannelAll", true, true);
  marking("popChannelNone", true, false);
}

void TourController::Load() {
  // Without the picture the tab stays empty; the reader can still go on.
  panel_.Picture()->SetPicture(media::LoadDbiPicture(state_.media.BitmapFolder, "_channel"));
  // If tour 0 has no file, current_ stays 0 and the stop list stays empty.
  ReadTour(0);
}

void TourController::ChooseTour(int y) {
  // Each band is kTourBandPixels high, so a press at row 2 * kTourBandPixels + 5 picks tour 2.
  const int tour = y / kTourBandPixels;
  sounds_.PlayClick();
  if (!ReadTour(tour)) {
    QMessageBox::information(&window_, ResString(common::kStrTitle), ResString(common::kStrTourMissing));
    return;
  }
  // The sound's name carries the tour number, "velchn2" for tour 2, and it plays only after the
  // tour was read.
  sounds_.PlayEffect("velchn" + std::to_string(tour));
}

bool TourController::ReadTour(int tour) {
  const auto file = favourites::ReadTourFile(state_.folders.DataFolder + favourites::TourFileName(tour));
  // A missing file changes nothing: the current tour, the chosen band and the list stay as they
  // were.
  if (!file) return false;
  current_ = tour;
  panel_.Picture()->SetChosen(tour);
  panel_.ClearStops();
  // The installed file gives titles and documents, so that an updated tour
  // is seen; the marks are the user's. A record cut short is left out.
  stops_ = file->stops;
  for (std::size_t k = 0; k < stops_.size(); ++k) {
    // Stops are numbered from 1 in file order, and each stop's mark is looked up by tour, stop
    // number and document ident together.
    const int number = static_cast<int>(k) + 1;
    panel_.AddStop(number, QString::fromStdString(common::Cp1252ToUtf8(common::TrimBlanks(stops_[k].title))),
                   marks_.Visited(tour, {number, stops_[k].ident}));
  }
  return true;
}

void TourController::OpenStop(int number) {
  // Numbers outside the current list are ignored.
  if (number < 1 || number > static_cast<int>(stops_.size())) return;
  // A stop whose document cannot be read is refused with a message and stays unvisited.
  if (!opener_.LoadIdent(stops_[static_cast<std::size_t>(number) - 1].ident)) return;
  // The stop is marked only once its document has loaded, and the search tool is closed before the
  // document is shown.
  Mark({number}, true);
  window_.CloseSearchTool();
  dispatcher_.ShowDocument();
}

void TourController::Mark(const std::vector<int>& numbers, bool visited) {
  std::vector<favourites::StopRef> refs;
  for (const int number : numbers)
    if (number >= 1 && number <= static_cast<int>(stops_.size()))
      refs.push_back({number, stops_[static_cast<std::size_t>(number) - 1].ident});
  try {
    marks_.Mark(current_, refs, visited);
  } catch (const std::exception&) {
    // When saving the marks throws, the panel keeps its old marks, so the screen matches the file.
    QMessageBox::warning(&window_, ResString(common::kStrTitle), ResString(common::kStrTourMarksNotSaved));
    return;
  }
  for (const auto& ref : refs) panel_.SetVisited(ref.stop, visited);
}

void TourController::ShowPopup(const QPoint& where) {
  // With no stop selected both marking items show, and change nothing.
  const QTreeWidgetItem* item = SelectedItem();
  // A visited stop offers only "to visit" and an unvisited one only "visited".
  panel_.PopupItem("popChannelVisited")->setVisible(item == nullptr || !ChannelPanel::IsVisited(*item));
  panel_.PopupItem("popChannelToVisit")->setVisible(item == nullptr || ChannelPanel::IsVisited(*item));
  panel_.Popup()->popup(where);
}

void TourController::ProposeFavourite(int number) {
  const favourites::TourStop& stop = stops_.at(static_cast<std::size_t>(number) - 1);
  const auto document = opener_.Read([this, &stop] { return state_.files.documents.LoadDocumentByIdent(stop.ident); });
  // An empty result from the opener means the document could not be read, and no signal is sent.
  if (!document) return;
  emit NewFavouriteRequested(stop.ident, document->DocType,
                             QString::fromStdString(common::Cp1252ToUtf8(common::TrimBlanks(stop.title))));
}

const QTreeWidgetItem* TourController::SelectedItem() const {
  const QTreeWidgetItem* item = panel_.Stops()->currentItem();
  // The current item counts only while it is selected, so a cleared selection gives null.
  return item != nullptr && item->isSelected() ? item : nullptr;
}

std::vector<int> TourController::SelectedStops() const {
  std::vector<int> numbers;
  for (const QTreeWidgetItem* item : panel_.Stops()->selectedItems()) numbers.push_back(ChannelPanel::StopNumber(*item));
  // Sorting hands Mark ascending numbers whatever order the items were selected in.
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

std::vector<int> TourController::AllStops() const {
  std::vector<int> numbers(stops_.size());
  // Three stops give {1, 2, 3}.
  for (std::size_t k = 0; k < numbers.size(); ++k) numbers[k] = static_cast<int>(k) + 1;
  return numbers;
}

}  // namespace app
