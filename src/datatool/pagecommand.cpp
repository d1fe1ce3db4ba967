/*
 * Prints a hyperpage script, read from a stored document, as one text line per item, and runs the
 * page command that loads a document by ident and prints it. PrintPageScript walks the page's
 * fields in a fixed order. It turns each CP1252 text into UTF-8 through Text and writes rectangles
 * and spot arguments through the local helpers. RunPageCommand then picks the exit code by whether
 * the page names a picture.
 */
#include "datatool/pagecommand.h"

#include "common/cp1252.h"
#include "common/stringtable.h"
#include "store/documentstore.h"

namespace datatool {
namespace {

using hyperpage::SpotKind;

// Both tables are indexed by the numeric value of the spot kind and animation kind, so their order
// must follow the order of those enumerations.
constexpr const char* kSpotWords[] = {"", "lnk", "inl", "pip", "ror", "int", "msp", "exe"};
constexpr const char* kAnimWords[] = {"frwd", "rock", "step"};

std::string Text(const std::string& cp1252) { return common::Cp1252ToUtf8(cp1252); }

std::ostream& operator<<(std::ostream& out, const hyperpage::PageRect& r) {
  return out << r.x1 << ' ' << r.y1 << ' ' << r.x2 << ' ' << r.y2;
}

// Picture and rollover spots print their position and picture name, program spots their name,
// memory spots their partner's number, and every other kind its target.
void PrintSpotArguments(const hyperpage::PageSpot& spot, std::ostream& out) {
  switch (spot.kind) {
    case SpotKind::Picture:
    case SpotKind::Rollover:
      out << ' ' << spot.px << ' ' << spot.py << ' ' << Text(spot.name);
      break;
    case SpotKind::Program:
      out << ' ' << Text(spot.name);
      break;
    case SpotKind::Memory:
      out << ' ' << spot.partner;
      break;
    default:
      out << ' ' << spot.target;
  }
}

}  // namespace

void PrintPageScript(const hyperpage::PageScript& page, std::ostream& out) {
  if (!page.picture.empty()) out << "picture " << Text(page.picture) << '\n';
  if (!page.sound.empty()) out << "sound " << Text(page.sound) << '\n';
  if (page.tip) out << "tip " << *page.tip << '\n';
  if (page.window) out << "window " << *page.window << ' ' << page.windowDocument << '\n';
  for (std::size_t n = 0; n < page.spots.size(); ++n) {
    const auto& spot = page.spots[n];
    // Spots are numbered from 1, the same numbers that page descriptions use as label keys.
    out << "spot " << n + 1 << ' ' << kSpotWords[static_cast<int>(spot.kind)] << ' ' << spot.rect;
    PrintSpotArguments(spot, out);
    out << ' ' << Text(spot.hover) << ' ' << Text(spot.click) << '\n';
  }
  if (page.memory) out << "memory\n";
  if (page.pairsNeeded != 0) out << "pairs " << page.pairsNeeded << '\n';
  if (!page.soundOk.empty() || !page.soundKo.empty() || !page.soundFinished.empty())
    out << "sounds " << Text(page.soundOk) << ' ' << Text(page.soundKo) << ' ' << Text(page.soundFinished) << '\n';
  // Object slots run from 1 to kMaxObjects and empty slots are skipped, so the printed indices can
  // show gaps.
  for (int i = 1; i <= hyperpage::kMaxObjects; ++i) {
    if (const auto* o = page.Object(i))
      out << "object " << i << ' ' << o->x << ' ' << o->y << ' ' << o->width << ' ' << o->height << ' '
          << o->columns << ' ' << o->frames << '\n';
  }
  for (const auto& animation : page.animations) {
    out << "animation " << kAnimWords[static_cast<int>(animation.kind)] << ' ' << animation.object << ' '
        << animation.x << ' ' << animation.y << ':';
    for (const auto& step : animation.steps) out << ' ' << step.frame << '@' << step.interval;
    out << '\n';
  }
}

int RunPageCommand(const std::string& dataFolder, std::int32_t ident, std::ostream& out, std::ostream& err) {
  const store::DocumentStore documents(dataFolder);
  const hyperpage::PageScript page = hyperpage::ReadPageScript(documents.LoadDocumentByIdent(ident).Body);
  PrintPageScript(page, out);
  // The script is printed before this check, so a page without a picture still shows its lines on
  // out before the message on err.
  if (!page.picture.empty()) return 0;
  err << "message 202: " << common::LoadResString(common::kStrDataAccess) << '\n';
  return 1;
}

}  // namespace datatool
