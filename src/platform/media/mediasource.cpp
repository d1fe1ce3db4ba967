/*
 * Decodes one medium with FFmpeg into timed pictures and sound. ReadNext first drains the open
 * decoders, then reads packets, sending null packets at the end of input so that the last frames
 * come out. Pictures are converted to 32-bit RGB at their own size; sound is resampled to 16-bit
 * interleaved samples at the decoder's rate, with at most two channels. Open reads a path, with an
 * optional abort flag, and OpenMemory reads a shared byte vector through ReadMemory and
 * SeekMemory, which keep their offset in Impl. Prepare picks the streams, fills MediaInfo, checks
 * that a first unit decodes and rewinds; SeekPicture keeps the sound it decodes on the way in
 * `held`, and ReadNext returns that sound first.
 */
#include "platform/media/mediasource.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace platform {
namespace {

// Size of the AVIO buffer; ReadMemory is asked for at most this many bytes per call.
constexpr int kMemoryBlock = 4096;
constexpr int kMaxSampleRate = 384000;

int ReadMemory(void* opaque, std::uint8_t* buffer, int size);
std::int64_t SeekMemory(void* opaque, std::int64_t offset, int whence);

// FFmpeg polls this during blocking I/O; a nonzero result makes the operation give up.
int Interrupted(void* opaque) { return static_cast<const std::atomic<bool>*>(opaque)->load() ? 1 : 0; }

AVCodecContext* OpenDecoder(const AVStream& stream) {
  const AVCodec* codec = avcodec_find_decoder(stream.codecpar->codec_id);
  if (!codec) return nullptr;
  AVCodecContext* context = avcodec_alloc_context3(codec);
  if (context && avcodec_parameters_to_context(context, stream.codecpar) >= 0) {
    // Decoding stays on the calling thread.
    context->thread_count = 1;
    if (avcodec_open2(context, codec, nullptr) >= 0) return context;
  }
  // Reached on every failure after the codec lookup; it frees whatever context was allocated.
  avcodec_free_context(&context);
  return nullptr;
}

bool UsableAudio(const AVCodecContext& audio) {
  return audio.sample_rate > 0 && audio.sample_rate <= kMaxSampleRate && audio.ch_layout.nb_channels > 0;
}

}  // namespace

struct MediaSource::Impl {
  std::shared_ptr<const std::vector<std::uint8_t>> bytes;
  std::int64_t offset = 0;
  AVIOContext* io = nullptr;
  AVFormatContext* format = nullptr;
  AVCodecContext* video = nullptr;
  AVCodecContext* audio = nullptr;
  int videoIndex = -1;
  int audioIndex = -1;
  double startTime = 0;
  SwsContext* scaler = nullptr;
  SwrContext* resampler = nullptr;
  AVPacket* packet = av_packet_alloc();
  AVFrame* frame = av_frame_alloc();
  // Set once the end of input has been reached and the decoders told to drain; SeekKey clears it.
  bool flushed = false;
  // Sound units decoded by SeekPicture, handed out by ReadNext before anything new is decoded.
  std::deque<DecodedUnit> held;

  ~Impl() {
    avcodec_free_context(&video);
    avcodec_free_context(&audio);
    avformat_close_input(&format);
    // Freed through `io->buffer`, since FFmpeg may replace the buffer it was given.
    if (io) av_freep(&io->buffer);
    avio_context_free(&io);
    sws_freeContext(scaler);
    swr_free(&resampler);
    av_packet_free(&packet);
    av_frame_free(&frame);
  }

  double StreamTime(int index, std::int64_t timestamp) const {
    // Timestamp 90000 in a 1/90000 time base with startTime 0.5 gives 0.5 s; a missing timestamp
    // gives 0.
    return timestamp == AV_NOPTS_VALUE ? 0 : static_cast<double>(timestamp) * av_q2d(format->streams[index]->time_base) - startTime;
  }

