#pragma once
#include "hypertext/modulestate.h"
#include "views/articlearea.h"
#include "views/documentview.h"

namespace views {

// Articles and background articles: the text under the title band, with a
// table of contents beside it when the text has enough headings.
class ArticleView : public DocumentView {
 public:
  ArticleView(const ViewContext& context, ArticleArea& area, const hypertext::ModuleState& module)
      : context_(context), area_(area), module_(module) {}
  void Enter(const store::DocumentRecord& document) override { ShowArticle(document); }
  void Leave() override;
  void Refresh(const store::DocumentRecord& document) override { ShowArticle(document); }

 private:
  void ShowArticle(const store::DocumentRecord& document);
  void FillOutline();

  const ViewContext& context_;
  ArticleArea& area_;
  const hypertext::ModuleState& module_;
};

// Heading tags ("<U", any case) in a text: six or more earn an outline.
int HeadingTagCount(const std::string& body);

}  // namespace views
