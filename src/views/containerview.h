#pragma once
#include <cstdint>

#include "views/documentview.h"
#include "views/viewcontext.h"

class QTreeWidgetItem;

namespace views {

// Summary documents: a list of links over the document's picture.
class ContainerView : public DocumentView {
 public:
  explicit ContainerView(const ViewContext& context);
  void Enter(const store::DocumentRecord& document) override { ShowContainer(document); }
  void Leave() override { context_.Control("ContainerArt").hide(); }
  void Refresh(const store::DocumentRecord& document) override { ShowContainer(document); }

 private:
  void ShowContainer(const store::DocumentRecord& document);
  void Open(QTreeWidgetItem* item);

  const ViewContext& context_;
};

// The document an item of "ContainerList" names.
std::int32_t ContainerItemIdent(const QTreeWidgetItem& item);

}  // namespace views