  bool ReceivePicture(DecodedUnit& unit) {
    if (!video || avcodec_receive_frame(video, frame) < 0) return false;
    const int width = frame->width, height = frame->height;
    auto picture = std::make_shared<VideoFrame>();
    // Only the pixel format changes, not the size; the cached context is reused while size and
    // format stay the same.
    scaler = sws_getCachedContext(scaler, width, height, static_cast<AVPixelFormat>(frame->format), width, height,
                                  AV_PIX_FMT_RGB32, SWS_POINT, nullptr, nullptr, nullptr);
    if (!scaler || width <= 0 || height <= 0) return false;
    picture->width = width;
    picture->height = height;
    picture->pixels.resize(static_cast<std::size_t>(width) * height);
    std::uint8_t* planes[4] = {reinterpret_cast<std::uint8_t*>(picture->pixels.data()), nullptr, nullptr, nullptr};
    // Each pixel takes 4 bytes, so a row is width * 4 bytes.
    int strides[4] = {width * 4, 0, 0, 0};
    sws_scale(scaler, frame->data, frame->linesize, 0, height, planes, strides);
    // Sets the top byte to 0xff whatever the conversion left there, so each pixel has the
    // 0xffRRGGBB form.
    for (auto& pixel : picture->pixels) pixel |= 0xff000000u;
    unit.kind = DecodedUnit::Kind::kVideo;
    unit.time = StreamTime(videoIndex, frame->best_effort_timestamp);
    unit.picture = std::move(picture);
    unit.samples.clear();
    av_frame_unref(frame);
    return true;
  }

  bool MakeResampler() {
    AVChannelLayout in{}, out{};
    // An unspecified or uncopyable layout is replaced by the default layout for the frame's
    // channel count.
    if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || av_channel_layout_copy(&in, &frame->ch_layout) < 0)
      av_channel_layout_default(&in, frame->ch_layout.nb_channels);
    // The output has at most two channels at the decoder's rate, while the input uses the frame's
    // own rate, so a frame at another rate is resampled; the resampler is built once, from the
    // first frame.
    av_channel_layout_default(&out, std::min(2, audio->ch_layout.nb_channels));
    const int made = swr_alloc_set_opts2(&resampler, &out, AV_SAMPLE_FMT_S16, audio->sample_rate, &in,
                                         static_cast<AVSampleFormat>(frame->format), frame->sample_rate, 0, nullptr);
    av_channel_layout_uninit(&in);
    av_channel_layout_uninit(&out);
    if (made < 0 || swr_init(resampler) < 0) swr_free(&resampler);
    return resampler != nullptr;
  }

  bool ReceiveSound(DecodedUnit& unit) {
    while (audio && avcodec_receive_frame(audio, frame) >= 0) {
      const bool fits = frame->ch_layout.nb_channels > 0 && frame->sample_rate > 0 &&
                        frame->sample_rate <= kMaxSampleRate && (resampler || MakeResampler());
      // An upper bound on the sample frames this call can produce, including any the resampler
      // still holds.
      const int room = fits ? swr_get_out_samples(resampler, frame->nb_samples) : 0;
      const int channels = std::min(2, audio->ch_layout.nb_channels);
      if (room > 0) {
        unit.samples.resize(static_cast<std::size_t>(room) * channels);
        auto* out = reinterpret_cast<std::uint8_t*>(unit.samples.data());
        const int made = swr_convert(resampler, &out, room, const_cast<const std::uint8_t**>(frame->extended_data),
                                     frame->nb_samples);
        // Shrinks to the frames actually produced; an error result leaves the unit empty.
        unit.samples.resize(static_cast<std::size_t>(std::max(made, 0)) * channels);
      }
      const double time = StreamTime(audioIndex, frame->best_effort_timestamp);
      av_frame_unref(frame);
      // A frame that gave no samples is skipped, and the loop takes the next one.
      if (room <= 0 || unit.samples.empty()) continue;
      unit.kind = DecodedUnit::Kind::kAudio;
      unit.time = time;
      unit.picture.reset();
      return true;
    }
    return false;
  }

  bool ReadNext(DecodedUnit& unit) {
    if (!held.empty()) {
      unit = std::move(held.front());
      held.pop_front();
      return true;
    }
    for (;;) {
      // Frames already decoded are taken before another packet is read, pictures before sound.
      if (ReceivePicture(unit) || ReceiveSound(unit)) return true;
      if (flushed) return false;
      if (av_read_frame(format, packet) < 0) {
        // A null packet puts each decoder into draining, so its buffered frames come out on the
        // next passes.
        for (AVCodecContext* decoder : {video, audio})
          if (decoder) avcodec_send_packet(decoder, nullptr);
        flushed = true;
        continue;
      }
      // Packets of other streams are discarded.
      AVCodecContext* decoder = packet->stream_index == videoIndex   ? video
                                : packet->stream_index == audioIndex ? audio
                                                                     : nullptr;
      // A damaged packet is dropped; decoding goes on with the next.
      if (decoder) avcodec_send_packet(decoder, packet);
      av_packet_unref(packet);
    }
  }
};

