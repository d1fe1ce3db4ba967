/*
 * Turns the sample's sound and video documents into media files named after each document's media
 * name. Each writer keeps only documents of its own type and takes the file stem from FileStem.
 * Sounds are rendered as samples, either spoken text or a nightingale's song, and written as wave
 * files. Videos hand the stem to the scene writer. A document with no media name, or a name that
 * matches nothing, stops the whole run with a SourceError.
 */
#include "datatool/documentmedia.h"

#include "common/cp1252.h"
#include "datatool/articlewords.h"
#include "datatool/seededrandom.h"
#include "datatool/soundscapes.h"
#include "datatool/speech.h"
#include "datatool/videoscenes.h"
#include "datatool/wavefile.h"
#include "store/documentrecord.h"

namespace datatool {
namespace {

std::string FileStem(const SourceDocument& source, const char* what) {
  if (source.document.MediaName.empty())
    throw SourceError(source.file.string() + ": " + what + " sans « Media »");
  // The media name is stored as cp1252; it is converted so the stem can serve both as a UTF-8 path
  // and as message text.
  return common::Cp1252ToUtf8(source.document.MediaName);
}

std::vector<std::int16_t> DocumentSound(const SourceDocument& source, const std::string& name) {
  // Names are matched by prefix, so "voix" followed by anything selects speech.
  if (name.starts_with("voix"))
    return SpeakFrench(common::Cp1252ToUtf8(VisibleText(source.document.Body)), source.file.string());
  if (name.starts_with("rossign")) {
    SoundMix mix(kBirdSongSeconds);
    // The song starts 0.3 s in and stops 0.3 s before the 18 s mix ends, leaving a short silence
    // at each edge.
    AddBirdSong(mix, 0.3, kBirdSongSeconds - 0.3, SeedOf(name));
    return mix.Samples();
  }
  throw SourceError(source.file.string() + ": aucun son pour « " + name + " »");
}

}  // namespace

void WriteDocumentSounds(const std::vector<SourceDocument>& documents, const std::filesystem::path& waveFolder) {
  for (const auto& source : documents) {
    if (source.document.DocType != store::kSound) continue;
    const std::string name = FileStem(source, "un son");
    WriteWaveFile(waveFolder / (name + ".wav"), DocumentSound(source, name));
  }
}

void WriteDocumentVideos(const std::vector<SourceDocument>& documents, const std::filesystem::path& aviFolder) {
  for (const auto& source : documents) {
    if (source.document.DocType != store::kVideo) continue;
    const std::string name = FileStem(source, "une vidéo");
    if (!VideoKindOf(name)) throw SourceError(source.file.string() + ": aucune scène pour la vidéo « " + name + " »");
    WriteVideo(name, aviFolder / (name + ".avi"));
  }
}

}  // namespace datatool
