// Printing and copying as the user and the data tool see them: what reaches
// the PDF, the clipboard, and the refusals.
#include <QClipboard>
#include <QStatusBar>
#include <QMessageBox>
#include <QMimeData>
#include <cctype>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include "app/copydocument.h"
#include "app/forms/formmain.h"
#include "app/printengine.h"
#include "support/command.h"
#include "support/modal.h"
#include "support/tempfolder.h"

namespace app {
namespace {

const std::string kData = std::string(SAMPLE_OUT) + "/data";
constexpr std::int32_t kLongest = 1010;  // "Histoire de France"
constexpr std::int32_t kParis = 4004;

std::string Output(const std::string& command) {
  const auto result = testsupport::RunCommand(command);
  EXPECT_EQ(result.status, 0) << command;
  return result.out;
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

std::string WithoutBlanks(const std::string& text) {
  std::string out;
  for (const char c : text)
    if (!std::isspace(static_cast<unsigned char>(c))) out += c;
  return out;
}

// How many of `words` are found in order in `in`, and what follows the last
// one found. Words are looked for in `in` without its blanks, since the layout
// may break a line between a word and the punctuation that follows a style
// tag, and only a few characters may stand between two words: the page frame,
// a link that plain text leaves out.
struct Match {
  std::size_t words = 0;
  std::string rest;
};

Match MatchInOrder(const std::vector<std::string>& words, const std::string& in) {
  constexpr std::size_t kMostBetween = 200;
  const std::string compact = WithoutBlanks(in);
  Match match;
  std::size_t at = 0;
  for (const std::string& word : words) {
    const std::size_t found = compact.find(word, at);
    if (found == std::string::npos || found - at > kMostBetween) break;
    at = found + word.size();
    ++match.words;
  }
  match.rest = compact.substr(at);
  return match;
}

std::string PageText(const std::string& pdf, int page) {
  return Output("pdftotext -f " + std::to_string(page) + " -l " + std::to_string(page) + " " + pdf + " -");
}

TEST(PrintedArticle, HoldsEveryWordOfItsPlainTextInOrderWithAFrameOnEveryPage) {
  const testsupport::TempFolder folder("print");
  for (const std::int32_t ident : {kParis, kLongest}) {
    SCOPED_TRACE(ident);
    const std::string pdf = (folder.path() / (std::to_string(ident) + ".pdf")).string();
    const std::string plain = Output(std::string(DATATOOL) + " plain " + kData + " --ident " + std::to_string(ident));
    Output(std::string(DATATOOL) + " print " + kData + " --ident " + std::to_string(ident) + " " + pdf);
    const std::vector<std::string> words = Words(plain);
    ASSERT_GT(words.size(), 100u);
    const Match match = MatchInOrder(words, Output("pdftotext " + pdf + " -"));
    const int pages = std::stoi(Output("pdfinfo " + pdf + " | awk '/^Pages:/ {print $2}'"));
    for (int page = 1; page <= pages; ++page) {
      const std::string text = PageText(pdf, page);
      EXPECT_NE(text.find("Page " + std::to_string(page) + "\n"), std::string::npos) << page;
      EXPECT_NE(text.find("Savoria 1999"), std::string::npos) << page;
      EXPECT_EQ(text.find(plain.substr(0, plain.find('\n'))), 0u) << page;  // the title heads the page
    }
    if (ident == kLongest) {
      // The layout cuts the text: every word up to the cut is printed, then
      // "..." and the last footer.
      EXPECT_GT(pages, 3);
      EXPECT_LT(match.words, words.size());
      EXPECT_GT(match.words, words.size() / 3);
      EXPECT_EQ(match.rest, "...Savoria1999");
    } else {
      EXPECT_EQ(match.words, words.size()) << "missing: " << words[std::min(match.words, words.size() - 1)];
    }
  }
}

TEST(PrintedArticle, FrameAndTextUseTheirFonts) {
  const testsupport::TempFolder folder("print");
  const std::string pdf = (folder.path() / "paris.pdf").string();
  Output(std::string(DATATOOL) + " print " + kData + " --ident " + std::to_string(kParis) + " " + pdf);
  const std::string fonts = Output("pdffonts " + pdf);
  for (const char* font : {"LiberationSans-BoldItalic", "LiberationSans-Italic", "LiberationSans "})
    EXPECT_NE(fonts.find(font), std::string::npos) << font;
}

// The text of the message box the command shows, answered at once.
QString MessageOf(const std::function<void()>& command) {
  QString text;
  testsupport::WhenModalOpens([&text](QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) text = box->text();
    modal->close();
  });
  command();
  return text;
}

store::DocumentRecord Document(std::uint8_t type, std::string source = "") {
  store::DocumentRecord document;
  document.Title = store::FixedWidth("Titre", store::kTitleWidth);
  document.DocType = type;
  document.Body = "<U1+>Titre<U1->\r\nUn <ART:3@lien>.";
  document.Source = std::move(source);
  return document;
}

TEST(CopyAndPrint, RefuseWhatCannotLeaveTheProgram) {
  FormMain window;
  const QString cannotCopy = "Les documents média de ce type ne peuvent pas être copiés dans le presse-papiers.";
  const QString copyright = "Pour des raisons de droits d'auteur, cette opération n'est pas possible.";
  const struct {
    std::uint8_t type;
    const char* source;
    QString message;
  } cases[] = {
      {store::kBackgroundArticle, "", cannotCopy},
      {9, "", cannotCopy},
      {store::kImage, "Photo CoReL Corp.", copyright},
      {store::kDiagram, "corel", copyright},
  };
  for (const auto& c : cases) {
    QApplication::clipboard()->setText("avant");
    EXPECT_EQ(MessageOf([&] { CopyDocument(window, Document(c.type, c.source)); }), c.message) << int(c.type);
    EXPECT_EQ(QApplication::clipboard()->text(), "avant") << int(c.type);
  }
  const store::DocumentStore documents(kData + "/");
  const views::MediaFolders media;
  PrintEngine printing(window, documents, media);
  EXPECT_EQ(MessageOf([&] { printing.PrintDocument(Document(9)); }),
            "Les documents média de ce type ne peuvent pas être imprimés.");
}

TEST(CopyAndPrint, AnArticleGoesToTheClipboardAsTextAndHtml) {
  FormMain window;
  CopyDocument(window, Document(store::kArticle));
  const QMimeData* data = QApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->text(), "Titre\nTitre\nUn lien.");
  EXPECT_TRUE(data->html().contains("<h1>Titre</h1><h2>Titre</h2><p>Un lien.</p>")) << data->html().toStdString();
  EXPECT_TRUE(window.statusBar()->currentMessage().isEmpty());
}

}  // namespace
}  // namespace app
