// The sounds, videos and slide shows of the built sample: every document
// finds its media where the viewer looks, in the formats the player reads.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <QImage>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>

#include "common/cp1252.h"
#include "datatool/articlewords.h"
#include "datatool/documentmedia.h"
#include "datatool/samplebuilder.h"
#include "datatool/effectsounds.h"
#include "datatool/slidescript.h"
#include "datatool/videoscenes.h"
#include "datatool/wavefile.h"
#include "store/documentstore.h"
#include "support/tempfolder.h"

namespace datatool {
namespace {

namespace fs = std::filesystem;
const fs::path kSample = SAMPLE_OUT;
const fs::path kWave = kSample / "cd1/media/wave";

// Cuts the trailing spaces and NULs that pad a stored media name, then converts the cp1252 bytes
// to UTF-8. A name of padding only gives an empty stem.
std::string Stem(const std::string& mediaName) {
  const auto end = mediaName.find_last_not_of(std::string(" \0", 2));
  return common::Cp1252ToUtf8(mediaName.substr(0, end == std::string::npos ? 0 : end + 1));
}

// Walks back from ident 60019 to the start of the alphabetical chain, then forward to its -1 end,
// grouping every visited document by DocType.
std::map<int, std::vector<store::DocumentRecord>> DocumentsByType() {
  store::DocumentStore documents((kSample / "data").string() + "/");
  std::map<int, std::vector<store::DocumentRecord>> byType;
  auto record = documents.LoadDocumentByIdent(60019);
  while (record.PrevIdent != -1) record = documents.LoadDocumentByIdent(record.PrevIdent);
  for (;;) {
    byType[record.DocType].push_back(record);
    if (record.NextIdent == -1) return byType;
    record = documents.LoadDocumentByIdent(record.NextIdent);
  }
}

// Reads `width` little-endian bytes at `at`, highest byte first. For example, bytes 0x22 0x56 give
// 0x5622 = 22050.
std::uint32_t Le(const std::string& bytes, std::size_t at, int width) {
  std::uint32_t value = 0;
  for (int k = width - 1; k >= 0; --k) value = (value << 8) | static_cast<unsigned char>(bytes[at + k]);
  return value;
}

struct Wave {
  double seconds = 0;
  int peak = 0;
};

// Reads the canonical header field by field, independently of the writer.
Wave ReadWave(const fs::path& file) {
  const std::string bytes = testsupport::ReadFile(file);
  EXPECT_GE(bytes.size(), 44u) << file;
  // A file shorter than the 44-byte header yields zero length and zero peak, so the caller's
  // checks fail without reading past the end.
  if (bytes.size() < 44) return {};
  EXPECT_EQ(bytes.substr(0, 4), "RIFF") << file;
  // The RIFF size counts everything after its first 8 bytes, and the data size at 40 counts
  // everything after the 44-byte header.
  EXPECT_EQ(Le(bytes, 4, 4), bytes.size() - 8) << file;
  EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ") << file;
  EXPECT_EQ(Le(bytes, 20, 2), 1u) << file << ": PCM";
  EXPECT_EQ(Le(bytes, 22, 2), 1u) << file << ": mono";
  EXPECT_EQ(Le(bytes, 24, 4), 22050u) << file;
  EXPECT_EQ(Le(bytes, 34, 2), 16u) << file;
  EXPECT_EQ(bytes.substr(36, 4), "data") << file;
  EXPECT_EQ(Le(bytes, 40, 4), bytes.size() - 44) << file;
  // Two bytes per mono 16-bit sample, so 44100 data bytes make 1 second.
  Wave wave{static_cast<double>(bytes.size() - 44) / 2 / 22050, 0};
  for (std::size_t at = 44; at + 1 < bytes.size(); at += 2)
    wave.peak = std::max(wave.peak, std::abs(static_cast<int>(static_cast<std::int16_t>(Le(bytes, at, 2)))));
  return wave;
}

TEST(SampleSounds, EverySoundDocumentHasItsWaveAsLongAsItsText) {
  const auto sounds = DocumentsByType()[store::kSound];
  int spoken = 0;
  for (const auto& d : sounds) {
    const std::string stem = Stem(d.MediaName);
    const Wave wave = ReadWave(kWave / (stem + ".wav"));
    // A peak above 3000 rules out a silent or near-silent file.
    EXPECT_GT(wave.peak, 3000) << stem << " is silent";
    if (stem.starts_with("voix")) {
      ++spoken;
      // French read aloud runs at some 12 to 20 characters a second.
      const double characters = static_cast<double>(VisibleText(d.Body).size());
      // The bounds are looser than the stated rate: 200 visible characters allow anything from 8
      // to 25 seconds.
      EXPECT_GT(wave.seconds, characters / 25) << stem;
      EXPECT_LT(wave.seconds, characters / 8) << stem;
    } else {
      // Sounds not named "voix…" must last exactly the bird song length.
      EXPECT_DOUBLE_EQ(wave.seconds, kBirdSongSeconds) << stem;
    }
  }
  EXPECT_GE(spoken, 4);
  EXPECT_GE(sounds.size(), 5u);
}

TEST(SampleSounds, TheSoundsTheViewerPlaysByNameExistWithTheirLengths) {
  std::vector<std::string> wanted = {"velinfo", "fxclick", "fxharp", "fxpoof",  "quizth",
                                     "quizyes", "quizno",  "quizwn", "quizfx1", "quizfx5"};
  // Adds tml_00 to tml_09, then tml_10 to tml_14.
  for (int page = 0; page < 15; ++page) wanted.push_back((page < 10 ? "tml_0" : "tml_") + std::to_string(page));
  std::map<std::string, double> lengths;
  // Every listed effect sound is checked on disc below, not only the wanted names.
  for (const auto& sound : EffectSounds()) lengths[sound.name] = sound.seconds;
  for (const auto& name : wanted) EXPECT_TRUE(lengths.count(name)) << name;
  for (const auto& [name, seconds] : lengths) {
    const Wave wave = ReadWave(kWave / (name + ".wav"));
    // The tolerance is one sample at 22050 Hz.
    EXPECT_NEAR(wave.seconds, seconds, 1.0 / 22050) << name;
    EXPECT_GT(wave.peak, 3000) << name << " is silent";
  }
  EXPECT_GE(lengths["velinfo"], 10);
  EXPECT_LE(lengths["velinfo"], 20);
}

struct Decoded {
  // `frames` counts decoded pictures, while `keyFrames` counts video packets flagged as key
  // frames.
  int frames = 0, keyFrames = 0;
  int width = 0, height = 0;
  double audioSeconds = 0;
  std::vector<std::uint8_t> first, last;  // luma planes
};

// Decodes every video frame of `file`; fails the test on a stream it lacks.
Decoded DecodeVideo(const fs::path& file) {
  Decoded out;
  AVFormatContext* format = nullptr;
  if (avformat_open_input(&format, file.c_str(), nullptr, nullptr) < 0) {
    ADD_FAILURE() << file << " does not open";
    return out;
  }
  // Both a video and an audio stream must exist; only then are codecs checked and the video
  // decoded.
  avformat_find_stream_info(format, nullptr);
  const int video = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  const int audio = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
  EXPECT_GE(video, 0) << file;
  EXPECT_GE(audio, 0) << file;
  if (video >= 0 && audio >= 0) {
    const AVCodecParameters* v = format->streams[video]->codecpar;
    const AVCodecParameters* a = format->streams[audio]->codecpar;
    EXPECT_EQ(v->codec_id, AV_CODEC_ID_MJPEG) << file;
    EXPECT_EQ(a->codec_id, AV_CODEC_ID_PCM_S16LE) << file;
    EXPECT_EQ(a->sample_rate, 22050) << file;
    EXPECT_EQ(a->ch_layout.nb_channels, 1) << file;
    const AVCodec* codec = avcodec_find_decoder(v->codec_id);
    AVCodecContext* decoder = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(decoder, v);
    avcodec_open2(decoder, codec, nullptr);
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    std::int64_t audioBytes = 0;
    while (av_read_frame(format, packet) >= 0) {
      // Audio length comes from the raw PCM byte count, two bytes per sample at 22050 Hz.
      if (packet->stream_index == audio) audioBytes += packet->size;
      if (packet->stream_index == video) {
        out.keyFrames += (packet->flags & AV_PKT_FLAG_KEY) ? 1 : 0;
        EXPECT_GE(avcodec_send_packet(decoder, packet), 0) << file;
        // One packet may give zero or more frames, so frames are drained until the decoder has
        // none left.
        while (avcodec_receive_frame(decoder, frame) >= 0) {
          out.width = frame->width;
          out.height = frame->height;
          std::vector<std::uint8_t> luma;
          // Rows are copied one by one because linesize can be wider than the picture, which would
          // leave padding in the plane.
          for (int y = 0; y < frame->height; ++y)
            luma.insert(luma.end(), frame->data[0] + y * frame->linesize[0],
                        frame->data[0] + y * frame->linesize[0] + frame->width);
          (out.frames++ == 0 ? out.first : out.last) = std::move(luma);
        }
      }
      // The packet is released each round so av_read_frame can refill it.
      av_packet_unref(packet);
    }
    out.audioSeconds = static_cast<double>(audioBytes) / 2 / 22050;
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&decoder);
  }
  // The input is closed on every path after a successful open, including when a stream is missing.
  avformat_close_input(&format);
  return out;
}

TEST(SampleVideos, EveryVideoDocumentPlaysWithPicturesAndSound) {
  const auto videos = DocumentsByType()[store::kVideo];
  for (const auto& d : videos) {
    const std::string stem = Stem(d.MediaName);
    const VideoKind* kind = VideoKindOf(stem);
    ASSERT_NE(kind, nullptr) << stem;
    const Decoded video = DecodeVideo(kSample / "cd2/media/avi" / (stem + ".avi"));
    EXPECT_EQ(video.frames, kind->frames) << stem;
    // Every frame must be a key frame.
    EXPECT_EQ(video.keyFrames, kind->frames) << stem << ": the player seeks to any frame";
    EXPECT_EQ(video.width, 320) << stem;
    EXPECT_EQ(video.height, 240) << stem;
    // At 15 frames a second, the sound must match the frame count to within one frame.
    EXPECT_NEAR(video.audioSeconds, kind->frames / 15.0, 1.0 / 15) << stem;
    EXPECT_EQ(video.first.size(), 320u * 240u) << stem;
    // Identical first and last luma planes would mean a still picture.
    EXPECT_NE(video.first, video.last) << stem << " does not move";
    EXPECT_GE(kind->frames / 15.0, 3) << stem;
    EXPECT_LE(kind->frames / 15.0, 20) << stem;
  }
  EXPECT_GE(videos.size(), 5u);
}

// Each bmp argument must name a readable .dbi picture of at most 8 bytes, each snd a built wave,
// and each lnk a loadable ident. Across all shows, a comma in a caption, a decimal wait and a
// script ending in lnk must each occur at least once.
TEST(SampleSlideShows, ScriptsNameDrawnPicturesGeneratedSoundsAndRealDocuments) {
  store::DocumentStore documents((kSample / "data").string() + "/");
  const auto shows = DocumentsByType()[store::kSlideShow];
  bool comma = false, fraction = false, endsWithLink = false;
  for (const auto& d : shows) {
    const auto script = ReadSlideScript(d.Body);
    int pictures = 0;
    for (const auto& [word, argument] : script) {
      const std::string name = common::Cp1252ToUtf8(argument);
      if (word == "bmp") {
        ++pictures;
        EXPECT_LE(argument.size(), 8u) << name;
        EXPECT_FALSE(QImage(QString::fromStdString((kSample / "cd1/media/bmp" / (name + ".dbi")).string())).isNull())
            << name;
      }
      if (word == "snd") {
        EXPECT_TRUE(fs::exists(kWave / (name + ".wav"))) << name;
      }
      if (word == "lnk") {
        EXPECT_NO_THROW(documents.LoadDocumentByIdent(std::stoi(argument))) << argument;
      }
      comma |= word == "cap" && argument.find(',') != std::string::npos;
      fraction |= word == "wait" && argument.find('.') != std::string::npos;
    }
    EXPECT_GE(pictures, 4) << d.Ident;
    EXPECT_LE(pictures, 8) << d.Ident;
    endsWithLink |= !script.empty() && script.back().word == "lnk";
  }
  EXPECT_GE(shows.size(), 3u);
  EXPECT_TRUE(comma);
  EXPECT_TRUE(fraction);
  EXPECT_TRUE(endsWithLink);
}

TEST(SlideScript, ReadsCommandsAsTheViewerDoes) {
  struct Case {
    const char* script;
    std::vector<std::pair<std::string, std::string>> commands;
  };
  // Keywords are trimmed and lowercased, and arguments trimmed. A lone LF joins lines without a
  // break. A word with no colon gets an empty argument.
  const std::vector<Case> cases = {
      {"bmp:a\r\ncap:Un, deux\r\nwait:2.5", {{"bmp", "a"}, {"cap", "Un, deux"}, {"wait", "2.5"}}},
      {" BMP : Chat \r\n SND:mer", {{"bmp", "Chat"}, {"snd", "mer"}}},
      {"titre:bmp:x:autre", {{"bmp", "x"}}},
      {"cap:en\ndeux lignes\r\nlnk:4005", {{"cap", "endeux lignes"}, {"lnk", "4005"}}},
      {"wait", {{"wait", ""}}},
      {"", {}},
  };
  for (const auto& c : cases) {
    std::vector<std::pair<std::string, std::string>> read;
    for (const auto& [word, argument] : ReadSlideScript(c.script)) read.emplace_back(word, argument);
    EXPECT_EQ(read, c.commands) << c.script;
  }
}

TEST(WaveFile, DecodesWhatItEncodesAndRefusesDamagedFiles) {
  const std::vector<std::int16_t> samples = {0, 1, -1, 32767, -32768, 1234};
  const std::string wave = EncodeWave(samples);
  // The round trip keeps the int16 extremes.
  EXPECT_EQ(DecodeWave(wave, "w"), samples);
  // A chunk of odd size before the data is skipped with its pad byte.
  std::string withList = wave.substr(0, 36) + std::string("LIST\3\0\0\0abc\0", 12) + wave.substr(36);
  EXPECT_EQ(DecodeWave(withList, "w"), samples);
  std::string stereo = wave;
  // Offset 22 holds the channel count, so this makes the header stereo.
  stereo[22] = 2;
  // The damaged files are, in order: three bytes cut from the data, stereo, a RIFX marker, and a
  // header cut before the data chunk.
  for (const std::string& bad : {wave.substr(0, wave.size() - 3), stereo, std::string("RIFX") + wave.substr(4),
                                 wave.substr(0, 36)})
    EXPECT_THROW(DecodeWave(bad, "w"), SourceError);
}

TEST(BuildEncyclopedia, RefusesSlideShowsThatNameWhatTheBuildDoesNotMake) {
  // Each script names something the build does not provide: the sound tonnerre, document 999, or a
  // wait written with a decimal comma.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"bmp:chatx\nsnd:tonnerre", "snd:tonnerre"},
      {"bmp:chatx\nlnk:999", "lnk:999"},
      {"wait:2,5", "wait:2,5"},
  };
  for (const auto& [script, named] : cases) {
    testsupport::TempFolder src("src"), out("out");
    testsupport::WriteFile(src.path() / "documents/s.txt",
                           "Ident: 1\nTitle: S\nType: 9\nDomain: 0\n\n" + script + "\n");
    try {
      BuildEncyclopedia(src.path(), out.path());
      ADD_FAILURE() << script << " accepted";
    } catch (const SourceError& e) {
      // The message names the file, then the quoted offending command.
      EXPECT_NE(std::string(e.what()).find("s.txt: « " + named), std::string::npos) << e.what();
    }
  }
}

// The whole sample built again gives the same bytes in every file. The update
// server's folder beside it comes from another command, the disc's programs
// from the compiler.
TEST(SampleBuild, IsDeterministic) {
  testsupport::TempFolder again("again");
  BuildEncyclopedia(SAMPLE_SOURCES, again.path());
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(kSample)) {
    const fs::path relative = fs::relative(entry.path(), kSample);
    if (!entry.is_regular_file() || *relative.begin() == "updates" || relative.parent_path() == "cd1/media/inter")
      continue;
    files.push_back(relative.string());
    EXPECT_TRUE(testsupport::ReadFile(entry.path()) == testsupport::ReadFile(again.path() / relative)) << relative;
  }
  std::size_t rebuilt = 0;
  for (const auto& entry : fs::recursive_directory_iterator(again.path())) rebuilt += entry.is_regular_file();
  // Equal counts show the rebuild made no file beyond those compared.
  EXPECT_EQ(rebuilt, files.size());
  EXPECT_GT(files.size(), 100u);
}

}  // namespace
}  // namespace datatool
