/*
 * Shows an image document: the headline at the top, the picture laid out between the headline and
 * the sidebar, and the caption text in the article box "Container" along the bottom. Leave hides
 * the box and the viewport.
 */
#include "views/imageview.h"

#include "media/dbipicture.h"
#include "media/pictureviewport.h"
#include "views/headline.h"

namespace views {

ImageView::ImageView(const ViewContext& context, ArticleArea& area)
    : context_(context), area_(area), viewport_(context.surface, ViewContext::kTwips) {}

void ImageView::Leave() {
  context_.Control("Container").hide();
  viewport_.Hide();
}

void ImageView::ShowImageDocument(const store::DocumentRecord& document) {
  ShowHeadline(context_, document);
  QWidget& band = context_.Control("BackHead");
  QWidget& sidebar = context_.Control("Sidebar");
  const int left = band.x() * ViewContext::kTwips;
  const int sidebarLeft = sidebar.x() * ViewContext::kTwips;
  // The caption band takes a seventh of the height above the status bar, less 100 twips: with a
  // 9000-twip window and a 300-twip status bar it is 1228 high, with its top at 7372.
  const int captionHeight = (context_.WindowHeight() - 100 - context_.statusBarHeight()) / 7;
  const int captionTop = context_.WindowHeight() - context_.statusBarHeight() - 100 - captionHeight;
  QWidget& container = context_.Control("Container");
  container.setGeometry(Px(left), Px(captionTop), Px(sidebarLeft - left - 100), Px(captionHeight));

  viewport_.SetPicture(media::LoadDbiPicture(context_.media.BitmapFolder, document.MediaName));
  // The picture space, in twips, runs from the band's left edge, starting 100 below the headline,
  // to 100 short of the sidebar and 100 above the caption.
  const media::ImageSpace space{left, band.y() * ViewContext::kTwips + HeadlineHeight(context_) + 100,
                                sidebarLeft - 100, captionTop - 100};
  viewport_.Apply(media::LayOutImagePicture(space, viewport_.Metrics()));
  area_.Show(document.Body, context_.fontSize(), 45, 30);
  container.show();
}

}  // namespace views
