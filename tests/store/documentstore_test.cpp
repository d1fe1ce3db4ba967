/*
 * Round-trips documents through DocumentWriter and DocumentStore in a temporary folder: Add
 * returns each document's position, Finish completes the files, then a store on the same folder
 * maps idents to positions through the ident index and reads records from the document file. The
 * tests cover fixed-width fields, large bodies and the StoreError for bad idents, positions, cut
 * records, corrupt lengths and missing files.
 */
#include "store/documentstore.h"

#include <filesystem>
#include <gtest/gtest.h>

#include "store/documentwriter.h"
#include "store/storeerror.h"
#include "support/tempfolder.h"

namespace store {
namespace {

// Sets only ident, title and body, so each test changes just the fields it checks.
StoredDocument Doc(std::int32_t ident, std::string title, std::string body = "Texte") {
  StoredDocument d;
  d.Ident = ident;
  d.Title = std::move(title);
  d.Body = std::move(body);
  d.DocType = kArticle;
  return d;
}

class DocumentStoreTest : public ::testing::Test {
 protected:
  // Writes the documents and returns their positions in the order given.
  std::vector<std::int32_t> Write(const std::vector<StoredDocument>& documents) {
    // Finish runs after every Add so the store opened afterwards sees complete files; the
    // positions line up with the input order.
    DocumentWriter writer(folder.slash());
    std::vector<std::int32_t> positions;
    for (const auto& d : documents) positions.push_back(writer.Add(d));
    writer.Finish();
    return positions;
  }
  std::filesystem::path Qdb() const { return folder.path() / kDocumentFile; }
  std::filesystem::path Iqv() const { return folder.path() / kIdentIndexFile; }

