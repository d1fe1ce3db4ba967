// A frame-exact seek and the decode of that frame in a 36-frame 340 x 252
// model video, as turning a 3D model asks for it: through the media backend's
// device (seek request, decoding thread, picture handed back) and through its
// decoding path alone, next to the bare FFmpeg loop that opens once, seeks
// and decodes to the frame, with and without the conversion to 0xffRRGGBB.
#include <benchmark/benchmark.h>

#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "media/testmedia.h"
#include "platform/media/ffmpegbackend.h"
#include "platform/media/mediasource.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace {

constexpr int kFrames = 36;
constexpr int kRate = 15;

const std::string& ModelVideo() {
  static const std::string path = [] {
    const auto file = std::filesystem::temp_directory_path() / "savoria_mediaseek_bench.3dm";
    testmedia::WriteVideo(file.string(), {.frames = kFrames, .width = 340, .height = 252, .rate = kRate});
    return file.string();
  }();
  return path;
}

// Turning the model visits frames out of order.
int NextFrame(int& step) {
  step = (step + 7) % kFrames;
  return step;
}

class BareLoop {
 public:
  explicit BareLoop(const std::string& path) {
    avformat_open_input(&format_, path.c_str(), nullptr, nullptr);
    avformat_find_stream_info(format_, nullptr);
    stream_ = av_find_best_stream(format_, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    const AVCodecParameters* parameters = format_->streams[stream_]->codecpar;
    const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
    decoder_ = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(decoder_, parameters);
    decoder_->thread_count = 1;
    avcodec_open2(decoder_, codec, nullptr);
    pixels_.resize(static_cast<std::size_t>(parameters->width) * parameters->height);
  }
  ~BareLoop() {
    sws_freeContext(scaler_);
    av_frame_free(&frame_);
    av_packet_free(&packet_);
    avcodec_free_context(&decoder_);
    avformat_close_input(&format_);
  }

  // Leaves frame `frame` decoded in frame_.
  void SeekTo(int frame) {
    av_seek_frame(format_, stream_, frame, AVSEEK_FLAG_BACKWARD);
    avcodec_flush_buffers(decoder_);
    while (av_read_frame(format_, packet_) >= 0) {
      const bool mine = packet_->stream_index == stream_;
      if (mine) avcodec_send_packet(decoder_, packet_);
      av_packet_unref(packet_);
      if (mine && avcodec_receive_frame(decoder_, frame_) >= 0) {
        if (frame_->best_effort_timestamp >= frame) return;
        av_frame_unref(frame_);
      }
    }
  }

  void Convert() {
    scaler_ = sws_getCachedContext(scaler_, frame_->width, frame_->height, static_cast<AVPixelFormat>(frame_->format),
                                   frame_->width, frame_->height, AV_PIX_FMT_RGB32, SWS_POINT, nullptr, nullptr,
                                   nullptr);
    std::uint8_t* planes[4] = {reinterpret_cast<std::uint8_t*>(pixels_.data()), nullptr, nullptr, nullptr};
    int strides[4] = {frame_->width * 4, 0, 0, 0};
    sws_scale(scaler_, frame_->data, frame_->linesize, 0, frame_->height, planes, strides);
    av_frame_unref(frame_);
  }

 private:
  AVFormatContext* format_ = nullptr;
  AVCodecContext* decoder_ = nullptr;
  SwsContext* scaler_ = nullptr;
  AVPacket* packet_ = av_packet_alloc();
  AVFrame* frame_ = av_frame_alloc();
  int stream_ = -1;
  std::vector<std::uint32_t> pixels_;
};

void BM_BareFfmpegDecode(benchmark::State& state) {
  BareLoop loop(ModelVideo());
  int step = 0;
  for (auto _ : state) loop.SeekTo(NextFrame(step));
}
BENCHMARK(BM_BareFfmpegDecode)->Unit(benchmark::kMicrosecond);

void BM_BareFfmpegDecodeAndConvert(benchmark::State& state) {
  BareLoop loop(ModelVideo());
  int step = 0;
  for (auto _ : state) {
    loop.SeekTo(NextFrame(step));
    loop.Convert();
  }
}
BENCHMARK(BM_BareFfmpegDecodeAndConvert)->Unit(benchmark::kMicrosecond);

void BM_MediaSourceExactSeek(benchmark::State& state) {
  auto source = platform::MediaSource::Open(ModelVideo());
  int step = 0;
  for (auto _ : state) {
    const int frame = NextFrame(step);
    benchmark::DoNotOptimize(source->SeekPicture(source->FrameTime(frame), true));
  }
}
BENCHMARK(BM_MediaSourceExactSeek)->Unit(benchmark::kMicrosecond);

// The whole road: the interface thread asks, the decoding thread seeks and
// decodes, the picture comes back.
void BM_BackendDeviceExactSeek(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  platform::FfmpegBackend backend;
  auto device = backend.Open(ModelVideo());
  std::mutex mutex;
  std::condition_variable shown;
  int pictures = 0;
  device->SetFrameNotify([&] {
    std::lock_guard lock(mutex);
    ++pictures;
    shown.notify_all();
  });
  int step = 0;
  for (auto _ : state) {
    std::unique_lock lock(mutex);
    const int before = pictures;
    device->Seek(NextFrame(step) / static_cast<double>(kRate), true);
    shown.wait(lock, [&] { return pictures > before; });
  }
  device->SetFrameNotify(nullptr);
}
BENCHMARK(BM_BackendDeviceExactSeek)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