namespace {

int ReadMemory(void* opaque, std::uint8_t* buffer, int size) {
  auto& impl = *static_cast<MediaSource::Impl*>(opaque);
  const auto total = static_cast<std::int64_t>(impl.bytes->size());
  // With size 4096, 10000 bytes and offset 8000, this copies 2000; the next call gets 0 and
  // returns end of file.
  const auto count = static_cast<int>(std::min<std::int64_t>(size, total - impl.offset));
  if (count <= 0) return AVERROR_EOF;
  std::memcpy(buffer, impl.bytes->data() + impl.offset, static_cast<std::size_t>(count));
  impl.offset += count;
  return count;
}

std::int64_t SeekMemory(void* opaque, std::int64_t offset, int whence) {
  auto& impl = *static_cast<MediaSource::Impl*>(opaque);
  const auto total = static_cast<std::int64_t>(impl.bytes->size());
  // AVSEEK_SIZE asks only for the total size and moves nothing.
  if (whence & AVSEEK_SIZE) return total;
  // The low two bits pick the origin; other flag bits are ignored, and any origin other than
  // SEEK_CUR or SEEK_END counts from 0.
  const std::int64_t base = (whence & 3) == SEEK_CUR ? impl.offset : (whence & 3) == SEEK_END ? total : 0;
  // A target outside the bytes fails and leaves the offset unchanged.
  if (base + offset < 0 || base + offset > total) return -1;
  impl.offset = base + offset;
  return impl.offset;
}

}  // namespace

