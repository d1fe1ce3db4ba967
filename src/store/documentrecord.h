#pragma once
// One encyclopedia document as the program holds it. Texts are code page 1252.
#include <cstdint>
#include <string>

namespace store {

enum DocTypeCode : std::uint8_t {
  kNoDocument = 0,
  kArticle = 1,
  kImage = 2,
  kSound = 3,
  kVideo = 4,
  kTimeline = 5,
  kDiagram = 6,
  kItinerary = 7,
  kMap = 8,
  kSlideShow = 9,
  kActivity = 10,
  kBackgroundArticle = 11,
  kModel3d = 12,
  kContainer = 13,
};

inline constexpr std::size_t kTitleWidth = 30;
inline constexpr std::size_t kMediaNameWidth = 8;

struct DocumentRecord {
  std::string Title = std::string(kTitleWidth, '\0');         // exactly 30 bytes once read
  std::string Body;
  std::string MediaName = std::string(kMediaNameWidth, '\0');  // stays NUL when none is stored
  std::string Source;
  std::int32_t Ident = 0;
  std::uint8_t DocType = kNoDocument;
  std::int32_t BackgroundIdent = 0;
  std::int32_t NextIdent = 0;
  std::int32_t PrevIdent = 0;
  std::uint8_t Domain = 0;
  std::uint8_t SubDomain = 0;
  std::int32_t Position = 0;
};

// Left-aligns `text` into a field of `width` bytes: cut, or padded with blanks.
std::string FixedWidth(std::string_view text, std::size_t width);

// The title without the blank padding.
std::string TrimmedTitle(const DocumentRecord& record);

}  // namespace store
