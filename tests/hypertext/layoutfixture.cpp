/*
 * Gives the fake picture service its behaviour, recording each load as "doc ident -> key" or "bmp
 * name -> key". Lets the fixture lay out a text and write the engine's segment table as one short
 * string for comparison.
 */
#include "hypertext/layoutfixture.h"

namespace hypertext {

platform::TwipSize FakePictures::LoadDocumentPicture(std::int32_t ident, const std::string& key) {
  loads.push_back("doc " + std::to_string(ident) + " -> " + key);
  const auto it = documents.find(ident);
  // Idents with no entry in documents answer 150 x 150 twips.
  return it == documents.end() ? platform::TwipSize{150, 150} : it->second;
}

platform::TwipSize FakePictures::LoadSmallBitmap(const std::string& name, const std::string& key) {
  loads.push_back("bmp " + name + " -> " + key);
  return {450, 300};
}

std::vector<Segment> LayoutFixture::Layout(std::string text) {
  engine.SetText(std::move(text));
  engine.Preformat();
  return {engine.Segments().begin(), engine.Segments().end()};
}

std::string LayoutFixture::Describe() const {
  std::string out;
  for (const Segment& s : engine.Segments()) {
    if (!out.empty()) out += '|';
    out += s.text + "/" + std::to_string(s.style);
    if (s.target != 0) out += ">" + std::to_string(s.target);
    if (s.kind != 0) out += "#" + std::to_string(s.kind);
  }
  return out;
}

}  // namespace hypertext
