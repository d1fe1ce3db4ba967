#pragma once
// The viewer's printing: the print dialog, then the document on the chosen
// printer by its type, with a progress dialog that can cancel a long article.
#include <QPrinter>
#include <memory>

#include "store/documentrecord.h"
#include "store/documentstore.h"
#include "views/mediafolders.h"

class QWidget;

namespace app {

class FormMain;

class PrintEngine {
 public:
  PrintEngine(FormMain& window, const store::DocumentStore& documents, const views::MediaFolders& media);

  // "&Imprimer...": articles and pictures after the print dialog; text 223
  // for the other types.
  void PrintDocument(const store::DocumentRecord& document);
  // "C&onfigurer l'imprimante...".
  void PrintSetup();
  // The printer the dialogs set up and the jobs go to.
  QPrinter& Printer();
  // True while a job runs.
  bool Busy() const { return busy_; }

 private:
  bool AskPrinter();
  void PrintArticle(const store::DocumentRecord& document);
  void PrintPicture(const store::DocumentRecord& document);

  FormMain& window_;
  const store::DocumentStore& documents_;
  const views::MediaFolders& media_;
  // Made on first use: a printer asks the print system for its queues, which
  // would hold up the start of the program.
  std::unique_ptr<QPrinter> printer_;
  bool busy_ = false;
};

}  // namespace app
