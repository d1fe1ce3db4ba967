#pragma once
// The companion's own texts, loaded by number (UTF-8). Numbers from 9000 on
// are this edition's own messages for what the original texts do not cover.
#include <string_view>

namespace companion {

inline constexpr int kStrMonthBefore = 649;  // 650..661: the months, lower case
inline constexpr int kStrOpener = 700;       // 700..704
inline constexpr int kStrConnector = 710;    // 710..714
inline constexpr int kStrEnding = 720;       // 720..724
inline constexpr int kStrDateLine = 730;
inline constexpr int kWordings = 5;          // one k picks the opener, connector and ending
inline constexpr int kStrNoEvent = 9100;     // 9100, the day text and month, 9101
inline constexpr int kStrNoEventEnd = 9101;
inline constexpr int kStrNoInstallPath = 9102;
inline constexpr int kStrFileUnreadable = 9103;  // 9103, the path, 9104
inline constexpr int kStrFileUnreadableEnd = 9104;

// An unknown number gives the empty text.
std::string_view LoadTdhString(int number);

}  // namespace companion
