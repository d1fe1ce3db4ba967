#include "hypertext/hypertextclass.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "common/letters.h"
#include "hypertext/linktag.h"
#include "hypertext/narrow.h"

namespace hypertext {
namespace {

constexpr char kBullet[] = "\x95";
constexpr std::string_view kSeeAlsoEnd = "<CF->";
constexpr std::uint8_t kWebLinkKind = 13;
constexpr int kLinkStyle = 4;
constexpr int kWebStyle = 7;
constexpr int kCaptionStyle = 9;

constexpr std::array<std::pair<std::string_view, int>, 12> kStyleTags = {{
    {"U1+", 3}, {"U2+", 2}, {"EM+", 5}, {"BD+", 6}, {"SY+", 8}, {"SM+", 9},
    {"U1-", 1}, {"U2-", 1}, {"EM-", 1}, {"BD-", 1}, {"SY-", 1}, {"SM-", 1},
}};

// Marks a layout as running until it ends, however it ends.
class LayoutScope {
 public:
  explicit LayoutScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~LayoutScope() { flag_ = false; }
  LayoutScope(const LayoutScope&) = delete;
  LayoutScope& operator=(const LayoutScope&) = delete;

 private:
  bool& flag_;
};

int StyleOfTag(std::string_view head) {
  for (const auto& [tag, style] : kStyleTags)
    if (tag == head) return style;
  return 0;
}

}  // namespace

HyperTextClass::HyperTextClass(platform::DrawingSurface& dest, LayoutServices services)
    : dest_(&dest), services_(services), wrapWidth_(dest.ScaleWidth()) {
  segments_.reserve(kSegmentCapacity);
}

void HyperTextClass::SetDest(platform::DrawingSurface& dest) {
  if (&dest != dest_) widths_.Clear();
  dest_ = &dest;
  wrapWidth_ = dest.ScaleWidth();
}

void HyperTextClass::SetFontSize(int points) {
  const auto size = static_cast<std::uint8_t>(std::clamp(points, 0, 255));
  if (stylesBuilt_ && size == fontSize_) return;
  fontSize_ = size;
  styles_.Build(size);
  widths_.Clear();
  stylesBuilt_ = true;
}

void HyperTextClass::SetStyle(int n) {
  if (n == currentStyle_) return;
  const StyleRow& row = styles_.Row(n);
  dest_->SetFont(FontOf(row));
  dest_->SetForeColor(RgbOf(row.colour));
  currentStyle_ = static_cast<std::uint8_t>(n);
  lineHeight_ = dest_->TextHeight("W");
}

void HyperTextClass::Preformat() {
  // A layout asked for while one runs (a handler reached from inside the pass)
  // would pull the segment table from under it.
  if (text_.empty() || laying_) return;
  const LayoutScope scope(laying_);
  siehe_.Clear();
  pageNumber_ = 1;
  segments_.clear();
  segmentCount_ = 0;
  cut_ = false;
  penX_ = leftMargin_;
  penY_ = topMargin_;
  indent_ = 0;
  services_.module.Headings.Reset();
  ForgetStyle();
  SetStyle(1);
  pipIndex_ = 0;
  // Walked on a copy: a new text handed over meanwhile waits for the next layout.
  const std::string text = text_;
  ParseMarkup(text);
  segmentCount_ = segments_.size();
}

// One pass over a text: the whole text, or a link label, web address or
// caption laid out in the middle of it. A pass that meets an unclosed tag ends
// there; what it laid out is still placed and measured, so that the scroll
// range fits the text that is shown.
void HyperTextClass::ParseMarkup(std::string_view text) {
  std::string pending;
  std::size_t pos = 0;
  while (pos < text.size() && !cut_) {
    if (text[pos] == '<') {
      if (!pending.empty()) PlaceWord(pending);
      pending.clear();
      const std::size_t close = text.find('>', pos + 1);
      if (close == std::string_view::npos) {
        services_.messages.ShowError("'<' sans '<'");
        break;
      }
      pos = HandleTag(text, pos + 1, close);
    } else {
      AddCharacter(text[pos++], pending);
    }
    // Once cut, every enclosing pass ends as well, so a cut inside a label
    // cannot add a second "..." past the end of the table. A caption's pass
    // can start beyond the limit with its first letter pending: "..." must
    // stay last, so that letter goes.
    if (segments_.size() > kSegmentCut && !cut_) {
      PlaceWord("...");
      pending.clear();
      cut_ = true;
    }
  }
  ClosePass(pending);
}

void HyperTextClass::AddCharacter(char c, std::string& pending) {
  switch (c) {
    case '\n':
      return;
    case '\r':
      NewParagraph(pending);
      return;
    case ' ':
      pending.push_back(c);
      PlaceWord(pending);
      pending.clear();
      return;
    default:
      pending.push_back(c);
  }
}

void HyperTextClass::NewParagraph(std::string& pending) {
  PlaceWord(pending);
  pending.clear();
  penY_ = Rounded(penY_ + 1.5 * lineHeight_);
  penX_ = LineStart();
}

void HyperTextClass::ClosePass(const std::string& pending) {
  if (!pending.empty()) PlaceWord(pending);
  destHeight_ = Narrow32(std::int64_t{penY_} + lineHeight_ + bottomMargin_);
  std::string& sound = services_.module.PendingSound;
  if (sound.empty()) return;
  services_.effects.PlayEffect(sound);
  sound.clear();
}

// Returns where the walk goes on.
std::size_t HyperTextClass::HandleTag(std::string_view text, std::size_t open, std::size_t close) {
  const std::string_view content = text.substr(open, close - open);
  if (TagHead(content) == "CF+") return SkipSeeAlsoBlock(text, close + 1);
  ApplyTag(content);
  return close + 1;
}

// The block ends at the first "<CF->" after it; searching from the block
// rather than from the start of the text keeps a stray earlier "<CF->" from
// sending the walk backwards for ever. An unclosed block hides the rest.
std::size_t HyperTextClass::SkipSeeAlsoBlock(std::string_view text, std::size_t blockStart) {
  const std::size_t end = std::min(text.find(kSeeAlsoEnd, blockStart), text.size());
  siehe_.Collect(text.substr(blockStart, end - blockStart), services_.messages);
  if (end == text.size()) return end;
  return std::min(text.find_first_not_of("\r\n ", end + kSeeAlsoEnd.size()), text.size());
}

void HyperTextClass::ApplyTag(std::string_view content) {
  const std::string_view head = TagHead(content);
  if (IsLinkHead(head)) {
    LayOutLink(content);
  } else if (const int style = StyleOfTag(head)) {
    SetStyle(style);
  } else if (!ApplyFlowTag(head)) {
    ApplyEmbedTag(content);
  }
}

bool HyperTextClass::ApplyFlowTag(std::string_view head) {
  if (head == "EZ+") {
    indent_ = Narrow32(std::int64_t{indent_} + kIndentStep);
    penX_ = Narrow32(std::int64_t{penX_} + kIndentStep);
  } else if (head == "EZ-") {
    indent_ = std::max(0, indent_ - kIndentStep);
  } else if (head == "BU+") {
    Bullet();
  } else if (head == "BU-") {
    indent_ = 0;
  } else if (head == "SKA" || head == "SGA") {
    PlaceWord(head == "SKA" ? "<" : ">");
  } else {
    return false;
  }
  return true;
}

void HyperTextClass::ApplyEmbedTag(std::string_view content) {
  const std::string_view head = TagHead(content);
  if (head == "PIP" || head == "IMG") {
    InlinePicture(content);
  } else if (head == "PPP") {
    CaptionedPicture(content);
  } else if (head == "SND") {
    services_.module.PendingSound = std::string(TagArgument(content));
  } else if (head == "WWW") {
    LayOutWebLink(content);
  }
}

// A hanging indent: the bullet stands at the cursor, the text at the indent.
void HyperTextClass::Bullet() {
  indent_ = Measure("W");
  PlaceWord(kBullet);
  penX_ = LineStart();
}

void HyperTextClass::LayOutLink(std::string_view content) {
  pendingKind_ = LinkKind(content);
  const std::string label = LinkLabel(content, services_.messages);
  pendingTarget_ = LinkTarget(content, services_.messages);
  LayOutLabel(label, kLinkStyle);
}

void HyperTextClass::LayOutWebLink(std::string_view content) {
  const std::string_view address = TagArgument(content);
  pendingKind_ = kWebLinkKind;
  pendingTarget_ = kWebTarget;
  LayOutLabel(address, kWebStyle);
  siehe_.Add({kWebEntry, std::string(address), 0});
}

// An empty label places nothing, so its icon is dropped here rather than left
// for the next plain word.
void HyperTextClass::LayOutLabel(std::string_view label, int style) {
  const std::uint8_t remembered = currentStyle_;
  SetStyle(style);
  ParseMarkup(label);
  pendingTarget_ = kNoTarget;
  pendingKind_ = kPlainKind;
  SetStyle(remembered);
}

// The picture's top sits on the line's top; the line goes on level with the
// picture's bottom. Pictures beyond the inline boxes are left out.
void HyperTextClass::InlinePicture(std::string_view content) {
  if (pipIndex_ >= kInlinePictureBoxes) return;
  const std::string key = InlinePictureKey(pipIndex_);
  const bool byDocument = TagHead(content) == "PIP";
  const std::int32_t target = byDocument ? TagNumber(content) : kNoTarget;
  const std::string smallBitmap(common::TrimBlanks(TagArgument(content)));
  const platform::TwipSize size =
      AddPicture(byDocument ? services_.pictures.LoadDocumentPicture(target, key)
                            : services_.pictures.LoadSmallBitmap(smallBitmap, key),
                 target);
  penX_ = Narrow32(std::int64_t{penX_} + size.width);
  penY_ = Narrow32(std::int64_t{penY_} + size.height - lineHeight_);
}

// The picture ends the line; its caption starts a quarter line below it. The
// caption of a picture beyond the inline boxes is still laid out.
void HyperTextClass::CaptionedPicture(std::string_view content) {
  const std::int32_t ident = LinkTarget(content, services_.messages);
  if (pipIndex_ < kInlinePictureBoxes) {
    const platform::TwipSize size =
        AddPicture(services_.pictures.LoadDocumentPicture(ident, InlinePictureKey(pipIndex_)), TagNumber(content));
    penX_ = LineStart();
    penY_ = Rounded(double{0.25 * lineHeight_} + penY_ + size.height);
  }
  LayOutLabel(LinkLabel(content, services_.messages), kCaptionStyle);
}

platform::TwipSize HyperTextClass::AddPicture(platform::TwipSize size, std::int32_t target) {
  size.width = std::max(0, size.width);
  size.height = std::max(0, size.height);
  if (segments_.size() < kSegmentCapacity)
    segments_.push_back({"", penX_, penY_, size.width, size.height, currentStyle_, target,
                         static_cast<std::uint8_t>(kPictureKind + pipIndex_)});
  ++pipIndex_;
  return size;
}

void HyperTextClass::PlaceWord(std::string_view word) {
  if (segments_.size() >= kSegmentCapacity) return;
  std::int64_t width = Measure(word);
  const std::uint8_t kind = std::exchange(pendingKind_, kPlainKind);
  if (kind != kPlainKind) width += std::int64_t{kLinkIconPixels} * dest_->TwipsPerPixelX();
  // A word wider than the line stays on the line it starts and overhangs.
  if (penX_ + width > std::int64_t{wrapWidth_} - rightMargin_ && penX_ != LineStart()) {
    penY_ = Narrow32(std::int64_t{penY_} + lineHeight_);
    penX_ = LineStart();
  }
  Segment& segment = segments_.emplace_back(Segment{std::string(word), penX_, penY_, Narrow32(width), lineHeight_,
                                                    currentStyle_, pendingTarget_, kind});
  penX_ = Narrow32(penX_ + width);
  if (hits_.Matches(word)) segment.style = static_cast<std::uint8_t>(segment.style + kHitStyleOffset);
  if (currentStyle_ == 2 || currentStyle_ == 3) services_.module.Headings.Add(word, currentStyle_, penY_);
}

int HyperTextClass::Measure(std::string_view word) { return widths_.Width(*dest_, currentStyle_, word); }

std::int32_t HyperTextClass::LineStart() const { return Narrow32(std::int64_t{leftMargin_} + indent_); }

}  // namespace hypertext
