#pragma once
// The places a right click can open the article menu for.
namespace views {

inline constexpr int kMenuWord = 1;           // a word of a text, to look up
inline constexpr int kMenuPlain = 2;          // anywhere else: the general commands only
inline constexpr int kMenuWeb = 3;            // a web link of a text
inline constexpr int kMenuContainerItem = 4;  // an item of a summary document's list

}  // namespace views
