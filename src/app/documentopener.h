#pragma once
// Reads the documents that commands show into the dispatcher's CurrentDocument.
// A document that cannot be read is reported to the user, and CurrentDocument
// stays as it was.
#include <cstdint>
#include <functional>
#include <optional>

#include "app/dispatcher.h"
#include "store/documentstore.h"

class QWidget;

namespace app {

class DocumentOpener {
 public:
  // `window` answers the window that owns the message, once there is one.
  DocumentOpener(Dispatcher& dispatcher, const store::DocumentStore& documents, std::function<QWidget*()> window);

  // False, after telling the user, when `read` finds no readable document.
  bool Load(const std::function<store::DocumentRecord()>& read);
  // The document `read` finds, or nothing after telling the user.
  std::optional<store::DocumentRecord> Read(const std::function<store::DocumentRecord()>& read);
  std::optional<store::DocumentRecord> ReadAt(std::int32_t position);
  bool LoadIdent(std::int32_t ident);
  bool LoadAt(std::int32_t position);
  // Reads and shows, as a link or a menu item does.
  void ShowIdent(std::int32_t ident);

 private:
  Dispatcher& dispatcher_;
  const store::DocumentStore& documents_;
  std::function<QWidget*()> window_;
};

}  // namespace app
