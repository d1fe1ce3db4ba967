#pragma once
// Drawings for the pictures of slide shows, in the manner of the document
// pictures: each is seeded by its name, so that the pictures of one show
// differ from one another and stay the same from build to build.
#include <QPainter>
#include <cstdint>

namespace datatool {

// A castle with towers and a keep beside a river that mirrors it.
void DrawCastle(QPainter& p, QSize size, std::uint32_t& seed);
// A coast with cliffs, a lighthouse and sailing boats.
void DrawCoast(QPainter& p, QSize size, std::uint32_t& seed);
// Woodland in each of the four seasons.
void DrawSpringWood(QPainter& p, QSize size, std::uint32_t& seed);
void DrawSummerWood(QPainter& p, QSize size, std::uint32_t& seed);
void DrawAutumnWood(QPainter& p, QSize size, std::uint32_t& seed);
void DrawWinterWood(QPainter& p, QSize size, std::uint32_t& seed);

}  // namespace datatool
