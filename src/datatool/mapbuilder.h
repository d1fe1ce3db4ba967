#pragma once
// The sample's map documents (type 8). Their source body is readable: a line
// "layers | politique | physique | satellite" naming the pictures of the
// three layers (a "-" for a layer the map lacks), then one place a line as
// "x | y | style | link | label". A map of the atlas names its projection
// on a line "atlas | NAME" and may then give a place by its coordinates as
// "geo | longitude | latitude | style | link | label" (right ascension and
// declination in degrees for the sky): the builder projects it as the
// atlas's pictures are drawn, so that the symbol of a town or a mountain
// sits on the place and any other label begins just right of it. The builder writes the
// fixed-width map definition the viewer reads, and tells which atlas
// pictures to draw. A body "LNK:map@spot" is a map link and stays.
#include <set>
#include <vector>

#include "datatool/atlaspictures.h"
#include "datatool/sourcedocument.h"

namespace datatool {

// Returns the layer pictures of the atlas maps, with the towns they label.
// Throws SourceError for a malformed line, a number that does not fit its
// field, a style outside 1 to 13, a label longer than 30 characters, a link
// to a missing document, an unknown atlas, a place of an atlas map outside
// its pictures, coordinates on a map without an atlas, or a map link to no
// map or to a spot it lacks.
std::vector<AtlasPicture> CompileMaps(std::vector<SourceDocument>& documents, const std::set<std::int32_t>& idents);

}  // namespace datatool
