#pragma once
// The pictures of the sample's image and diagram documents, drawn at build
// time. The start of a document's media name picks the drawing: "carte" a
// map, "pano" a mountain panorama, "portr" a portrait, "schem" a machine
// diagram, "graph" a chart, "orbit" a planetary system, and for slide shows
// "chat" a castle, "cote" a coast, "boisp", "boise", "boisa", "boish" woodland in
// spring, summer, autumn and winter; the whole name seeds
// the details, so the same name always gives the same bytes.
#include <QImage>
#include <filesystem>
#include <string>
#include <vector>

#include "datatool/sourcedocument.h"

namespace datatool {

// Writes `picture` as MEDIA/bmp/NAME.dbi in `format` and its thumbnail as
// MEDIA/smallbmp/NAME.dbi.
void SavePicture(const QImage& picture, const std::string& name, const char* format,
                 const std::filesystem::path& mediaFolder);

// Writes MEDIA/bmp/NAME.dbi and its thumbnail MEDIA/smallbmp/NAME.dbi for one
// picture name (cp1252); `source` names the file that asked for it in errors.
void WritePicture(const std::string& name, const std::filesystem::path& source,
                  const std::filesystem::path& mediaFolder);

// Writes MEDIA/bmp/NAME.dbi and its thumbnail MEDIA/smallbmp/NAME.dbi for
// every document of type 2 or 6. Throws SourceError for a media name that no
// drawing claims, or one that is missing.
void WriteDocumentPictures(const std::vector<SourceDocument>& documents, const std::filesystem::path& mediaFolder);

// The same for every picture that the "bmp" commands of slide-show scripts
// name; throws SourceError for a name that no drawing claims.
void WriteSlidePictures(const std::vector<SourceDocument>& documents, const std::filesystem::path& mediaFolder);

}  // namespace datatool
