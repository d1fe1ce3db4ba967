/*
 * Prints one document record as readable UTF-8 text, converting its code page 1252 fields and body
 * and turning paragraph breaks into terminal lines.
 */
#include "datatool/showcommand.h"

#include "common/cp1252.h"

namespace datatool {
namespace {

// Drops NUL bytes anywhere in the field, then its trailing spaces; a field of only spaces or NULs
// prints empty.
std::string Printable(std::string_view cp1252) {
  std::string text;
  for (const char c : cp1252)
    if (c != '\0') text += c;
  const auto end = text.find_last_not_of(' ');
  return common::Cp1252ToUtf8(end == std::string::npos ? std::string() : text.substr(0, end + 1));
}

// Paragraph breaks as terminal line ends.
std::string BodyLines(const std::string& body) {
  std::string text;
  text.reserve(body.size());
  for (std::size_t i = 0; i < body.size(); ++i) {
    // A CR, alone or followed by an LF, becomes one LF; a lone LF passes through unchanged.
    if (body[i] == '\r') {
      text += '\n';
      if (i + 1 < body.size() && body[i + 1] == '\n') ++i;
    } else {
      text += body[i];
    }
  }
  return common::Cp1252ToUtf8(text);
}

}  // namespace

void PrintRecord(const store::DocumentRecord& r, std::ostream& out) {
  // The int() casts make the small numeric fields print as numbers even when their type is a
  // character type.
  out << "Title: " << Printable(r.Title) << '\n'
      << "Ident: " << r.Ident << '\n'
      << "DocType: " << int(r.DocType) << '\n'
      << "Domain: " << int(r.Domain) << '\n'
      << "SubDomain: " << int(r.SubDomain) << '\n'
      << "BackgroundIdent: " << r.BackgroundIdent << '\n'
      << "PrevIdent: " << r.PrevIdent << '\n'
      << "NextIdent: " << r.NextIdent << '\n'
      << "Position: " << r.Position << '\n'
      << "MediaName: " << Printable(r.MediaName) << '\n'
      << "Source: " << Printable(r.Source) << '\n'
      << "Body:\n" << BodyLines(r.Body) << '\n';
}

}  // namespace datatool
