/*
 * Serializes documents into the record format DocumentStore reads and streams them into a new
 * document file, keeping the position of each ident in memory. Add checks, encodes and appends one
 * record. Finish turns the collected positions into the ident index, one 4-byte long per ident,
 * and commits both files, documents first.
 */
#include "store/documentwriter.h"

#include <limits>

#include "store/documentstore.h"
#include "store/littleendian.h"
#include "store/storeerror.h"

namespace store {
namespace {

void PutShortText(std::string& out, const std::string& text, const char* field) {
  if (text.size() > 255)
    throw StoreError(std::string("le champ ") + field + " dépasse 255 octets : " + text.substr(0, 40));
  out += static_cast<char>(text.size());
  out += text;
}

}  // namespace

std::string EncodeRecord(const StoredDocument& d) {
  if (d.Body.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
    throw StoreError("texte trop long pour le document " + std::to_string(d.Ident));
  std::string out;
  // The 26 fixed bytes are three length bytes, the body-length long, the ident long, three single
  // bytes and three more longs.
  out.reserve(26 + d.Title.size() + d.Body.size() + d.MediaName.size() + d.Source.size());
  PutShortText(out, d.Title, "Title");
  PutLong(out, static_cast<std::int32_t>(d.Body.size()));
  out += d.Body;
  PutShortText(out, d.MediaName, "MediaName");
  PutShortText(out, d.Source, "Source");
  PutLong(out, d.Ident);
  out += static_cast<char>(d.DocType);
  out += static_cast<char>(d.Domain);
  out += static_cast<char>(d.SubDomain);
  PutLong(out, d.BackgroundIdent);
  PutLong(out, d.PrevIdent);
  PutLong(out, d.NextIdent);
  return out;
}

DocumentWriter::DocumentWriter(const std::string& dataFolder)
    : folder_(dataFolder), documents_(dataFolder + kDocumentFile) {}

std::int32_t DocumentWriter::Add(const StoredDocument& document) {
  if (document.Ident < 1) throw StoreError("numéro de document invalide : " + std::to_string(document.Ident));
  const auto slot = static_cast<std::size_t>(document.Ident) - 1;
  if (slot < positions_.size() && positions_[slot] != 0)
    throw StoreError("numéro de document en double : " + std::to_string(document.Ident));
  const std::string bytes = EncodeRecord(document);
  // The record's last byte sits at position size_ + bytes.size() and must stay addressable by a
  // 32-bit position. With size_ 0 and a 60-byte record that is 60, and the next record starts at
  // 61.
  if (size_ + 1 + static_cast<std::int64_t>(bytes.size()) > std::numeric_limits<std::int32_t>::max())
    throw StoreError("le fichier des documents dépasse 2 Gio");
  const auto position = static_cast<std::int32_t>(size_ + 1);
  documents_.Write(bytes);
  size_ += static_cast<std::int64_t>(bytes.size());
  // Idents skipped so far get slot 0, which readers take as no document.
  if (slot >= positions_.size()) positions_.resize(slot + 1, 0);
  positions_[slot] = position;
  return position;
}

void DocumentWriter::Finish() {
  std::string index;
  index.reserve(positions_.size() * 4);
  for (const std::int32_t p : positions_) PutLong(index, p);
  documents_.Commit();
  common::WriteFileAtomically(folder_ + kIdentIndexFile, index);
}

}  // namespace store
