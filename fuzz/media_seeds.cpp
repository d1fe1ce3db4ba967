// Writes the media fuzzer's seeds: a short wave and two tiny videos, one
// with sound. Run from the fuzz folder: media_seeds corpus/media
#include <filesystem>
#include <fstream>

#include "media/testmedia.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "short.wav", std::ios::binary) << testmedia::WaveBytes(5, 8000);
  testmedia::WriteVideo((folder / "pictures.avi").string(), {.frames = 1, .width = 8, .height = 8, .rate = 15});
  testmedia::WriteVideo((folder / "withsound.avi").string(),
                        {.frames = 1, .width = 8, .height = 8, .rate = 60, .sound = true});
  return 0;
}
