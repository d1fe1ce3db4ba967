#pragma once
// Printing documents: an article laid out by the engine on the printer, page
// by page under a header and over a footer, and a picture alone on its page.
#include <functional>
#include <string>
#include <string_view>

#include "hypertext/hypertextclass.h"

namespace hypertext {

// Asked after each finished page with its number; false cancels the job.
using PageDone = std::function<bool(int page)>;

// The fonts of the page frame: 12-point Arial.
platform::FontRequest FrameFont(bool bold, bool italic);

// The geometry of printed articles (twips) and their base size (points).
inline constexpr int kPrintFontSize = 12;
inline constexpr int kPrintMarginX = 900;
inline constexpr int kPrintTop = 1000;
inline constexpr int kPrintBottom = 1200;
inline constexpr std::string_view kFooterText = "Savoria 1999";

// Lays `body` out on `printer` with a fresh engine, so that every job starts
// at page 1 and an empty body prints no other text, then prints it with
// RenderToPrinter. False when `pageDone` cancelled the job.
bool PrintArticle(platform::Printer& printer, LayoutServices services, std::string_view title, std::string body,
                  const PageDone& pageDone = {});

// A picture document's page: the title over the header rule, the product's
// name under the footer rule, and the picture `imageKey` (`size` twips on
// screen) centred on the page. A picture larger than the space between the
// rules is scaled down to fit it, so the whole of it reaches the paper.
void PrintPicturePage(platform::Printer& printer, std::string_view title, const std::string& imageKey,
                      platform::TwipSize size);

}  // namespace hypertext
