/*
 * Prints articles and picture pages on a printer whose coordinates are twips. PrintArticle sets up
 * a fresh engine with the print geometry and formats the body; RenderToPrinter then draws the
 * laid-out segments in order, shifting each page's segments up by one offset and starting a new
 * page, with its header and footer, whenever a segment would cross the bottom margin. After each
 * page an optional PageDone callback may cancel the job, which aborts the printer.
 * PrintPicturePage draws its own frame and scales the picture to fit between its rules.
 */
#include "hypertext/printing.h"

#include <algorithm>
#include <cmath>

#include "hypertext/narrow.h"

namespace hypertext {
namespace {

// Twips between each rule and the text it belongs to: the header rule lies this far above the top
// margin, the footer rule this far above the footer text.
constexpr int kRuleGap = 30;
// Three dots of a 600-dpi printer for the article rules, one for the picture page's.
constexpr int kRulePen = 7;
constexpr int kThinPen = 2;
// The link icons' height in screen pixels; it becomes twips through the printer's TwipsPerPixelY.
constexpr int kIconPixelsHigh = 12;

// A page in progress reports to the caller; a refusal abandons the job.
bool Finished(platform::Printer& printer, const PageDone& pageDone, int page) {
  // With no callback every page is accepted.
  if (!pageDone || pageDone(page)) return true;
  printer.Abort();
  return false;
}

}  // namespace

platform::FontRequest FrameFont(bool bold, bool italic) { return {"Arial", 12, bold, italic, false}; }

// The frame is black whatever colour the last segment of the page left.
void HyperTextClass::PrintHeader(platform::Printer& printer, std::string_view title) {
  const int right = printer.ScaleWidth() - rightMargin_;
  const int footerY = printer.ScaleHeight() - bottomMargin_;
  printer.SetForeColor(0);
  printer.SetFont(FrameFont(true, true));
  // The title's top is one text height plus the gap above the top margin, so the title ends on the
  // header rule.
  const int titleY = topMargin_ - printer.TextHeight("W") - kRuleGap;
  printer.PrintText(leftMargin_, titleY, title);
  printer.SetFont(FrameFont(false, false));
  // The number is printed before the increment below, so after this call pageNumber_ is one past
  // the page in progress; callers report pageNumber_ - 1.
  const std::string page = "Page " + std::to_string(pageNumber_);
  printer.PrintText(right - printer.TextWidth(page), titleY, page);
  printer.DrawLine(leftMargin_, topMargin_ - kRuleGap, right, topMargin_ - kRuleGap, kRulePen);
  printer.DrawLine(leftMargin_, footerY - kRuleGap, right, footerY - kRuleGap, kRulePen);
  printer.SetFont(FrameFont(false, true));
  printer.PrintText(right - printer.TextWidth(kFooterText), footerY, kFooterText);
  ++pageNumber_;
}

// A segment whose bottom passes the bottom margin starts a page, and the page
// starts at its y: the rest of its line, sharing that y, follows it there.
bool HyperTextClass::RenderToPrinter(platform::Printer& printer, std::string_view title,
                                     const std::function<bool(int page)>& pageDone) {
  PrintHeader(printer, title);
  ForgetStyle();
  // Half the room left when a 12-pixel icon stands in a line the height of "W", passed to
  // DrawText: for example, with "W" 240 twips high and 15 twips per pixel, (240 - 180) / 2 = 30.
  const int iconOffset =
      static_cast<int>(std::floor((printer.TextHeight("W") - kIconPixelsHigh * printer.TwipsPerPixelY()) / 2.0));
  // 64-bit, so the sum of y, height and margin cannot wrap before it is compared.
  std::int64_t offset = 0;
  for (const Segment& segment : Segments()) {
    // For example, with a page 16000 high, a bottom margin of 1200 and a top margin of 1000, a
    // segment at y 15000 and 300 high gives 16500 > 16000; the offset becomes 14000 and the
    // segment prints at y 1000.
    if (std::int64_t{segment.y} + segment.height + bottomMargin_ - offset > printer.ScaleHeight()) {
      if (!Finished(printer, pageDone, pageNumber_ - 1)) return false;
      offset = std::int64_t{segment.y} - topMargin_;
      printer.NewPage();
      PrintHeader(printer, title);
      ForgetStyle();
    }
    Segment placed = segment;
    // Narrow32 clamps the shifted y to the 32-bit range instead of letting it wrap.
    placed.y = Narrow32(segment.y - offset);
    if (IsPicture(placed)) {
      // The kind minus kPictureKind is the inline box number whose surface key holds the picture.
      printer.DrawImageIn(placed.x, placed.y, placed.width, placed.height,
                          InlinePictureKey(placed.kind - kPictureKind));
    } else {
      DrawText(placed, iconOffset, RenderColour(placed));
    }
  }
  // The last page is reported too; the document is ended only if the callback accepts it.
  if (!Finished(printer, pageDone, pageNumber_ - 1)) return false;
  printer.EndDoc();
  return true;
}

bool PrintArticle(platform::Printer& printer, LayoutServices services, std::string_view title, std::string body,
                  const PageDone& pageDone) {
  HyperTextClass engine(printer, services);
  engine.SetFontSize(kPrintFontSize);
  engine.SetLeftMargin(kPrintMarginX);
  engine.SetRightMargin(kPrintMarginX);
  engine.SetTopMargin(kPrintTop);
  engine.SetBottomMargin(kPrintBottom);
  engine.SetText(std::move(body));
  engine.Preformat();
  return engine.RenderToPrinter(printer, title, pageDone);
}

void PrintPicturePage(platform::Printer& printer, std::string_view title, const std::string& imageKey,
                      platform::TwipSize size) {
  const int width = printer.ScaleWidth();
  const int height = printer.ScaleHeight();
  const int headerRule = kPrintTop - kRuleGap;
  const int footerRule = height - kPrintBottom - kRuleGap;
  printer.SetForeColor(0);
  printer.SetFont(FrameFont(true, true));
  printer.PrintText(kPrintMarginX, headerRule - printer.TextHeight("W"), title);
  printer.DrawLine(kPrintMarginX, headerRule, width - kPrintMarginX, headerRule, kThinPen);
  printer.DrawLine(kPrintMarginX, footerRule, width - kPrintMarginX, footerRule, kThinPen);
  printer.SetFont(FrameFont(false, false));
  printer.PrintText(width - kPrintMarginX - printer.TextWidth(kFooterText), height - kPrintBottom, kFooterText);
  // The largest scale, never above 1, at which the picture fits both the width between the side
  // margins and the height between the rules; std::max(1, ...) keeps a zero size from dividing by
  // zero.
  const double room = std::min({1.0, double(width - 2 * kPrintMarginX) / std::max(1, size.width),
                                double(footerRule - headerRule) / std::max(1, size.height)});
  // For example, 10200 twips of width and a picture 20400 by 6000 give room 0.5 (if the height
  // allows it), so w 10200 and h 3000. A negative room, on a page smaller than its margins,
  // becomes 0.
  const int w = static_cast<int>(std::lround(size.width * std::max(0.0, room)));
  const int h = static_cast<int>(std::lround(size.height * std::max(0.0, room)));
  // Centred on the whole page, not on the space between the rules.
  printer.DrawImageIn((width - w) / 2, (height - h) / 2, w, h, imageKey);
  printer.EndDoc();
}

}  // namespace hypertext
