#pragma once
// The hypertext engine: lays a markup text out on a drawing surface as a table
// of positioned segments, and collects the text's see-also entries and
// headings on the way; draws the layout, scrolls it inside its frame, finds
// the link or word under the pointer and highlights the hovered link.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "hypertext/articleframe.h"
#include "hypertext/effectplayer.h"
#include "hypertext/linkactions.h"
#include "hypertext/messagesink.h"
#include "hypertext/modulestate.h"
#include "hypertext/pictureprovider.h"
#include "hypertext/searchhits.h"
#include "hypertext/segment.h"
#include "hypertext/siehelist.h"
#include "hypertext/styletable.h"
#include "hypertext/visiteddocuments.h"
#include "hypertext/widthcache.h"
#include "platform/drawingsurface.h"
#include "platform/printer.h"

namespace hypertext {

// The outside world of a layout, shared by both engine instances.
struct LayoutServices {
  MessageSink& messages;
  PictureProvider& pictures;
  EffectPlayer& effects;
  ModuleState& module;
};

class HyperTextClass {
 public:
  static constexpr std::int32_t kDefaultMargin = 90;
  static constexpr std::int32_t kIndentStep = 200;

  HyperTextClass(platform::DrawingSurface& dest, LayoutServices services);

  void SetText(std::string text) { text_ = std::move(text); }
  const std::string& Text() const { return text_; }
  // The plain text of Text (plaintext.cpp); markup faults go to the messages.
  std::string Plain() const;
  // Takes the wrap width from the surface's inner width; drawing calls it again
  // after resizing the surface.
  void SetDest(platform::DrawingSurface& dest);
  platform::DrawingSurface& Dest() const { return *dest_; }
  std::int32_t WrapWidth() const { return wrapWidth_; }

  void SetLeftMargin(std::int16_t twips) { leftMargin_ = twips; }
  void SetRightMargin(std::int16_t twips) { rightMargin_ = twips; }
  void SetTopMargin(std::int16_t twips) { topMargin_ = twips; }
  void SetBottomMargin(std::int16_t twips) { bottomMargin_ = twips; }
  std::int32_t LeftMargin() const { return leftMargin_; }
  std::int32_t RightMargin() const { return rightMargin_; }
  std::int32_t TopMargin() const { return topMargin_; }
  std::int32_t BottomMargin() const { return bottomMargin_; }

  // Rebuilds the style table unless it was built for this size already.
  void SetFontSize(int points);
  std::uint8_t FontSize() const { return fontSize_; }
  const StyleTable& Styles() const { return styles_; }
  // Applies style row `n` to the surface unless it is the one applied last.
  void SetStyle(int n);
  // Makes the next SetStyle apply its row in full.
  void ForgetStyle() { currentStyle_ = 0; }
  std::uint8_t CurrentStyle() const { return currentStyle_; }

  // Words matching these are laid out in the red copies of their styles.
  void SetSearchHits(SearchHits hits) { hits_ = std::move(hits); }

  // Lays Text out; an empty Text keeps the previous layout, and so does a call
  // made while a layout runs.
  void Preformat();
  bool LayingOut() const { return laying_; }

  std::span<const Segment> Segments() const { return {segments_.data(), segmentCount_}; }
  std::int32_t SegmentCount() const { return static_cast<std::int32_t>(segmentCount_); }
  std::int32_t PenX() const { return penX_; }
  std::int32_t PenY() const { return penY_; }
  // What the surface's height must become after a layout on screen: the text's
  // bottom plus the bottom margin.
  std::int32_t DestHeight() const { return destHeight_; }

  std::int32_t SieheMax() const { return static_cast<std::int32_t>(siehe_.Count()); }
  std::uint8_t SieheTyp(std::uint8_t n) const { return siehe_.Entry(n).kind; }
  const std::string& SieheBezeichnung(std::uint8_t n) const { return siehe_.Entry(n).label; }
  std::int32_t SieheLink(std::uint8_t n) const { return siehe_.Entry(n).target; }

  // Hit testing's link under the pointer (-1 none) and link enumeration
  // cursor; printing's next page number.
  std::int16_t HoverIndex() const { return hoverIndex_; }
  void SetHoverIndex(std::int16_t index) { hoverIndex_ = index; }
  std::int16_t LinkCursor() const { return linkCursor_; }
  void SetLinkCursor(std::int16_t index) { linkCursor_ = index; }
  std::int16_t PageNumber() const { return pageNumber_; }
  void SetPageNumber(std::int16_t page) { pageNumber_ = page; }

