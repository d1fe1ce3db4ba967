#pragma once
// The sample's map documents (type 8). Their source body is readable: a line
// "layers | politique | physique | satellite" naming the pictures of the
// three layers (a "-" for a layer the map lacks), then one place a line as
// "x | y | style | link | label". The builder writes the fixed-width map
// definition the viewer reads. A body "LNK:map@spot" is a map link and stays.
#include <set>
#include <vector>

#include "datatool/sourcedocument.h"

namespace datatool {

// Throws SourceError for a malformed line, a number that does not fit its
// field, a style outside 1 to 13, a label longer than 30 characters, a link
// to a missing document, or a map link to no map or to a spot it lacks.
void CompileMaps(std::vector<SourceDocument>& documents, const std::set<std::int32_t>& idents);

}  // namespace datatool
