/*
 * Makes test media with FFmpeg. WaveBytes wraps a sine tone in a wave image, and WriteVideo
 * encodes an AVI of MJPEG pictures with optional PCM sound. FrameNumber reads the frame number
 * back from a decoded picture. Each picture's luma plane is cut into kBits column bands, most
 * significant bit on the left, white for 1 and black for 0. FrameNumber samples the middle of each
 * band on the middle row. Each Encoder adds one stream to the shared container and must be opened
 * before the header is written.
 */
#include "media/testmedia.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include "media/wavefile.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

namespace testmedia {
namespace {

// Six bands hold 0 to 63, so the default 36 frames fit; frame 64 would draw as 0.
constexpr int kBits = 6;
constexpr int kSoundRate = 22050;

// `from` continues the phase, so per-frame blocks join into one unbroken tone.
std::vector<std::int16_t> Tone(std::size_t count, std::size_t from = 0) {
  std::vector<std::int16_t> samples(count);
  for (std::size_t i = 0; i < count; ++i)
    samples[i] = static_cast<std::int16_t>(3000 * std::sin(static_cast<double>(from + i) * 0.05));
  return samples;
}

void Check(int result, const char* what) {
  if (result < 0) throw std::runtime_error(what);
}

class Encoder {
 public:
  Encoder(AVFormatContext* format, const AVCodec* codec) : format_(format), context_(avcodec_alloc_context3(codec)) {
    stream_ = avformat_new_stream(format, nullptr);
  }
  ~Encoder() { avcodec_free_context(&context_); }
  AVCodecContext* context() { return context_; }

  void Open() {
    Check(avcodec_open2(context_, context_->codec, nullptr), "encoder");
    Check(avcodec_parameters_from_context(stream_->codecpar, context_), "parameters");
    // The muxer may change the stream's time base when it writes the header, which is why Encode
    // rescales every packet from the codec's base.
    stream_->time_base = context_->time_base;
  }
  // Null flushes.
  void Encode(AVFrame* frame) {
    // Every packet that is ready is written after each send; a null frame starts draining and the
    // loop collects what is left.
    Check(avcodec_send_frame(context_, frame), "encode");
    AVPacket* packet = av_packet_alloc();
    while (avcodec_receive_packet(context_, packet) >= 0) {
      av_packet_rescale_ts(packet, context_->time_base, stream_->time_base);
      packet->stream_index = stream_->index;
      Check(av_interleaved_write_frame(format_, packet), "write");
    }
    av_packet_free(&packet);
  }

 private:
  AVFormatContext* format_;
  AVCodecContext* context_;
  AVStream* stream_;
};

void DrawNumber(AVFrame* frame, int number) {
  av_frame_make_writable(frame);
  for (int y = 0; y < frame->height; ++y)
    for (int x = 0; x < frame->width; ++x) {
      // Band index across the width. At width 340, x = 0..56 gives bit 0, because 56 * 6 / 340 =
      // 0.
      const int bit = x * kBits / frame->width;
      frame->data[0][y * frame->linesize[0] + x] = (number >> (kBits - 1 - bit)) & 1 ? 255 : 0;
    }
  // The 4:2:0 chroma planes are half size, rounded up. A value of 128 means no colour, so the
  // decoded RGB is grey.
  for (int plane = 1; plane <= 2; ++plane)
    for (int y = 0; y < (frame->height + 1) / 2; ++y)
      for (int x = 0; x < (frame->width + 1) / 2; ++x) frame->data[plane][y * frame->linesize[plane] + x] = 128;
}

}  // namespace

std::string WaveBytes(int milliseconds, int rate) {
  // Sample count is rate * ms / 1000, e.g. 22050 * 500 / 1000 = 11025.
  const auto wave = media::MakeWave(Tone(static_cast<std::size_t>(rate) * milliseconds / 1000), rate);
  return std::string(wave.begin(), wave.end());
}

void WriteVideo(const std::string& path, const VideoSpec& spec) {
  AVFormatContext* format = nullptr;
  Check(avformat_alloc_output_context2(&format, nullptr, "avi", path.c_str()), "container");
  Encoder video(format, avcodec_find_encoder(AV_CODEC_ID_MJPEG));
  AVCodecContext* v = video.context();
  v->width = spec.width;
  v->height = spec.height;
  // A time base of 1/rate makes pts k mean frame k.
  v->time_base = {1, spec.rate};
  v->framerate = {spec.rate, 1};
  v->pix_fmt = AV_PIX_FMT_YUVJ420P;
  video.Open();
  std::unique_ptr<Encoder> sound;
  if (spec.sound) {
    sound = std::make_unique<Encoder>(format, avcodec_find_encoder(AV_CODEC_ID_PCM_S16LE));
    AVCodecContext* a = sound->context();
    a->sample_rate = kSoundRate;
    a->sample_fmt = AV_SAMPLE_FMT_S16;
    av_channel_layout_default(&a->ch_layout, 1);
    a->time_base = {1, kSoundRate};
    sound->Open();
  }
  Check(avio_open(&format->pb, path.c_str(), AVIO_FLAG_WRITE), "file");
  Check(avformat_write_header(format, nullptr), "header");
  AVFrame* picture = av_frame_alloc();
  picture->format = v->pix_fmt;
  picture->width = v->width;
  picture->height = v->height;
  av_frame_get_buffer(picture, 0);
  AVFrame* samples = av_frame_alloc();
  // 22050 / 15 = 1470 samples go with each picture.
  const int perFrame = kSoundRate / spec.rate;
  for (int k = 0; k < spec.frames; ++k) {
    DrawNumber(picture, k);
    picture->pts = k;
    video.Encode(picture);
    if (!sound) continue;
    samples->format = AV_SAMPLE_FMT_S16;
    samples->sample_rate = kSoundRate;
    av_channel_layout_default(&samples->ch_layout, 1);
    samples->nb_samples = perFrame;
    // av_frame_unref at the end of each pass releases the buffer and resets the fields, so format,
    // rate, layout and count are set again before reallocating.
    av_frame_get_buffer(samples, 0);
    const auto tone = Tone(static_cast<std::size_t>(perFrame), static_cast<std::size_t>(k) * perFrame);
    std::copy(tone.begin(), tone.end(), reinterpret_cast<std::int16_t*>(samples->data[0]));
    // The pts is in 1/22050 units: frame 2 starts at 2940.
    samples->pts = static_cast<std::int64_t>(k) * perFrame;
    sound->Encode(samples);
    av_frame_unref(samples);
  }
  video.Encode(nullptr);
  if (sound) sound->Encode(nullptr);
  av_write_trailer(format);
  av_frame_free(&picture);
  av_frame_free(&samples);
  sound.reset();
  avio_closep(&format->pb);
  avformat_free_context(format);
}

int FrameNumber(const platform::VideoFrame& picture) {
  if (picture.width <= 0 || picture.height <= 0) return -1;
  int number = 0;
  for (int bit = 0; bit < kBits; ++bit) {
    const int x = (2 * bit + 1) * picture.width / (2 * kBits);
    // Reads the band centre on the middle row; for width 340, bit 0 is at x = 340 / 12 = 28. Green
    // stands for brightness because the chroma is neutral, and the 128 threshold tolerates JPEG
    // loss.
    const std::uint32_t pixel = picture.pixels[static_cast<std::size_t>(picture.height / 2) * picture.width + x];
    const int green = static_cast<int>((pixel >> 8) & 0xff);
    number = number * 2 + (green > 128 ? 1 : 0);
  }
  return number;
}

}  // namespace testmedia