  // Drawing (hypertextrender.cpp). The frame is the screen's; the printer
  // engine has none. Link icons are the surface's images "icon2" to "icon13",
  // 10 x 12 pixels.
  void SetFrame(ArticleFrame* frame) { frame_ = frame; }
  void SetVisited(const VisitedDocuments* visited) { visited_ = visited; }
  // Fits the surface into the frame, lays the text out, clears, renders and
  // sets up the scroll bar (one step is kScrollStep twips).
  void Draw();
  // Draws the segments in and just above the visible part, unhighlighted.
  void Render();
  void RenderSingle(int renderMe, bool highlight);

  // Hit testing, at a point in the surface's twips (hypertextlinks.cpp).
  // The target under the point (0 none: the default pointer); highlights its
  // link and clears the one hovered before.
  std::int32_t GetLink(int x, int y);
  // The text of the segment under the point with its trailing blank; "" for
  // none and for pictures.
  std::string GetWord(int x, int y) const;
  void ClearLinks();
  // Acts on the target of segment `segment`, normally HoverIndex() after a
  // GetLink that found a link; the caller plays the click sound.
  void FollowLink(int segment, LinkActions& actions) const;

  // Link enumeration over the segments.
  void ResetLinkCheck() { linkCursor_ = -1; }
  std::int32_t GetNextLink();
  // The kind of the segment at the cursor; 0 before the first.
  std::uint8_t LinkType() const;
  // Whether a segment reaches beyond the surface's width.
  bool FindOverlap() const;

  static constexpr int kScrollStep = 30;

  // Printing (printing.cpp); Dest must be `printer`. Prints the layout page by
  // page, each under PrintHeader, then ends the job. `pageDone` is asked after
  // each page with its number; when it answers false the job is abandoned and
  // the result is false.
  bool RenderToPrinter(platform::Printer& printer, std::string_view title,
                       const std::function<bool(int page)>& pageDone = {});
  // The title and page number over the header rule, the product's name under
  // the footer rule; counts the page.
  void PrintHeader(platform::Printer& printer, std::string_view title);

 private:
  struct Window;
  Window VisibleWindow() const;
  int IconOffset();
  void DrawPicture(const Segment& segment);
  void DrawText(const Segment& segment, int iconOffset, std::uint32_t colour);
  std::uint32_t LinkColour(const Segment& segment) const;
  std::uint32_t RenderColour(const Segment& segment) const;
  int FitIntoFrame();
  void SetUpScroll();
  void DrawRun(std::size_t index, bool highlight);

  void ParseMarkup(std::string_view text);
  void AddCharacter(char c, std::string& pending);
  void NewParagraph(std::string& pending);
  void ClosePass(const std::string& pending);
  std::size_t HandleTag(std::string_view text, std::size_t open, std::size_t close);
  std::size_t SkipSeeAlsoBlock(std::string_view text, std::size_t blockStart);
  void ApplyTag(std::string_view content);
  bool ApplyFlowTag(std::string_view head);
  void ApplyEmbedTag(std::string_view content);
  void Bullet();
  void LayOutLink(std::string_view content);
  void LayOutWebLink(std::string_view content);
  void LayOutLabel(std::string_view label, int style);
  void InlinePicture(std::string_view content);
  void CaptionedPicture(std::string_view content);
  platform::TwipSize AddPicture(platform::TwipSize size, std::int32_t target);
  void PlaceWord(std::string_view word);
  std::int32_t LineStart() const;
  int Measure(std::string_view word);

  platform::DrawingSurface* dest_;
  LayoutServices services_;
  std::string text_;
  std::int32_t leftMargin_ = kDefaultMargin;
  std::int32_t rightMargin_ = kDefaultMargin;
  std::int32_t topMargin_ = kDefaultMargin;
  std::int32_t bottomMargin_ = kDefaultMargin;
  std::uint8_t fontSize_ = 0;
  bool stylesBuilt_ = false;
  StyleTable styles_;
  SearchHits hits_;
  WidthCache widths_;
  std::vector<Segment> segments_;  // the running pass; its size is NextSegment
  std::size_t segmentCount_ = 0;
  bool cut_ = false;
  bool laying_ = false;
  SieheList siehe_;
  std::int32_t penX_ = 0;
  std::int32_t penY_ = 0;
  std::int32_t indent_ = 0;
  std::int32_t lineHeight_ = 0;  // height of "W" in the current style
  std::int32_t destHeight_ = 0;
  std::uint8_t pipIndex_ = 0;
  std::uint8_t pendingKind_ = 0;
  std::int32_t pendingTarget_ = 0;
  std::uint8_t currentStyle_ = 0;
  std::int32_t wrapWidth_ = 0;
  std::int16_t hoverIndex_ = -1;
  std::int16_t linkCursor_ = -1;
  std::int16_t pageNumber_ = 1;
  ArticleFrame* frame_ = nullptr;
  const VisitedDocuments* visited_ = nullptr;
};

}  // namespace hypertext
