#pragma once
// Reading the parts of a tag's content (the characters between "<" and ">").
// A tag is known by its first three characters; an argument starts at the
// fifth, after a separator that is never examined.
#include <cstdint>
#include <string>
#include <string_view>

#include "hypertext/messagesink.h"

namespace hypertext {

inline constexpr std::string_view kFaultyLabel = "##FEHLER##";

std::string_view TagHead(std::string_view content);
std::string_view TagArgument(std::string_view content);
// The numeric prefix of the argument, held to 32 bits.
std::int32_t TagNumber(std::string_view content);

// The document type a link head points to, compared case-sensitively: 2 to 13,
// or 0 for "ART" and every other head.
std::uint8_t LinkKind(std::string_view content);
// Whether the head lays out a label as a link in running text.
bool IsLinkHead(std::string_view head);

// The text after the first "@"; "##FEHLER##" when there is none (the target
// reports that) or when it is empty (reported here).
std::string LinkLabel(std::string_view content, MessageSink& messages);
// The number between the fifth character and the first "@"; 0, reported, when
// there is no "@".
std::int32_t LinkTarget(std::string_view content, MessageSink& messages);

}  // namespace hypertext
