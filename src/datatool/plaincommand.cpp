/*
 * Loads a document by ident and, when it is an article, writes its copy text to `out`: the trimmed
 * title and body as hypertext builds them for copying, with LF line ends, converted from cp1252 to
 * UTF-8.
 */
#include "datatool/plaincommand.h"

#include "common/stringtable.h"
#include "datatool/streammessages.h"
#include "hypertext/plaintext.h"
#include "store/documentstore.h"

namespace datatool {

int RunPlainCommand(const std::string& dataFolder, std::int32_t ident, std::ostream& out, std::ostream& err) {
  const store::DocumentStore documents(dataFolder);
  const store::DocumentRecord record = documents.LoadDocumentByIdent(ident);
  if (record.DocType != store::kArticle) {
    err << "message 222: " << common::LoadResString(common::kStrCannotCopy) << '\n';
    return 1;
  }
  StreamMessages messages(err);
  out << common::Cp1252ToUtf8(
             hypertext::WithLineFeeds(hypertext::ArticleCopyText(store::TrimmedTitle(record), record.Body, messages)));
  return 0;
}

}  // namespace datatool
