#pragma once
// The pictures of hyperpages, drawn from their scripts: the page band with a
// button for every hot spot (a card back for memory cards), the same buttons
// lit in the hover band and pushed in the pressed band, card faces in the
// pressed and solved bands, and the sprite sheets where the objects lie. The
// words come from a page description, "pages/NAME.txt" of the sources:
//
//     titre: Bienvenue                 the page's heading
//     fond: ciel                       the scenery: ciel, mer, foret, nuit
//     3: Itinéraires                   the label of hot spot 3
//     objet 1: moulin                  the drawing of sprite object 1:
//                                      moulin, oiseau, soleil, bateau
#include <QImage>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "datatool/sourcedocument.h"
#include "hyperpage/pagescript.h"

namespace datatool {

struct PageDescription {
  std::string title;
  std::string scenery;
  std::map<int, std::string> labels;   // by hot-spot number, UTF-8
  std::map<int, std::string> sprites;  // by object index
};

// Parses a description; throws SourceError naming `file` for a line it does not know.
PageDescription ParsePageDescription(const std::string& text, const std::filesystem::path& file);

// The description SOURCES/pages/NAME.txt (NAME in UTF-8), or none when it is absent.
PageDescription ReadPageDescription(const std::filesystem::path& sources, const std::string& name);

// The whole picture: four bands of 386 rows, 611 pixels wide.
QImage DrawPagePicture(const hyperpage::PageScript& page, const PageDescription& description);

// Writes MEDIA/bmp/NAME.dbi for every picture that a page of type 7 or 10
// names with "bmp", from SOURCES/pages/NAME.txt when it exists, and the
// pictures of its "pip" and "ror" spots as document pictures.
void WritePagePictures(const std::vector<SourceDocument>& documents, const std::filesystem::path& sources,
                       const std::filesystem::path& mediaFolder);

}  // namespace datatool
