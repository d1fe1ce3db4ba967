/*
 * Compiles the sample sources into the viewer's data folder and the two disc folders in two
 * phases. BuildEncyclopedia first reads the documents and checks their idents, bodies, slide
 * scripts, pages and the required documents. Each check throws SourceError at its first fault. It
 * then reads the tours, trees, timeline and day-in-history sources. WriteEncyclopedia links the
 * alphabetical chain, sorts the documents by ident and writes the document, keyword, full-text,
 * tree and timeline files; the remaining tables and all generated media follow. The ident set
 * returned by CheckIdents is what every later check looks documents up in.
 */
#include "datatool/samplebuilder.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>

#include "common/atomicfile.h"
#include "common/cp1252.h"
#include "common/numbers.h"
#include "datatool/aboutpictures.h"
#include "datatool/backgrounds.h"
#include "datatool/poemsource.h"
#include "datatool/quizpictures.h"
#include "datatool/quizsource.h"
#include "datatool/documentmedia.h"
#include "datatool/effectsounds.h"
#include "datatool/exposepicture.h"
#include "datatool/fulltextbuilder.h"
#include "datatool/keywordbuilder.h"
#include "datatool/markupscan.h"
#include "datatool/mapbuilder.h"
#include "datatool/modelbuilder.h"
#include "datatool/picturegenerators.h"
#include "common/sortkey.h"
#include "datatool/pagepictures.h"
#include "hyperpage/hyperpageclass.h"
#include "datatool/slidescript.h"
#include "datatool/themepictures.h"
#include "datatool/timelinepictures.h"
#include "datatool/tdhsource.h"
#include "datatool/unitsource.h"
#include "datatool/timelinesource.h"
#include "datatool/tourmedia.h"
#include "datatool/treesource.h"
#include "store/categorytables.h"
#include "store/documentrecord.h"

