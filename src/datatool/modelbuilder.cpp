/*
 * Turns each 3D model document into a rendered video and a fixed-width hot-spot body. The media
 * name picks the model to render. Each "part | link | sound" line of the body is matched to a
 * rendered part to take that part's rectangle for every frame. The written body is read back by
 * CheckModelBody before the frames are encoded, and documents of other types are left untouched.
 */
#include "datatool/modelbuilder.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "common/numbers.h"
#include "datatool/effectsounds.h"
#include "datatool/modelrenderer.h"
#include "datatool/videoencoder.h"
#include "store/documentrecord.h"
#include "views/modelbody.h"

namespace datatool {
namespace {

constexpr int kModelFramesPerSecond = 12;

[[noreturn]] void Fail(const SourceDocument& source, const std::string& why) {
  throw SourceError(source.file.string() + ": " + why);
}

bool IsEffectSound(const std::string& name) {
  // A spot's sound must be one of the generated effect sounds, matched by exact name.
  return std::any_of(EffectSounds().begin(), EffectSounds().end(), [&](const EffectSound& e) { return e.name == name; });
}

const RenderedModel::Part& FindPart(const SourceDocument& source, const RenderedModel& model, const std::string& name) {
  const auto part = std::find_if(model.parts.begin(), model.parts.end(), [&](const auto& p) { return p.name == name; });
  // An unknown part name fails with the source file named instead of giving an empty spot.
  if (part == model.parts.end()) Fail(source, "la maquette n'a pas de partie « " + name + " »");
  return *part;
}

// "part | link | sound" lines into the ten spots, the rest left empty.
views::ModelSpots SpotsOf(const SourceDocument& source, const RenderedModel& model) {
  views::ModelSpots spots;
  std::istringstream lines(source.document.Body);
  std::size_t count = 0;
  for (std::string line; std::getline(lines, line);) {
    if (TrimBlanks(line).empty()) continue;
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '|');) fields.push_back(TrimBlanks(field));
    if (fields.size() != 3) Fail(source, "attendu : partie | lien | son");
    // The count is checked before indexing, so one line too many fails instead of writing past the
    // fixed array of spots.
    if (count == spots.size()) Fail(source, "plus de dix zones");
    views::ModelSpot& spot = spots[count++];
    // The spot takes the part's rectangle for every frame, so the hot spot follows the part as the
    // model turns.
    spot.frames = FindPart(source, model, fields[0]).spots;
    spot.link = static_cast<std::int32_t>(common::ReadNumber(fields[1]));
    spot.sound = fields[2];
    // An empty sound field is allowed and means no sound.
    if (!spot.sound.empty() && !IsEffectSound(spot.sound)) Fail(source, "le son « " + spot.sound + " » n'est pas généré");
  }
  return spots;
}

void WriteModelVideo(const RenderedModel& model, const std::filesystem::path& target) {
  VideoEncoder encoder(target, kModelPictureWidth, kModelPictureHeight, kModelFramesPerSecond);
  for (const QImage& frame : model.frames) encoder.AddFrame(frame);
  encoder.Finish();
}

}  // namespace

void CompileModels(std::vector<SourceDocument>& documents, const std::set<std::int32_t>& idents,
                   const std::filesystem::path& modelFolder) {
  std::filesystem::create_directories(modelFolder);
  for (SourceDocument& source : documents) {
    if (source.document.DocType != store::kModel3d) continue;
    const std::string& name = source.document.MediaName;
    const auto kind = ModelKindOf(name);
    if (!kind) Fail(source, "aucune maquette pour « " + name + " »");
    const RenderedModel model = RenderModel(*kind);
    try {
      // An out_of_range thrown while writing the fixed-width body is turned into a SourceError
      // that names the file.
      source.document.Body = views::WriteModelSpots(SpotsOf(source, model));
    } catch (const std::out_of_range& e) {
      Fail(source, e.what());
    }
    // The compiled body is checked before its video is written, so a bad body stops the build
    // before this model's video is encoded.
    CheckModelBody(source, idents);
    WriteModelVideo(model, modelFolder / (name + ".3dm"));
  }
}

void CheckModelBody(const SourceDocument& source, const std::set<std::int32_t>& idents) {
  const std::string& body = source.document.Body;
  // The length is checked first so that ReadModelSpots is never given a short body.
  if (body.size() < views::kModelBodyWidth) Fail(source, "zones de la maquette incomplètes");
  for (const views::ModelSpot& spot : views::ReadModelSpots(body)) {
    if (spot.link != 0 && !idents.count(spot.link)) Fail(source, "zone liée au document absent " + std::to_string(spot.link));
    for (const views::ModelRect& r : spot.frames)
      for (const auto& [x, y] : {std::pair{r.x1, r.y1}, std::pair{r.x2, r.y2}})
        if (x < 0 || y < 0 || x >= kModelPictureWidth || y >= kModelPictureHeight) Fail(source, "zone hors de la fenêtre");
  }
}

}  // namespace datatool
