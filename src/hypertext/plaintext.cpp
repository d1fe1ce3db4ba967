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

// Where a walk over the markup puts what it keeps: runs of words and blanks,
// paragraph breaks, and the heads of the tags that shape the text.
class WalkOutput {
 public:
  virtual ~WalkOutput() = default;
  virtual void Text(std::string_view run) = 0;
  virtual void Break() = 0;
  virtual void Shape(std::string_view /*head*/) {}
};

class PlainOutput : public WalkOutput {
 public:
  explicit PlainOutput(std::string& plain) : plain_(plain) {}
  void Text(std::string_view run) override { plain_ += run; }
  void Break() override { plain_ += "\r\n"; }

 private:
  std::string& plain_;
};

class MarkupWalk {
 public:
  MarkupWalk(std::string_view text, WalkOutput& out, MessageSink& messages)
      : text_(text), out_(out), messages_(messages) {}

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
    Flush();
  }

 private:
  void Flush() {
    out_.Text(pending_);
    pending_.clear();
  }

  // False when the walk must end at once.
  bool Step() {
    const char c = text_[pos_];
    if (c == '<') return Tag();
    ++pos_;
    if (c == '\n') return true;
    if (c == '\r') {
      Flush();
      out_.Break();
    } else {
      pending_.push_back(c);
      if (c == ' ') Flush();
    }
    return true;
  }

  bool Tag() {
    Flush();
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
      MarkupWalk(LinkLabel(content, messages_), out_, messages_).Run();
    } else {
      out_.Shape(head);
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
  WalkOutput& out_;
  MessageSink& messages_;
  std::size_t pos_ = 0;
  std::string pending_;
};

void AppendEscaped(std::string& html, std::string_view run) {
  for (const char c : run) {
    switch (c) {
      case '<': html += "&lt;"; break;
      case '>': html += "&gt;"; break;
      case '&': html += "&amp;"; break;
      default: html += c;
    }
  }
}

// The same walk as HTML, so that a word processor keeps headings, emphasis
// and bullet lists. Styles do not nest in the markup: any closing style tag
// returns to plain text.
class HtmlOutput : public WalkOutput {
 public:
  explicit HtmlOutput(std::string& html) : html_(html) {}
  ~HtmlOutput() override { CloseBlock(true); }

  void Text(std::string_view run) override {
    if (run.empty()) return;
    if (block_.empty()) Open(inList_ ? "li" : "p");
    AppendEscaped(html_, run);
  }

  void Break() override {
    CloseBlock(false);
    inList_ = false;
  }

  void Shape(std::string_view head) override {
    if (head.size() != 3) return;
    const std::string_view name = head.substr(0, 2);
    const bool opens = head[2] == '+';
    if (name == "U1" || name == "U2") {
      CloseBlock(true);
      if (opens) Open(name == "U1" ? "h2" : "h3");
    } else if (name == "BU") {
      if (opens) {
        if (!block_.empty() && block_ != "li") CloseBlock(true);
        inList_ = true;
      }
    } else if (name == "BD" || name == "EM" || name == "SM" || name == "SY") {
      CloseInline();
      if (name == "BD" && opens) OpenInline("b");
      if (name == "EM" && opens) OpenInline("i");
    }
  }

 private:
  void Open(const char* block) {
    if (std::string_view(block) == "li" && !listOpen_) {
      html_ += "<ul>";
      listOpen_ = true;
    } else if (std::string_view(block) != "li" && listOpen_) {
      html_ += "</ul>";
      listOpen_ = false;
    }
    block_ = block;
    html_ += "<" + block_ + ">";
  }
  void OpenInline(const char* tag) {
    if (block_.empty()) Open(inList_ ? "li" : "p");
    inline_ = tag;
    html_ += "<" + inline_ + ">";
  }
  void CloseInline() {
    if (!inline_.empty()) html_ += "</" + inline_ + ">";
    inline_.clear();
  }
  void CloseBlock(bool endList) {
    CloseInline();
    if (!block_.empty()) html_ += "</" + block_ + ">";
    block_.clear();
    if (endList && listOpen_) {
      html_ += "</ul>";
      listOpen_ = false;
    }
  }

  std::string& html_;
  std::string block_, inline_;
  bool inList_ = false, listOpen_ = false;
};

struct SilentSink : MessageSink {
  void ShowError(const std::string&) override {}
};

}  // namespace

void MakePlain(std::string_view text, std::string& plain, MessageSink& messages) {
  PlainOutput out(plain);
  MarkupWalk(text, out, messages).Run();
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

std::string ArticleCopyHtml(std::string_view title, std::string_view body) {
  std::string html = "<html><body><h1>";
  AppendEscaped(html, common::TrimBlanks(title));
  html += "</h1>";
  {
    HtmlOutput out(html);
    SilentSink silent;
    MarkupWalk(body, out, silent).Run();
  }
  return html + "</body></html>";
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