namespace datatool {
namespace {

// Each ident may belong to one file only. The map keeps the first file seen for each ident, so a
// repeat is reported with both the later file and the one that took the number first.
std::set<std::int32_t> CheckIdents(const std::vector<SourceDocument>& sources) {
  std::map<std::int32_t, const SourceDocument*> seen;
  for (const auto& s : sources) {
    const auto [it, fresh] = seen.emplace(s.document.Ident, &s);
    if (!fresh)
      throw SourceError(s.file.string() + ": le numéro " + std::to_string(s.document.Ident) +
                        " est déjà pris par " + it->second->file.string());
  }
  std::set<std::int32_t> idents;
  for (const auto& [ident, source] : seen) idents.insert(ident);
  return idents;
}

// Stops at the first markup fault of any body. It also rejects a link whose target is positive but
// no known ident, and a nonzero BackgroundIdent naming no document. Link targets of zero or below
// and a background of 0 are not checked.
void CheckBodies(const std::vector<SourceDocument>& sources, const std::set<std::int32_t>& idents) {
  for (const auto& s : sources) {
    const MarkupScan scan = ScanMarkup(s.document.Body);
    if (!scan.faults.empty()) throw SourceError(s.file.string() + ": " + scan.faults.front());
    for (const auto& link : scan.links)
      if (link.target > 0 && !idents.count(link.target))
        throw SourceError(s.file.string() + ": le lien <" + link.head + ":" +
                          std::to_string(link.target) + "@…> vise un document absent");
    const auto background = s.document.BackgroundIdent;
    if (background != 0 && !idents.count(background))
      throw SourceError(s.file.string() + ": Background " + std::to_string(background) + " absent");
  }
}

// A script's sounds must be among the effect sounds, its waits numbers and
// its links documents of the sources; its pictures are checked as they are
// drawn.
void CheckSlideShow(const SourceDocument& source, const std::set<std::int32_t>& idents) {
  // Every failure throws, so a script reports only its first bad command; the argument is shown
  // converted from code page 1252 to UTF-8.
  const auto fail = [&](const SlideCommand& c, const char* why) {
    throw SourceError(source.file.string() + ": « " + c.word + ":" + common::Cp1252ToUtf8(c.argument) + " » " + why);
  };
  for (const SlideCommand& c : ReadSlideScript(source.document.Body)) {
    // A snd command must name one of EffectSounds exactly, compared byte for byte.
    if (c.word == "snd" && std::none_of(EffectSounds().begin(), EffectSounds().end(),
                                        [&](const EffectSound& e) { return e.name == c.argument; }))
      fail(c, "nomme un son qui n'est pas généré");
    double seconds = 0;
    const char* end = c.argument.data() + c.argument.size();
    // The whole argument must parse as a number. For "2.5" from_chars stops at the end and passes,
    // for "2s" it stops at "s" and fails, and "-1" parses but is refused as negative.
    if (c.word == "wait" && (std::from_chars(c.argument.data(), end, seconds).ptr != end || seconds < 0))
      fail(c, "n'est pas un nombre de secondes");
    // The lnk argument is read as a number and must be one of the known idents.
    if (c.word == "lnk" && !idents.count(static_cast<std::int32_t>(common::ReadNumber(c.argument))))
      fail(c, "vise un document absent");
  }
}

// Only documents of type kSlideShow carry a slide script to check.
void CheckSlideShows(const std::vector<SourceDocument>& sources, const std::set<std::int32_t>& idents) {
  for (const auto& s : sources)
    if (s.document.DocType == store::kSlideShow) CheckSlideShow(s, idents);
}

// A page needs its picture, documents of the sources and sounds the build makes.
void CheckPage(const SourceDocument& source, const std::set<std::int32_t>& idents) {
  // Every failure throws, so a page reports one fault at a time.
  const auto fail = [&](const std::string& what) { throw SourceError(source.file.string() + ": " + what); };
  const hyperpage::PageScript page = hyperpage::ReadPageScript(source.document.Body);
  if (page.picture.empty()) fail("une page sans « bmp »");
  // A name that IsSilent accepts needs no generated sound; any other name must be one of
  // EffectSounds.
  const auto checkSound = [&](const std::string& name) {
    if (!hyperpage::IsSilent(name) && std::none_of(EffectSounds().begin(), EffectSounds().end(),
                                                   [&](const EffectSound& e) { return e.name == name; }))
      fail("le son « " + common::Cp1252ToUtf8(name) + " » n'est pas généré");
  };
  const auto checkDocument = [&](std::int32_t ident) {
    if (!idents.count(ident)) fail("le document " + std::to_string(ident) + " est absent");
  };
  // The page's four sound slots are checked alike.
  for (const auto& name : {page.sound, page.soundOk, page.soundKo, page.soundFinished}) checkSound(name);
  // The window's document is required only when the page has a window.
  if (page.window) checkDocument(page.windowDocument);
  for (const auto& spot : page.spots) {
    checkSound(spot.hover);
    checkSound(spot.click);
    // Only Link and Inline spots carry a target document; other kinds have only their sounds
    // checked.
    if (spot.kind == hyperpage::SpotKind::Link || spot.kind == hyperpage::SpotKind::Inline) checkDocument(spot.target);
  }
}

// Itineraries and activities are the document types whose bodies are read as page scripts.
void CheckPages(const std::vector<SourceDocument>& sources, const std::set<std::int32_t>& idents) {
  for (const auto& s : sources)
    if (s.document.DocType == store::kItinerary || s.document.DocType == store::kActivity) CheckPage(s, idents);
}

// The required idents are FixedIdents plus the nonzero Ident of every sub-domain entry of the
// category tables; a zero entry names no document and is skipped. The first required ident missing
// from the sources throws.
void CheckRequiredDocuments(const std::set<std::int32_t>& idents) {
  std::vector<std::int32_t> required = FixedIdents();
  store::CategoryTables tables;
  store::FillCategoryTables(tables);
  for (const auto& row : tables.SubDomains)
    for (const auto& entry : row)
      if (entry.Ident != 0) required.push_back(entry.Ident);
  for (const auto ident : required)
    if (!idents.count(ident))
      throw SourceError("document obligatoire absent des sources : " + std::to_string(ident));
}

}  // namespace

// Built once on the first call; the returned reference stays valid for the rest of the program.
const std::vector<std::int32_t>& FixedIdents() {
  static const std::vector<std::int32_t> kFixed = {60019, 74739, 74907, 74743, 48318, 48697, 75065};
  return kFixed;
}

// Sorts by the SortKey of each title, then by ident, so equal keys still give one fixed order. For
// keys A (ident 9), A (ident 3) and B (ident 5) the chain is 3, 9, 5: ident 3 gets PrevIdent -1
// and NextIdent 9, ident 9 gets 3 and 5, and ident 5 gets 9 and -1. An empty list sets nothing,
// and a lone document gets -1 both ways.
void LinkAlphabeticalChain(std::vector<store::StoredDocument*>& documents) {
  std::vector<std::pair<std::string, store::StoredDocument*>> keyed;
  keyed.reserve(documents.size());
  for (auto* d : documents) keyed.emplace_back(common::SortKey(d->Title), d);
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first < b.first : a.second->Ident < b.second->Ident;
  });
  for (std::size_t i = 0; i < keyed.size(); ++i) {
    keyed[i].second->PrevIdent = i == 0 ? -1 : keyed[i - 1].second->Ident;
    keyed[i].second->NextIdent = i + 1 == keyed.size() ? -1 : keyed[i + 1].second->Ident;
  }
}

