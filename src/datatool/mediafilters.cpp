/*
 * Holds the fixed table of the media filters: each has a name, an outline icon and a mask of
 * document types. A filter matches a document type by testing bit docType of its mask, so a
 * filter's number is its place in the table.
 */
#include "datatool/mediafilters.h"

#include <initializer_list>

#include "store/documentrecord.h"

namespace datatool {
namespace {

// Each listed type sets its bit; for example {1, 2} gives 0b110, which is 6. Types must stay below
// 32 for the shift to hold.
constexpr std::uint32_t Types(std::initializer_list<int> types) {
  std::uint32_t mask = 0;
  for (const int t : types) mask |= 1u << t;
  return mask;
}

using namespace store;

// Icons 1..13 of the outline image list show the document types; 14 stands for
// "everything" and 15 for mixed media.
constexpr std::array<MediaFilter, kMediaFilterCount> kFilters = {{
    // Type 0 means "no document" and is never listed.
    {"Tous les médias", 14,
     Types({kArticle, kImage, kSound, kVideo, kTimeline, kDiagram, kItinerary, kMap, kSlideShow,
            kActivity, kBackgroundArticle, kModel3d, kContainer})},
    {"Articles", 1, Types({kArticle, kBackgroundArticle})},
    {"Images", 2, Types({kImage})},
    {"Diagrammes", 6, Types({kDiagram})},
    {"Sons", 3, Types({kSound})},
    {"Vidéos", 4, Types({kVideo})},
    {"Chronologies", 5, Types({kTimeline})},
    {"Itinéraires thématiques", 7, Types({kItinerary})},
    {"Cartes interactives", 8, Types({kMap})},
    {"Diaporamas", 9, Types({kSlideShow})},
    {"Activités", 10, Types({kActivity})},
    {"Maquettes 3D", 12, Types({kModel3d})},
    {"Articles récapitulatifs", 13, Types({kContainer})},
    {"Toutes les illustrations", 2, Types({kImage, kDiagram})},
    {"Multimédia", 15, Types({kSound, kVideo, kSlideShow, kModel3d})},
}};

}  // namespace

const std::array<MediaFilter, kMediaFilterCount>& MediaFilters() { return kFilters; }

bool MediaFilterMatches(int filter, int docType) {
  // The bounds are checked before indexing and shifting, so a negative or unknown filter or type
  // simply gives false.
  if (filter < 0 || filter >= kMediaFilterCount || docType < 0 || docType > kContainer) return false;
  // For example, filter 2 ("Images") has only bit kImage set, so only kImage documents pass it.
  return (kFilters[static_cast<std::size_t>(filter)].Types >> docType & 1u) != 0;
}

}  // namespace datatool
