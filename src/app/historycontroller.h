#pragma once
// The documents seen: the history with its list "HistList" and "&Retour",
// the ring of visited documents whose links are drawn grey, and the steps
// through the alphabet (F6, F7).
#include <QObject>

#include "app/dispatcher.h"
#include "app/documentopener.h"
#include "search/history.h"
#include "search/visitedring.h"

namespace app {

class FormMain;

class HistoryController : public QObject {
  Q_OBJECT
 public:
  HistoryController(FormMain& window, search::History& history, search::VisitedRing& visited,
                    Dispatcher& dispatcher, DocumentOpener& opener);

  // Records a document the dispatcher shows.
  void AddToHistory(const store::DocumentRecord& document);
  void GoBack();
  // F6 and F7: the alphabetical neighbours of the document shown.
  void Step(bool forward);
  void FillHistList();
  // Empties the history and its list; the next save stores a count of 0.
  void ClearHistory();

 signals:
  // "&Nouveau favori" of the list's popup, for the selected entry's document.
  void NewFavouriteRequested(const store::DocumentRecord& document);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Entry k (1 = oldest) is shown again and becomes the newest.
  void OpenEntry(int k);
  void OpenSelectedEntry();
  void ProposeSelectedEntry();
  // The number of the entry selected in the list, 0 when none.
  int SelectedEntry() const;

  FormMain& window_;
  search::History& history_;
  search::VisitedRing& visited_;
  Dispatcher& dispatcher_;
  DocumentOpener& opener_;
};

}  // namespace app