// Without a quiz folder nothing is written and no error is raised. The board is read and written
// before its pictures are drawn from it. The question file is written only when a category file
// exists, so a folder with just a board gives a quiz with no questions.
void WriteQuiz(const std::filesystem::path& sources, const std::filesystem::path& out) {
  const auto quiz = sources / "quiz";
  if (!std::filesystem::is_directory(quiz)) return;
  // The store writers take a folder prefix that ends in a slash.
  const std::string data = (out / "data").string() + "/";
  const auto bmp = out / "cd1" / "media" / "bmp";
  std::filesystem::create_directories(out / "data");
  std::filesystem::create_directories(bmp);
  const store::QuizBoard board = ReadQuizBoardSource(quiz / "board.txt");
  store::WriteQuizBoard(data, board);
  WriteQuizPictures(board, sources, bmp);
  if (HasQuizQuestions(quiz)) store::WriteQuizQuestionFile(data, ReadQuizQuestions(quiz));
}

// Creates every media folder even when nothing later fills it, and writes each disc's marker file
// atomically.
void WriteDiscImages(const std::filesystem::path& out) {
  for (const char* folder : {"bmp", "wave", "3dm", "smallbmp", "inter"})
    std::filesystem::create_directories(out / "cd1" / "media" / folder);
  std::filesystem::create_directories(out / "cd2" / "media" / "avi");
  common::WriteFileAtomically(out / "cd1" / "varelo99.cd1", "Savoria 1999 - CD 1\n");
  common::WriteFileAtomically(out / "cd2" / "varelo99.cd2", "Savoria 1999 - CD 2\n");
  WriteBackgrounds(out / "cd1" / "media" / "bmp");
  WriteAboutPictures(out / "cd1" / "media" / "bmp");
  WriteThemePictures(out / "data");
}

void WriteEncyclopedia(std::vector<SourceDocument>& documents, std::vector<store::TreeRecord> themes,
                       const std::vector<store::TreeRecord>& media,
                       const std::vector<store::TimelineEvent>& timeline, const std::filesystem::path& out) {
  // Linking has to come before the sort below. The sort moves documents between slots, after which
  // the pointers in `order` would address other documents.
  std::vector<store::StoredDocument*> order;
  for (auto& s : documents) order.push_back(&s.document);
  LinkAlphabeticalChain(order);
  std::sort(documents.begin(), documents.end(),
            [](const SourceDocument& a, const SourceDocument& b) { return a.document.Ident < b.document.Ident; });

  const auto data = out / "data";
  std::filesystem::create_directories(data);
  // Documents are added in ident order. Add returns each one's position, which the article and
  // keyword entries then record.
  store::DocumentWriter writer(data.string() + "/");
  std::vector<KeywordSource> keywords;
  std::vector<ArticleText> articles;
  for (const auto& s : documents) {
    const store::StoredDocument& d = s.document;
    const std::int32_t position = writer.Add(d);
    // ArticleText keeps a pointer to the body inside `documents`, so `documents` must not be
    // resized or reordered until the full-text index is built.
    articles.push_back({position, d.DocType, d.Domain, d.SubDomain, &d.Body});
    // Each document contributes its title and its own keywords, each cut to kKeywordWidth bytes.
    const auto add = [&](const std::string& keyword) {
      keywords.push_back({keyword.substr(0, store::kKeywordWidth), position, d.DocType, d.Domain, d.SubDomain});
    };
    add(d.Title);
    for (const auto& k : s.keywords) add(k);
  }
  // Finish comes once every document has been added, before the indexes are built from their
  // positions.
  writer.Finish();
  KeywordIndex index = BuildKeywordIndex(keywords, themes);
  if (themes.empty()) throw SourceError("l'arbre des thèmes est vide");
  const store::EncodedFullText fullText = BuildFullTextIndex(articles, index.keywords, themes.front());
  // The full-text build's bucket values overwrite the start of the keyword index's buckets, so
  // index.buckets must hold at least as many entries.
  std::copy(fullText.Buckets.begin(), fullText.Buckets.end(), index.buckets.begin());
  store::WriteFullTextFile(data.string() + "/", fullText.Bytes);
  store::WriteKeywordFiles(data.string() + "/", index.keywords, index.buckets);
  WriteTreeFiles(data, themes, media);
  store::WriteTimelineFile(data.string() + "/", timeline);
  // The disc folders, their markers and their fixed pictures come last.
  WriteDiscImages(out);
}