  testsupport::TempFolder folder{"store"};
};

TEST_F(DocumentStoreTest, EveryFieldComesBackInItsPlace) {
  StoredDocument d = Doc(7, "Révolution française", "<BD+>1789<BD->\r\nSuite");
  d.MediaName = "revo";
  d.Source = "© Savoria";
  d.DocType = kVideo;
  d.Domain = 1;
  d.SubDomain = 6;
  d.BackgroundIdent = 12;
  d.PrevIdent = 3;
  d.NextIdent = -1;
  const auto positions = Write({Doc(3, "Autre"), d});
  DocumentStore store(folder.slash());
  EXPECT_EQ(store.LookupPosition(7), positions[1]);
  const DocumentRecord r = store.LoadDocumentByIdent(7);
  // The title is a 30-byte field padded with spaces; TrimmedTitle strips that padding again.
  EXPECT_EQ(r.Title, d.Title + std::string(30 - d.Title.size(), ' '));
  EXPECT_EQ(r.Body, d.Body);
  EXPECT_EQ(r.MediaName, "revo    ");
  EXPECT_EQ(r.Source, "© Savoria");
  EXPECT_EQ(r.Ident, 7);
  EXPECT_EQ(r.DocType, kVideo);
  EXPECT_EQ(r.Domain, 1);
  EXPECT_EQ(r.SubDomain, 6);
  EXPECT_EQ(r.BackgroundIdent, 12);
  EXPECT_EQ(r.PrevIdent, 3);
  EXPECT_EQ(r.NextIdent, -1);
  EXPECT_EQ(r.Position, positions[1]);
  EXPECT_EQ(TrimmedTitle(r), "Révolution française");
}

TEST_F(DocumentStoreTest, FixedTextsAreCutPaddedOrLeftAtTheirInitialContent) {
  StoredDocument longTitle = Doc(1, std::string(40, 'x'));
  longTitle.MediaName = "longmedianame";
  Write({longTitle, Doc(2, ""), Doc(3, "Court")});
  DocumentStore store(folder.slash());
  // The 40-byte title is cut to 30 and the 13-byte media name to 8, while a media name never set
  // reads back as 8 zero bytes, not spaces.
  const auto cut = store.LoadDocumentByIdent(1);
  EXPECT_EQ(cut.Title, std::string(30, 'x'));
  EXPECT_EQ(cut.MediaName, "longmedi");
  EXPECT_EQ(store.LoadDocumentByIdent(2).Title, std::string(30, ' '));
  const auto plain = store.LoadDocumentByIdent(3);
  EXPECT_EQ(plain.MediaName, std::string(8, '\0'));
  EXPECT_TRUE(plain.Source.empty());
}

TEST_F(DocumentStoreTest, BodiesLargerThanTheReadWindowAreRead) {
  const std::string big(100000, 'a');
  Write({Doc(1, "Petit"), Doc(2, "Grand", big + "z"), Doc(3, "Suivant")});
  DocumentStore store(folder.slash());
  EXPECT_EQ(store.LoadDocumentByIdent(2).Body, big + "z");
  EXPECT_EQ(store.LoadDocumentByIdent(3).Body, "Texte");
}

TEST_F(DocumentStoreTest, IdentsAndPositionsOutsideTheFilesAreRefused) {
  const auto positions = Write({Doc(2, "Deux"), Doc(5, "Cinq")});
  DocumentStore store(folder.slash());
  const auto qdbSize = static_cast<std::int32_t>(std::filesystem::file_size(Qdb()));
  for (const std::int32_t ident : {0, -1, 6, 1000000, INT32_MAX})
    EXPECT_THROW(store.LookupPosition(ident), StoreError) << ident;
  // Ident 3 lies inside the index but no document has it.
  EXPECT_EQ(store.LookupPosition(3), 0);
  // Position 0 from the index means no document, so loading by that ident throws instead of
  // reading a record.
  EXPECT_THROW(store.LoadDocumentByIdent(3), StoreError);
  for (const std::int32_t position : {0, -5, qdbSize + 1, INT32_MAX})
    EXPECT_THROW(store.ReadDocumentAt(position), StoreError) << position;
  EXPECT_EQ(store.ReadDocumentAt(positions[1]).Ident, 5);
}

TEST_F(DocumentStoreTest, RecordsCutShortAnywhereAreRefused) {
  StoredDocument d = Doc(1, "Titre", "Corps");
  d.MediaName = "img";
  d.Source = "src";
  Write({d});
  const std::string full = testsupport::ReadFile(Qdb());
  ASSERT_EQ(full.size(), 26u + 5 + 5 + 3 + 3);
  DocumentStore(folder.slash()).ReadDocumentAt(1);
  // Cut inside each field in turn: title, body length, body, media, source, the numbers.
  for (const std::size_t length : std::vector<std::size_t>{1, 4, 8, 12, 15, 18, 22, 26, 35, full.size() - 1}) {
    testsupport::WriteFile(Qdb(), full.substr(0, length));
    DocumentStore store(folder.slash());
    EXPECT_THROW(store.ReadDocumentAt(1), StoreError) << "cut at " << length;
  }
}

TEST_F(DocumentStoreTest, CorruptedBodyLengthsNeitherAllocateNorReadPastTheEnd) {
  Write({Doc(1, "T", "abc")});
  std::string bytes = testsupport::ReadFile(Qdb());
  for (const std::string& length : {std::string("\xff\xff\xff\x7f"), std::string("\x00\x00\x00\x80", 4),
                                   std::string("\xff\xff\xff\xff")}) {
    // Bytes 2 to 5 get the largest positive, the most negative and minus one as little-endian body
    // lengths; each must throw before any allocation or read.
    bytes.replace(2, 4, length);
    testsupport::WriteFile(Qdb(), bytes);
    DocumentStore store(folder.slash());
    EXPECT_THROW(store.ReadDocumentAt(1), StoreError);
  }
}

TEST_F(DocumentStoreTest, MissingOrTruncatedFilesAreClearErrors) {
  // Opening throws when the document file does not exist yet.
  EXPECT_THROW(DocumentStore(folder.slash()), StoreError);
  Write({Doc(1, "Un"), Doc(2, "Deux")});
  std::filesystem::resize_file(Iqv(), 6);  // half of the second entry
  DocumentStore store(folder.slash());
  EXPECT_EQ(store.LoadDocumentByIdent(1).Ident, 1);
  // A lookup that lands in a partial index entry throws instead of reading a short position.
  EXPECT_THROW(store.LookupPosition(2), StoreError);
  std::filesystem::remove(Qdb());
  std::filesystem::create_directory(Qdb());
  EXPECT_THROW(DocumentStore(folder.slash()), StoreError);
}

TEST_F(DocumentStoreTest, WriterRefusesWhatTheFormatCannotHold) {
  // Add throws for a repeated ident, ident 0, a 256-byte title and a 300-byte source, after a
  // plain first document was accepted.
  DocumentWriter writer(folder.slash());
  writer.Add(Doc(4, "Quatre"));
  EXPECT_THROW(writer.Add(Doc(4, "Encore")), StoreError);
  EXPECT_THROW(writer.Add(Doc(0, "Zéro")), StoreError);
  EXPECT_THROW(writer.Add(Doc(5, std::string(256, 't'))), StoreError);
  StoredDocument source = Doc(6, "Source");
  source.Source = std::string(300, 's');
  EXPECT_THROW(writer.Add(source), StoreError);
}

}  // namespace
}  // namespace store
