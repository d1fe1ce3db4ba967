#include <gtest/gtest.h>

#include <stdexcept>

#include "hypertext/layoutfixture.h"
#include "hypertext/plaintext.h"

namespace hypertext {
namespace {

using Messages = std::vector<std::string>;

TEST(PlainText, KeepsWordsBlanksAndDocumentLabels) {
  const struct {
    const char* markup;
    const char* plain;
    Messages messages;
  } cases[] = {
      {"", "", {}},
      {"<U1+>Les Gaulois<U1->\r\nIls vivaient", "Les Gaulois\r\nIls vivaient", {}},
      {"Voir <ART:12@Paris>.", "Voir Paris.", {}},
      {"Voir <TML:3@Chronologie>.", "Voir .", {}},
      {"<CD2:4@Vidéo du sacre>", "Vidéo du sacre", {}},
      {"<SLD:1@a> <HPG:2@b> <MAP:3@c> <BMP:4@d> <WAV:5@e> <AVI:6@f> <3DM:7@g> <DIA:8@h>",
       "a b c d e f g h", {}},
      // Activities, web addresses and the other link kinds give nothing.
      {"x<INT:-3@Jeu><BAS:2@Fond><CNT:9@Sommaire><WWW:www.a.fr>y", "xy", {}},
      // Heads are compared as written.
      {"<art:12@Paris>x", "x", {}},
      // Every blank stays, leading, doubled and trailing ones included.
      {"  deux  blancs ", "  deux  blancs ", {}},
      {"a\nb\r\n\r\nc", "ab\r\n\r\nc", {}},
      // No bullets and no literal angle brackets from the bracket tags.
      {"<BU+>point<BU->\r<SKA>b<SGA> <EZ+>c<EZ-><PIP:3><IMG:x><SND:y><PPP:7@Légende>",
       "point\r\nb c", {}},
      {"Texte<CF+><ART:5@Paris> <WWW:x.fr><CF->", "Texte", {}},
      {"<CF+><ART:5@X><CF->\r\n\r\n  Suite", "Suite", {}},
      // An unclosed see-also block hides the rest, as on screen.
      {"a <CF+><ART:5@X>b", "a ", {}},
      // A ">" outside a tag is an ordinary character.
      {"a>b", "a>b", {}},
      {"ab <BD+", "ab ", {"'<' sans '<'"}},
      // A "<" inside a label ends only the label's conversion.
      {"<ART:3@a<b>c", "ac", {"'<' sans '<'"}},
      {"<ART:12>x", "##FEHLER##x", {}},
      {"<ART:12@>x", "##FEHLER##x", {"Lien incorrect"}},
  };
  for (const auto& c : cases) {
    RecordingMessages messages;
    EXPECT_EQ(PlainText(c.markup, messages), c.plain) << c.markup;
    EXPECT_EQ(messages.texts, c.messages) << c.markup;
  }
}

// The clipboard's HTML keeps the shape a word processor needs; the words are
// those of the plain text.
TEST(PlainText, TheHtmlFormKeepsHeadingsEmphasisAndLists) {
  const struct {
    const char* body;
    const char* html;
  } cases[] = {
      {"", ""},
      {"Un\r\n\r\nDeux", "<p>Un</p><p>Deux</p>"},
      {"<U1+>Gaule<U1->\r\nIls <BD+>vivaient<BD-> en <EM+>villages<EM->.",
       "<h2>Gaule</h2><p>Ils <b>vivaient</b> en <i>villages</i>.</p>"},
      {"<U2+>Sous-titre<U2->\r\ntexte", "<h3>Sous-titre</h3><p>texte</p>"},
      // Any closing style tag returns to plain text; styles never nest.
      {"<BD+>gras<EM+>penché<SM->fin", "<p><b>gras</b><i>penché</i>fin</p>"},
      {"Liste :\r\n<BU+>un<BU->\r\n<BU+>deux<BU->\r\nSuite",
       "<p>Liste :</p><ul><li>un</li><li>deux</li></ul><p>Suite</p>"},
      {"<BU+>seul<BU->", "<ul><li>seul</li></ul>"},
      {"a<SKA>b & <ART:3@c> 1<SGA>0", "<p>ab &amp; c 10</p>"},
      {"Texte<CF+><ART:5@Paris><CF->", "<p>Texte</p>"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ArticleCopyHtml("  Titre <1> ", c.body),
              std::string("<html><body><h1>Titre &lt;1&gt;</h1>") + c.html + "</body></html>")
        << c.body;
  }
}

TEST(PlainText, AppendsToWhatIsThere) {
  RecordingMessages messages;
  std::string plain = "Titre\r\n";
  MakePlain("un <ART:1@mot>", plain, messages);
  EXPECT_EQ(plain, "Titre\r\nun mot");
}

// A sink that fails once, as a fault in the middle of a conversion would.
struct FailingOnce : RecordingMessages {
  void ShowError(const std::string& text) override {
    RecordingMessages::ShowError(text);
    if (!failed_) {
      failed_ = true;
      throw std::runtime_error("fault");
    }
  }
  bool failed_ = false;
};

TEST(PlainText, AFaultIsReportedAndTheWalkGoesOn) {
  FailingOnce messages;
  EXPECT_EQ(PlainText("avant <ART:1@> après", messages), "avant  après");
  EXPECT_EQ(messages.texts, (Messages{"Lien incorrect", "Erreur inconnue"}));
}

TEST(PlainText, TheEngineGivesThePlainTextOfItsText) {
  LayoutFixture f;
  f.engine.SetText("<BD+>Un<BD-> <ART:4@lien>");
  EXPECT_EQ(f.engine.Plain(), "Un lien");
  EXPECT_EQ(f.engine.Plain(), "Un lien");
}

}  // namespace
}  // namespace hypertext