MediaSource::MediaSource(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
MediaSource::~MediaSource() = default;

std::unique_ptr<MediaSource> MediaSource::Open(const std::string& path, const std::atomic<bool>* abort) {
  // Turns FFmpeg's logging off for the whole process.
  av_log_set_level(AV_LOG_QUIET);
  auto impl = std::make_unique<Impl>();
  impl->format = avformat_alloc_context();
  if (!impl->format) return nullptr;
  // The cast only fits the callback's void pointer; Interrupted only loads the flag.
  if (abort) impl->format->interrupt_callback = {Interrupted, const_cast<std::atomic<bool>*>(abort)};
  if (avformat_open_input(&impl->format, path.c_str(), nullptr, nullptr) < 0) return nullptr;
  std::unique_ptr<MediaSource> source(new MediaSource(std::move(impl)));
  return source->Prepare() ? std::move(source) : nullptr;
}

std::unique_ptr<MediaSource> MediaSource::OpenMemory(std::shared_ptr<const std::vector<std::uint8_t>> bytes) {
  av_log_set_level(AV_LOG_QUIET);
  // Empty input is rejected before anything is allocated.
  if (!bytes || bytes->empty()) return nullptr;
  auto impl = std::make_unique<Impl>();
  impl->bytes = std::move(bytes);
  auto* buffer = static_cast<std::uint8_t*>(av_malloc(kMemoryBlock));
  // Read-only context with no write callback; its opaque pointer is the Impl, which holds the
  // bytes and offset the callbacks use.
  impl->io = avio_alloc_context(buffer, kMemoryBlock, 0, impl.get(), ReadMemory, nullptr, SeekMemory);
  impl->format = avformat_alloc_context();
  if (!impl->io || !impl->format) return nullptr;
  impl->format->pb = impl->io;
  // Marks the I/O as the caller's, so closing the format leaves `io` for the Impl to free.
  impl->format->flags |= AVFMT_FLAG_CUSTOM_IO;
  if (avformat_open_input(&impl->format, nullptr, nullptr, nullptr) < 0) return nullptr;
  std::unique_ptr<MediaSource> source(new MediaSource(std::move(impl)));
  return source->Prepare() ? std::move(source) : nullptr;
}

bool MediaSource::Prepare() {
  Impl& d = *impl_;
  if (avformat_find_stream_info(d.format, nullptr) < 0) return false;
  d.videoIndex = av_find_best_stream(d.format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  // An attached picture is not treated as video, so such a file plays as sound when it has audio.
  if (d.videoIndex >= 0 && !(d.format->streams[d.videoIndex]->disposition & AV_DISPOSITION_ATTACHED_PIC))
    d.video = OpenDecoder(*d.format->streams[d.videoIndex]);
  d.audioIndex = av_find_best_stream(d.format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
  if (d.audioIndex >= 0) d.audio = OpenDecoder(*d.format->streams[d.audioIndex]);
  // Audio whose rate or channel count is out of range is dropped, leaving the file to play as
  // video alone or to fail.
  if (d.audio && !UsableAudio(*d.audio)) avcodec_free_context(&d.audio);
  if (!d.video) d.videoIndex = -1;
  if (!d.audio) d.audioIndex = -1;
  if (!d.video && !d.audio) return false;
  // The container's start time is subtracted from every timestamp so that times count from the
  // start of the medium.
  if (d.format->start_time != AV_NOPTS_VALUE) d.startTime = static_cast<double>(d.format->start_time) / AV_TIME_BASE;

  if (d.format->duration > 0) info_.duration = static_cast<double>(d.format->duration) / AV_TIME_BASE;
  info_.hasAudio = d.audio != nullptr;
  if (d.video) {
    AVStream* stream = d.format->streams[d.videoIndex];
    info_.width = d.video->width;
    info_.height = d.video->height;
    info_.frameRate = av_q2d(av_guess_frame_rate(d.format, stream, nullptr));
    // A rate outside (0, 1000), or not a number, becomes 25.
    if (!(info_.frameRate > 0 && info_.frameRate < 1000)) info_.frameRate = 25;
    // The stream's frame count is capped; without one the count comes from the duration, e.g. 10 s
    // at 25 fps gives 250.
    info_.frames = stream->nb_frames > 0 ? static_cast<int>(std::min<std::int64_t>(stream->nb_frames, 1 << 24))
                                         : static_cast<int>(std::lround(info_.duration * info_.frameRate));
  }
  // Nothing plays unless the first picture, or for a sound the first samples, decode.
  DecodedUnit first;
  const auto wanted = d.video ? DecodedUnit::Kind::kVideo : DecodedUnit::Kind::kAudio;
  bool found = false;
  while (!found && d.ReadNext(first)) found = first.kind == wanted;
  if (!found) return false;
  if (d.video) {
    // The decoded picture's size replaces what the codec reported.
    info_.width = first.picture->width;
    info_.height = first.picture->height;
    // At least one frame, so HasVideo holds even for a single picture.
    info_.frames = std::max(info_.frames, 1);
    if (info_.duration <= 0) info_.duration = info_.frames / info_.frameRate;
  }
  // Rewinds to the start and empties `held`, so playing begins with the first units.
  return SeekKey(0);
}

int MediaSource::SampleRate() const { return impl_->audio ? impl_->audio->sample_rate : 0; }
int MediaSource::Channels() const { return impl_->audio ? std::min(2, impl_->audio->ch_layout.nb_channels) : 0; }

bool MediaSource::ReadNext(DecodedUnit& unit) { return impl_->ReadNext(unit); }

bool MediaSource::SeekKey(double seconds) {
  Impl& d = *impl_;
  // Seeks on the video stream when there is one, otherwise on the audio stream.
  const int index = d.video ? d.videoIndex : d.audioIndex;
  const double base = std::max(0.0, seconds) + d.startTime;
  // At 2 s with startTime 0 and a 1/1000 time base the stamp is 2000; the small bias keeps
  // 1999.9999 from flooring to 1999.
  const auto stamp = static_cast<std::int64_t>(std::floor(base / av_q2d(d.format->streams[index]->time_base) + 1e-6));
  d.held.clear();
  // When no key frame can be found, the second try lets the seek land on any frame.
  if (av_seek_frame(d.format, index, stamp, AVSEEK_FLAG_BACKWARD) < 0 &&
      av_seek_frame(d.format, index, stamp, AVSEEK_FLAG_BACKWARD | AVSEEK_FLAG_ANY) < 0)
    return false;
  for (AVCodecContext* decoder : {d.video, d.audio})
    if (decoder) avcodec_flush_buffers(decoder);
  d.flushed = false;
  return true;
}

std::shared_ptr<VideoFrame> MediaSource::SeekPicture(double seconds, bool exact) {
  Impl& d = *impl_;
  if (!SeekKey(seconds) || !d.video) return nullptr;
  // Half a frame of tolerance: at 25 fps a seek to 4 s accepts a picture from 3.98 s.
  const double earliest = seconds - 0.5 / info_.frameRate;
  std::shared_ptr<VideoFrame> picture;
  std::deque<DecodedUnit> sound;
  DecodedUnit unit;
  while (d.ReadNext(unit)) {
    if (unit.kind == DecodedUnit::Kind::kAudio) {
      sound.push_back(std::move(unit));
      continue;
    }
    picture = std::move(unit.picture);
    // Without `exact`, the first picture after the key frame is taken.
    if (!exact || unit.time >= earliest) break;
  }
  // Sound read on the way is kept for playing on from here.
  const double rate = d.audio ? d.audio->sample_rate * Channels() : 1.0;
  // Drops units that end before the target: at 44100 Hz stereo, a unit at 3.9 s with 8820 samples
  // ends at 3.95 and goes when the target is 4.
  std::erase_if(sound, [&](const DecodedUnit& s) { return s.time + static_cast<double>(s.samples.size()) / rate < seconds; });
  d.held = std::move(sound);
  return picture;
}

}  // namespace platform
