/*
 * Writes an AVI with an MJPEG picture track and a mono 16-bit PCM sound track through FFmpeg,
 * first into memory and then to disk in one step. Streams holds all FFmpeg state. The constructor
 * opens the container, both encoders and a memory buffer, writes the header, and prepares the RGB
 * to YUV scaler with one reusable picture frame. AddFrame and AddAudio pass frames to Encode,
 * which drains finished packets into the interleaving muxer. Finish flushes both encoders, writes
 * the trailer and saves the buffer, so the order is constructor, any number of AddFrame and
 * AddAudio calls, then Finish once.
 */
#include "datatool/videoencoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <functional>
#include <string_view>

#include "common/atomicfile.h"
#include "datatool/sourcedocument.h"
#include "datatool/wavefile.h"

namespace datatool {
namespace {

// JPEG quantiser scale: 3 keeps the drawings crisp at a modest size.
constexpr int kQuantiser = 3;
// Largest number of samples handed to the audio encoder in one frame.
constexpr std::size_t kAudioChunk = 2048;

// Deleters that let unique_ptr release each FFmpeg object with its own free function.
struct CodecFree {
  void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameFree {
  void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketFree {
  void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct ScaleFree {
  void operator()(SwsContext* s) const { sws_freeContext(s); }
};
using Codec = std::unique_ptr<AVCodecContext, CodecFree>;
using Frame = std::unique_ptr<AVFrame, FrameFree>;

// The FFmpeg message is appended only for a negative error code.
[[noreturn]] void Fail(const std::filesystem::path& target, const std::string& step, int error = 0) {
  char text[AV_ERROR_MAX_STRING_SIZE] = "";
  if (error < 0) av_strerror(error, text, sizeof text);
  throw SourceError(target.string() + " : vidéo impossible à écrire (" + step + (error < 0 ? " : " : "") + text + ")");
}

}  // namespace

struct VideoEncoder::Streams {
  std::filesystem::path target;
  AVFormatContext* format = nullptr;
  Codec video, audio;
  AVStream* videoStream = nullptr;
  AVStream* audioStream = nullptr;
  std::unique_ptr<SwsContext, ScaleFree> scaler;
  Frame picture;
  std::unique_ptr<AVPacket, PacketFree> packet{av_packet_alloc()};
  std::int64_t frames = 0;
  std::int64_t samples = 0;

  // If Finish did not run, pb still holds the memory buffer, which is closed and freed without
  // writing anything. Finish sets pb to null, so this step is skipped after it.
  ~Streams() {
    if (!format) return;
    if (format->pb) {
      std::uint8_t* rest = nullptr;
      avio_close_dyn_buf(format->pb, &rest);
      av_free(rest);
    }
    avformat_free_context(format);
  }

  void Check(int result, const char* step) const {
    if (result < 0) Fail(target, step, result);
  }

  // The order matters. setUp fills in the context before the flags are added and the encoder is
  // opened. The stream is created only after opening, so its parameters come from the opened
  // context.
  Codec Open(AVCodecID id, const std::function<void(AVCodecContext&)>& setUp, AVStream*& stream) {
    const AVCodec* codec = avcodec_find_encoder(id);
    if (!codec) Fail(target, std::string("codeur absent : ") + avcodec_get_name(id));
    Codec context(avcodec_alloc_context3(codec));
    setUp(*context);
    // With the bit-exact flags, equal input gives equal bytes.
    context->flags |= AV_CODEC_FLAG_BITEXACT;
    // Containers that want global headers need the encoder to emit them apart from the packets.
    if (format->oformat->flags & AVFMT_GLOBALHEADER) context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    Check(avcodec_open2(context.get(), codec, nullptr), "ouverture du codeur");
    stream = avformat_new_stream(format, nullptr);
    if (!stream) Fail(target, "piste");
    Check(avcodec_parameters_from_context(stream->codecpar, context.get()), "paramètres de piste");
    // The muxer may change the stream's time base when the header is written, which is why Encode
    // rescales each packet.
    stream->time_base = context->time_base;
    return context;
  }

  // Hands `frame` (null: the end) to the encoder and muxes what comes out.
  void Encode(AVCodecContext& codec, AVStream& stream, const AVFrame* frame) {
    Check(avcodec_send_frame(&codec, frame), "codage");
    for (;;) {
      const int result = avcodec_receive_packet(&codec, packet.get());
      // EAGAIN means the encoder wants more input; EOF comes after a null flush frame has been
      // drained.
      if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return;
      Check(result, "codage");
      av_packet_rescale_ts(packet.get(), codec.time_base, stream.time_base);
      packet->stream_index = stream.index;
      Check(av_interleaved_write_frame(format, packet.get()), "écriture");
    }
  }
};

VideoEncoder::VideoEncoder(std::filesystem::path target, int width, int height, int framesPerSecond)
    : streams_(std::make_unique<Streams>()) {
  Streams& s = *streams_;
  s.target = std::move(target);
  // Only the container is chosen here; the output goes to the memory buffer opened later.
  s.Check(avformat_alloc_output_context2(&s.format, nullptr, "avi", nullptr), "conteneur AVI");
  s.format->flags |= AVFMT_FLAG_BITEXACT;
  s.video = s.Open(AV_CODEC_ID_MJPEG, [&](AVCodecContext& c) {
    c.width = width;
    c.height = height;
    c.time_base = {1, framesPerSecond};
    c.framerate = {framesPerSecond, 1};
    // Full-range 4:2:0 is the JPEG pixel format MJPEG expects.
    c.pix_fmt = AV_PIX_FMT_YUVJ420P;
    c.color_range = AVCOL_RANGE_JPEG;
    c.gop_size = 1;
    // A fixed quantiser replaces rate control; global_quality is in lambda units, so 3 becomes
    // FF_QP2LAMBDA * 3.
    c.flags |= AV_CODEC_FLAG_QSCALE;
    c.global_quality = FF_QP2LAMBDA * kQuantiser;
  }, s.videoStream);
  s.audio = s.Open(AV_CODEC_ID_PCM_S16LE, [](AVCodecContext& c) {
    c.sample_fmt = AV_SAMPLE_FMT_S16;
    c.sample_rate = kSampleRate;
    c.time_base = {1, kSampleRate};
    // One channel.
    av_channel_layout_default(&c.ch_layout, 1);
  }, s.audioStream);
  // The memory buffer keeps the file off the disk until Finish.
  s.Check(avio_open_dyn_buf(&s.format->pb), "tampon");
  // The header is written only after both streams exist.
  s.Check(avformat_write_header(s.format, nullptr), "en-tête");
  // The scaler knows the full-range JPEG format only as plain 4:2:0 with the
  // range set apart.
  s.scaler.reset(sws_getContext(width, height, AV_PIX_FMT_RGB32, width, height, AV_PIX_FMT_YUV420P,
                                SWS_BICUBIC | SWS_ACCURATE_RND | SWS_BITEXACT, nullptr, nullptr, nullptr));
  if (s.scaler) {
    const int* bt601 = sws_getCoefficients(SWS_CS_ITU601);
    // Both sides are full range (the 1 arguments), with neutral brightness, contrast and
    // saturation in 16.16 fixed point.
    sws_setColorspaceDetails(s.scaler.get(), bt601, 1, bt601, 1, 0, 1 << 16, 1 << 16);
  }
  s.picture.reset(av_frame_alloc());
  // The scaler is checked here, after its setup was skipped when creation failed.
  if (!s.scaler || !s.picture) Fail(s.target, "conversion d'image");
  s.picture->format = AV_PIX_FMT_YUVJ420P;
  s.picture->width = width;
  s.picture->height = height;
  s.picture->color_range = AVCOL_RANGE_JPEG;
  s.Check(av_frame_get_buffer(s.picture.get(), 0), "image");
}

VideoEncoder::~VideoEncoder() = default;

void VideoEncoder::AddFrame(const QImage& frame) {
  Streams& s = *streams_;
  // The target size comes from the video encoder's context.
  const QSize size(s.video->width, s.video->height);
  // A frame of another size is stretched to the video's size, then converted to RGB32 to match the
  // scaler's source format.
  const QImage rgb = (frame.size() == size ? frame : frame.scaled(size)).convertToFormat(QImage::Format_RGB32);
  // The encoder may still hold a reference to the previous picture, so the buffer is made writable
  // before it is overwritten.
  s.Check(av_frame_make_writable(s.picture.get()), "image");
  const std::uint8_t* rows[] = {rgb.constBits()};
  const int strides[] = {static_cast<int>(rgb.bytesPerLine())};
  sws_scale(s.scaler.get(), rows, strides, 0, size.height(), s.picture->data, s.picture->linesize);
  // With a time base of 1/fps, the timestamp is simply the frame count.
  s.picture->pts = s.frames++;
  // Under a fixed quantiser the encoder takes each frame's quality, so it is set on every frame.
  s.picture->quality = s.video->global_quality;
  s.Encode(*s.video, *s.videoStream, s.picture.get());
}

void VideoEncoder::AddAudio(std::span<const std::int16_t> samples) {
  Streams& s = *streams_;
  // Example: 5000 samples go in as chunks of 2048, 2048 and 904.
  for (std::size_t at = 0; at < samples.size(); at += kAudioChunk) {
    const std::size_t count = std::min(kAudioChunk, samples.size() - at);
    Frame chunk(av_frame_alloc());
    chunk->format = AV_SAMPLE_FMT_S16;
    chunk->sample_rate = kSampleRate;
    chunk->nb_samples = static_cast<int>(count);
    s.Check(av_channel_layout_copy(&chunk->ch_layout, &s.audio->ch_layout), "son");
    s.Check(av_frame_get_buffer(chunk.get(), 0), "son");
    std::copy_n(samples.data() + at, count, reinterpret_cast<std::int16_t*>(chunk->data[0]));
    // The audio time base is 1/sample rate, so timestamps count samples across all calls.
    chunk->pts = s.samples;
    s.samples += static_cast<std::int64_t>(count);
    s.Encode(*s.audio, *s.audioStream, chunk.get());
  }
}

void VideoEncoder::Finish() {
  Streams& s = *streams_;
  // A null frame flushes each encoder; video goes first, then audio.
  s.Encode(*s.video, *s.videoStream, nullptr);
  s.Encode(*s.audio, *s.audioStream, nullptr);
  s.Check(av_write_trailer(s.format), "fin du fichier");
  std::uint8_t* bytes = nullptr;
  const int size = avio_close_dyn_buf(s.format->pb, &bytes);
  // pb is cleared so the destructor does not close the buffer a second time.
  s.format->pb = nullptr;
  // The buffer is freed even if the write throws.
  const std::unique_ptr<std::uint8_t, decltype(&av_free)> owned(bytes, &av_free);
  common::WriteFileAtomically(s.target, std::string_view(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size)));
}

}  // namespace datatool