// The five source checks run before any step receives an output path. Tours are optional: an
// absent tours folder gives an empty list that still passes through CheckTourStops and the tour
// writers.
void BuildEncyclopedia(const std::filesystem::path& sources, const std::filesystem::path& out) {
  std::vector<SourceDocument> documents = ReadSourceDocuments(sources / "documents");
  const std::set<std::int32_t> idents = CheckIdents(documents);
  CheckBodies(documents, idents);
  CheckSlideShows(documents, idents);
  CheckPages(documents, idents);
  CheckRequiredDocuments(idents);
  const auto tours = std::filesystem::is_directory(sources / "tours") ? ReadTourSources(sources / "tours")
                                                                      : std::vector<TourSource>{};
  CheckTourStops(tours, idents);
  // CompileModels is the first step handed an output folder.
  CompileModels(documents, idents, out / "cd1" / "media" / "3dm");
  const std::vector<AtlasPicture> atlas = CompileMaps(documents, idents);
  auto themes = ReadTreeSource(sources / "trees" / "themes.txt", TreeKind::kThemes);
  const auto mediaTree = ReadTreeSource(sources / "trees" / "media.txt", TreeKind::kMedia);

  const auto timeline = ReadTimelineSource(sources / "tables" / "timeline.txt");
  const auto timelineRecords = TimelineRecords(timeline);
  CheckTimelineRecords(timelineRecords, idents);

  const auto dayInHistory = CompileTdhSources(sources / "tdh", idents);

  // WriteEncyclopedia sorts `documents` by ident, so every media writer below goes through the
  // documents in ident order.
  WriteEncyclopedia(documents, themes, mediaTree, timelineRecords, out);
  companion::WriteTdhFile((out / "data" / companion::kTdhFile).string(), dayInHistory);
  CompileUnitTable(sources / "tables" / "units.txt", (out / "data").string() + "/");
  // Sources without poems leave the viewer without a poem file, which it takes as empty.
  if (std::filesystem::is_directory(sources / "poems"))
    WritePoemFile(ReadPoemSources(sources / "poems"), out / "data" / "varelo99.gdg");
  WriteQuiz(sources, out);
  // Media generation runs after all data files. It writes into the first disc's media folders, and
  // the videos go to the second disc.
  const auto media = out / "cd1" / "media";
  WriteTimelinePictures(timeline, media / "bmp");
  WriteTimelineSlider(media / "bmp");
  WriteDocumentPictures(documents, media);
  for (const AtlasPicture& picture : atlas) WriteAtlasPicture(picture, media);
  WriteSlidePictures(documents, media);
  WritePagePictures(documents, sources, media);
  WriteEffectSounds(media / "wave");
  WriteTourFiles(tours, out / "data");
  WriteTourPicture(tours, media / "bmp");
  WriteTourIntroductions(tours, media / "wave");
  WriteExposePicture(media / "smallbmp");
  WriteDocumentSounds(documents, media / "wave");
  WriteDocumentVideos(documents, out / "cd2" / "media" / "avi");
}

}  // namespace datatool
