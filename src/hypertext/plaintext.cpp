#include "hypertext/plaintext.h"

#include <algorithm>
#include <array>
#include <exception>

#include "common/letters.h"
#include "hypertext/hypertextclass.h"
#include "hypertext/linktag.h"

namespace hypertext {
namespace {

constexpr std::string_view kSeeAlsoEnd = "<CF->";

// Links to documents keep their label; timelines, activities, web addresses and
// the rest are of no use outside the program.
constexpr std::array<std::string_view, 10> kLabelledHeads = {"CD2", "SLD", "HPG", "MAP", "ART",
                                                            "BMP", "WAV", "AVI", "3DM", "DIA"};

bool KeepsLabel(std::string_view head) {
  return std::find(kLabelledHeads.begin(), kLabelledHeads.end(), head) != kLabelledHeads.end();
}

class PlainWalk {
 public:
  PlainWalk(std::string_view text, std::string& plain, MessageSink& messages)
      : text_(text), plain_(plain), messages_(messages) {}

  void Run() {
    while (pos_ < text_.size()) {
      // A fault in one step is reported and the walk goes on with the next
      // step, so the user still gets the rest of the text.
      const std::size_t start = pos_;
      try {
        if (!Step()) return;
      } catch (const std::exception&) {
        messages_.ShowError("Erreur inconnue");
        if (pos_ == start) ++pos_;
      }
    }
    plain_ += pending_;
  }

 private:
  // False when the walk must end at once.
  bool Step() {
    const char c = text_[pos_];
    if (c == '<') return Tag();
    ++pos_;
    if (c == '\n') return true;
    if (c == '\r') {
      plain_ += pending_;
      plain_ += "\r\n";
      pending_.clear();
    } else {
      pending_.push_back(c);
      if (c == ' ') {
        plain_ += pending_;
        pending_.clear();
      }
    }
    return true;
  }

  bool Tag() {
    plain_ += pending_;
    pending_.clear();
    const std::size_t close = text_.find('>', pos_ + 1);
    if (close == std::string_view::npos) {
      messages_.ShowError("'<' sans '<'");
      pos_ = text_.size();
      return false;
    }
    const std::string_view content = text_.substr(pos_ + 1, close - pos_ - 1);
    pos_ = close + 1;
    const std::string_view head = TagHead(content);
    if (head == "CF+") {
      SkipSeeAlsoBlock();
    } else if (KeepsLabel(head)) {
      MakePlain(LinkLabel(content, messages_), plain_, messages_);
    }
    return true;
  }

  // An unclosed block hides the rest of the text, as on screen.
  void SkipSeeAlsoBlock() {
    const std::size_t end = text_.find(kSeeAlsoEnd, pos_);
    pos_ = end == std::string_view::npos
               ? text_.size()
               : std::min(text_.find_first_not_of("\r\n ", end + kSeeAlsoEnd.size()), text_.size());
  }

  std::string_view text_;
  std::string& plain_;
  MessageSink& messages_;
  std::size_t pos_ = 0;
  std::string pending_;
};

}  // namespace

void MakePlain(std::string_view text, std::string& plain, MessageSink& messages) {
  PlainWalk(text, plain, messages).Run();
}

std::string PlainText(std::string_view text, MessageSink& messages) {
  std::string plain;
  MakePlain(text, plain, messages);
  return plain;
}

std::string ArticleCopyText(std::string_view title, std::string_view body, MessageSink& messages) {
  std::string text(common::TrimBlanks(title));
  text += "\r\n";
  MakePlain(body, text, messages);
  return text;
}

std::string WithLineFeeds(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
  return out;
}

std::string HyperTextClass::Plain() const { return PlainText(text_, services_.messages); }

}  // namespace hypertext
