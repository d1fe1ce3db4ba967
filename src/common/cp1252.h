#pragma once
// Document text stays in code page 1252 bytes inside the program; these convert
// at the edges (widgets, file names, the readable sources of the data tool).
#include <optional>
#include <string>
#include <string_view>

namespace common {

// Every byte has a Unicode meaning (the five unassigned codes map to C1 controls),
// so decoding never fails.
std::string Cp1252ToUtf8(std::string_view cp1252);

// Fails on malformed UTF-8 or on a character that code page 1252 cannot hold.
std::optional<std::string> Utf8ToCp1252(std::string_view utf8);
// Typed text, where a character outside the code page cannot match anything
// anyway: each one becomes "?".
std::string Utf8ToCp1252Lossy(std::string_view utf8);

// Appends one character of the Basic Multilingual Plane.
void AppendUtf8(std::string& out, char32_t cp);

// Code point of one cp1252 byte.
char32_t Cp1252ToUnicode(unsigned char byte);

}  // namespace common
