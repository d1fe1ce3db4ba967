// The date line and the sentence the companion builds around an event.
#include <gtest/gtest.h>

#include "companion/dayview.h"
#include "companion/tdhstrings.h"

namespace companion {
namespace {

TEST(DayView, FirstOfTheMonthIsWrittenPremier) {
  const struct {
    CalendarDate today;
    const char* dateLine;
  } cases[] = {
      {{1998, 10, 1}, "Ephéméride du 1er octobre 1998"},
      {{1998, 9, 30}, "Ephéméride du 30 septembre 1998"},
      {{2026, 8, 11}, "Ephéméride du 11 août 2026"},
      {{2024, 2, 29}, "Ephéméride du 29 février 2024"},
  };
  for (const auto& c : cases) {
    // Year 1900 and wording 0 keep the rest of the sentence fixed, so only the date varies.
    const DayView view = MakeDayView(c.today, TdhEntry{"x", 1900, 0}, 0);
    EXPECT_EQ(view.DateLine, c.dateLine);
    // The day in the sentence must start right after "le ", in the same form as the date line.
    EXPECT_EQ(view.Sentence.find(DayText(c.today.Day)), view.Sentence.find("le ") + 3) << view.Sentence;
  }
  // DayText ends with a blank; only day 1 becomes "1er ", and 21 stays a plain number.
  EXPECT_EQ(DayText(1), "1er ");
  EXPECT_EQ(DayText(21), "21 ");
}

TEST(DayView, OneKPicksOpenerConnectorAndEnding) {
  const CalendarDate today{1998, 9, 30};
  const char* const sentences[kWordings] = {
      "C'est arrivé le 30 septembre 1912, il y a 86 ans aujourd'hui :",
      "Cet événement se produisit le 30 septembre 1912, il y a 86 ans déjà :",
      "Retour historique - C'est arrivé le 30 septembre 1912, il y a maintenant 86 ans :",
      "Des nouvelles d'hier et d'aujourd'hui - Le 30 septembre 1912, il y a 86 ans précisément, l'histoire était "
      "en marche :",
      "Le saviez-vous ? Cet événement se produisit le 30 septembre 1912, il y a maintenant 86 ans :",
  };
  // k picks one of kWordings fixed sentences, each holding the date and the years elapsed, here
  // 1998 minus 1912, 86.
  for (int k = 0; k < kWordings; ++k) EXPECT_EQ(EventSentence(today, 1912, k), sentences[k]);
  // An event in the current year gives "0 ans", not an error.
  EXPECT_EQ(EventSentence({1998, 1, 1}, 1998, 2), "Retour historique - C'est arrivé le 1er janvier 1998, il y a "
                                                  "maintenant 0 ans :");
}

TEST(DayView, EventTextFollowsTheSentenceTrimmedAndInUnicode) {
  // The record's text is in the code page with blanks around it; the view trims them and converts
  // the text to UTF-8.
  const DayView view = MakeDayView({1998, 7, 14}, TdhEntry{"  Prise de la Bastille \xe0 Paris.   ", 1789, 1007}, 0);
  EXPECT_EQ(view.Text, "Prise de la Bastille à Paris.");
  // Schlag joins sentence and text with an empty line in CRLF form, and Document carries the
  // record's third field.
  EXPECT_EQ(view.Schlag(), view.Sentence + "\r\n\r\nPrise de la Bastille à Paris.");
  EXPECT_EQ(view.Document, 1007);
}

TEST(DayView, ADayWithoutEventSaysSoAndOpensNothing) {
  // A blank record and a record past a short file's end both count as no event;
  // the document of a blank record must not make the article button live.
  for (const std::optional<TdhEntry>& entry : {std::optional<TdhEntry>(), std::optional<TdhEntry>(TdhEntry{
                                                   std::string(250, ' '), 0, 1007})}) {
    // Wording 3 is passed but no sentence is built. The message names the day and month without a
    // year, and Schlag is then the message alone.
    const DayView view = MakeDayView({2026, 12, 13}, entry, 3);
    EXPECT_EQ(view.Sentence, "");
    EXPECT_EQ(view.Document, 0);
    EXPECT_EQ(view.Text, "Aucun événement n'est enregistré pour le 13 décembre dans cette rubrique. Choisissez un "
                         "autre onglet.");
    EXPECT_EQ(view.Schlag(), view.Text);
  }
}

}  // namespace
}  // namespace companion
