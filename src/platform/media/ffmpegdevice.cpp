/*
 * Plays one medium on a worker thread that shares a State with the device object through a
 * shared_ptr. Play, Stop and Seek only set fields under `mutex` and wake the thread. Run handles
 * any pending seek first, waits while stopped, and otherwise calls Step, which shows due pictures,
 * pushes sound to the card and decodes one more unit. The clock is `base` plus either the card's
 * played seconds or the wall time since `wallStart`. `audio` has its own lock so the destructor
 * can drop the card while the thread is still decoding.
 */
#include "platform/media/ffmpegdevice.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

#include "platform/media/audiooutput.h"
#include "platform/media/mediasource.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Pictures decoded ahead of the clock; when sound lags further behind, the
// oldest is shown anyway so that decoding never waits on itself.
constexpr std::size_t kPicturesAhead = 8;
// How long Run sleeps when Step found nothing to do; a notify from Play, Stop, Seek or the
// destructor cuts the sleep short.
constexpr auto kIdleWait = 5ms;
// How long the destructor waits for the thread to report `finished` before it detaches it.
constexpr auto kCloseWait = 250ms;

// Compared with == so that Run can tell whether a newer request arrived while it was seeking.
struct SeekRequest {
  double seconds = 0;
  bool exact = true;
  bool operator==(const SeekRequest&) const = default;
};

}  // namespace

struct FfmpegDevice::State {
  std::atomic<bool> quit{false};
  std::unique_ptr<MediaSource> source;
  MediaInfo info;

  mutable std::mutex mutex;
  std::condition_variable wake;
  bool playing = false;
  bool loop = false;
  bool finished = false;  // the thread has ended
  std::optional<SeekRequest> seek;
  double stopped = 0;  // the position while stopped
  double base = 0;     // the clock's start while playing
  Clock::time_point wallStart;
  // True only after a seek made while playing found an audio device; Now then counts the sample
  // frames the card has played.
  bool soundClock = false;
  std::shared_ptr<const VideoFrame> current;
  std::function<void()> notify;

  // Taken alone, never while decoding: closing the device empties it.
  mutable std::mutex audioMutex;
  std::unique_ptr<AudioOutput> audio;
  bool soundOut = false;  // an audio device opened

  // The thread's own.
  std::deque<DecodedUnit> pictures;
  std::vector<std::int16_t> sound;
  // Index in `sound` of the first sample not yet taken by the card.
  std::size_t soundSent = 0;
  bool ended = false;
  // Target of the last seek: Take drops pictures and sound that come before it.
  double skipUntil = 0;

  // With `mutex` held.
  double Now() const {
    // For example, base 10 with wallStart 1.5 s ago gives 11.5.
    if (!soundClock) return base + std::chrono::duration<double>(Clock::now() - wallStart).count();
    // Lock order is `mutex` and then `audioMutex`; nothing takes them the other way round.
    std::lock_guard lock(audioMutex);
    return base + (audio ? audio->PlayedSeconds() : 0);
  }

  template <typename F>
  auto WithAudio(F f) {
    std::lock_guard lock(audioMutex);
    // Without a device this yields the result type's default (false or 0), so callers read a
    // missing card as nothing buffered and nothing taken.
    return audio ? f(*audio) : decltype(f(*audio))();
  }

  void Show(std::shared_ptr<const VideoFrame> picture) {
    // The callback is copied under the lock and called outside it, so it can call CurrentFrame,
    // which takes `mutex`, without deadlocking.
    std::function<void()> told;
    {
      std::lock_guard lock(mutex);
      current = std::move(picture);
      told = notify;
    }
    if (told) told();
  }

  void Run() {
    std::unique_lock lock(mutex);
    while (!quit) {
      if (seek) {
        // The request stays until the clock has been set to it: meanwhile the
        // position is the one asked for, not a clock not yet started.
        const SeekRequest request = *seek;
        lock.unlock();
        DoSeek(request);
        lock.lock();
        // When Seek replaced the request during DoSeek, the new one stays and the next pass seeks
        // again.
        if (seek == request) seek.reset();
      } else if (!playing) {
        WithAudio([](AudioOutput& out) { out.Pause(true); });
        // No timeout: only a notify from Play, Seek or the destructor wakes a stopped thread.
        wake.wait(lock);
      } else {
        lock.unlock();
        const bool busy = Step();
        lock.lock();
        if (!busy && !seek && !quit) wake.wait_for(lock, kIdleWait);
      }
    }
    // Set while `mutex` is held, then announced, so the destructor's predicated wait sees it.
    finished = true;
    wake.notify_all();
  }

  void DoSeek(const SeekRequest& request) {
    WithAudio([](AudioOutput& out) {
      out.Pause(true);
      // Clear restarts the played count at 0, which matches `base` being set to the target below.
      out.Clear();
    });
    pictures.clear();
    sound.clear();
    soundSent = 0;
    skipUntil = request.seconds;
    ended = false;
    if (info.HasVideo()) {
      auto picture = source->SeekPicture(request.seconds, request.exact);
      // No picture at the target (for instance, past the last frame) leaves nothing to read, so
      // the medium counts as ended.
      ended = !picture;
      if (picture) Show(std::move(picture));
    } else {
      ended = !source->SeekKey(request.seconds);
    }
    std::lock_guard lock(mutex);
    base = request.seconds;
    wallStart = Clock::now();
    if (!playing) stopped = request.seconds;
    // The card is unpaused only now, after `base` and `wallStart` are reset, and only while
    // playing with a device present.
    soundClock = playing && WithAudio([](AudioOutput& out) {
                   out.Pause(false);
                   return true;
                 });
  }

  // One piece of work while playing; false when there was none to do yet.
  bool Step() {
    bool busy = ShowDuePictures();
    if (!sound.empty()) busy = SendSound() || busy;
    // A new unit is decoded only once the previous sound is fully sent and fewer than
    // kPicturesAhead pictures wait, so at most one sound unit is pending; returning true makes Run
    // loop without sleeping.
    if (!ended && pictures.size() < kPicturesAhead && sound.empty()) {
      DecodedUnit unit;
      if (source->ReadNext(unit)) Take(std::move(unit));
      else ended = true;
      return true;
    }
    // Once input is exhausted and the card has drained, the medium finishes if no pictures remain;
    // otherwise the remaining pictures go on at the wall clock's pace.
    if (ended && sound.empty() && WithAudio([](AudioOutput& out) { return out.Buffered(); }) == 0) {
      if (pictures.empty()) return Finish();
      SwitchToWallClock();
    }
    return busy;
  }

  bool ShowDuePictures() {
    double now;
    {
      std::lock_guard lock(mutex);
      now = Now();
    }
    bool shown = false;
    // A full queue stops decoding, and a starved card stops the sound clock, so without forcing
    // the front picture out, neither would ever move again.
    while (!pictures.empty() && (pictures.front().time <= now || (pictures.size() >= kPicturesAhead && Starved()))) {
      Show(std::move(pictures.front().picture));
      pictures.pop_front();
      shown = true;
    }
    return shown;
  }

  // The sound card waits for sound that only more decoding brings.
  bool Starved() {
    std::lock_guard lock(mutex);
    return soundClock && sound.empty() && WithAudio([](AudioOutput& out) { return out.Buffered(); }) == 0;
  }

  bool SendSound() {
    const std::size_t taken = WithAudio([&](AudioOutput& out) {
      return out.Push(sound.data() + soundSent, sound.size() - soundSent);
    });
    soundSent += taken;
    // Push may take only part of the unit; the remainder waits for the next Step.
    if (soundSent >= sound.size()) {
      sound.clear();
      soundSent = 0;
    }
    return taken > 0;
  }

  void Take(DecodedUnit unit) {
    if (unit.kind == DecodedUnit::Kind::kVideo) {
      // With skipUntil 10 and 25 frames per second, pictures at 9.98 s or later are kept.
      if (unit.time >= skipUntil - 0.5 / info.frameRate) pictures.push_back(std::move(unit));
      return;
    }
    // Without an audio device, sound units are dropped, so `sound` stays empty and decoding never
    // waits for it.
    if (!soundOut) return;
    const int channels = std::max(1, source->Channels());
    // Seconds before the target times the rate gives sample frames to drop, and times channels
    // gives samples: a unit at 9.9 s, target 10, 44100 Hz stereo drops 8820 samples, at most the
    // whole unit.
    const double late = (skipUntil - unit.time) * source->SampleRate();
    const auto skipped = std::min(unit.samples.size(), late > 0 ? static_cast<std::size_t>(late) * channels : 0);
    unit.samples.erase(unit.samples.begin(), unit.samples.begin() + static_cast<std::ptrdiff_t>(skipped));
    sound = std::move(unit.samples);
    soundSent = 0;
  }

  // The sound ran out before the pictures: they go on at the wall clock's pace.
  void SwitchToWallClock() {
    std::lock_guard lock(mutex);
    if (!soundClock) return;
    // `base` takes the current position before the switch so that the clock goes on without a
    // jump.
    base = Now();
    wallStart = Clock::now();
    soundClock = false;
  }

  bool Finish() {
    std::lock_guard lock(mutex);
    if (loop) {
      // Looping queues a seek to 0 while `playing` stays true; Run handles that seek on its next
      // pass.
      seek = SeekRequest{0, true};
    } else {
      playing = false;
      // Position then reports the end while stopped.
      stopped = info.duration;
    }
    return true;
  }
};

FfmpegDevice::FfmpegDevice(std::shared_ptr<State> state) : state_(std::move(state)) {}

std::unique_ptr<FfmpegDevice> FfmpegDevice::Start(std::shared_ptr<State> state, std::unique_ptr<MediaSource> source) {
  if (!source) return nullptr;
  state->info = source->Info();
  // The card may fail to open; `soundOut` is then false and the sound is dropped while pictures
  // play on the wall clock.
  if (state->info.hasAudio) state->audio = AudioOutput::Open(source->SampleRate(), source->Channels());
  state->soundOut = state->audio != nullptr;
  state->source = std::move(source);
  std::unique_ptr<FfmpegDevice> device(new FfmpegDevice(state));
  // The first picture stands in the window before anything plays.
  state->seek = SeekRequest{0, true};
  // The thread holds its own reference to State, so a detached thread never outlives the state it
  // uses.
  device->worker_ = std::thread([state] { state->Run(); });
  return device;
}

std::unique_ptr<FfmpegDevice> FfmpegDevice::Open(const std::string& path) {
  auto state = std::make_shared<State>();
  // `quit` is the source's abort flag, so setting it in the destructor breaks off blocking reads
  // of the file.
  auto source = MediaSource::Open(path, &state->quit);
  return Start(std::move(state), std::move(source));
}

std::unique_ptr<FfmpegDevice> FfmpegDevice::OpenMemory(std::shared_ptr<const std::vector<std::uint8_t>> bytes) {
  return Start(std::make_shared<State>(), MediaSource::OpenMemory(std::move(bytes)));
}

FfmpegDevice::~FfmpegDevice() {
  State& s = *state_;
  {
    std::lock_guard lock(s.mutex);
    s.quit = true;
    // Cleared so that the thread calls no callback into a caller that is closing the device.
    s.notify = nullptr;
  }
  s.wake.notify_all();
  {
    // SDL stops calling back before the ring goes.
    std::lock_guard lock(s.audioMutex);
    // Done under `audioMutex`, so from now on WithAudio sees no device, even in a Step that is
    // still running.
    s.audio.reset();
  }
  std::unique_lock lock(s.mutex);
  const bool ended = s.wake.wait_for(lock, kCloseWait, [&] { return s.finished; });
  lock.unlock();
  // A thread stuck in a read keeps the state alive and ends when the read does.
  if (ended) worker_.join();
  else worker_.detach();
}

const MediaInfo& FfmpegDevice::Info() const { return state_->info; }

void FfmpegDevice::Play(bool loop) {
  State& s = *state_;
  {
    std::lock_guard lock(s.mutex);
    s.loop = loop;
    if (s.playing) return;
    s.playing = true;
    // A pending seek already holds the place to start from; otherwise playing resumes at
    // `stopped`.
    if (!s.seek) s.seek = SeekRequest{s.stopped, true};
  }
  s.wake.notify_all();
}

void FfmpegDevice::Stop() {
  State& s = *state_;
  {
    std::lock_guard lock(s.mutex);
    if (!s.playing) return;
    // A pending seek's target is where the medium stands; otherwise the clock is used, clamped to
    // the duration.
    s.stopped = s.seek ? s.seek->seconds : std::min(s.Now(), s.info.duration);
    s.playing = false;
  }
  s.wake.notify_all();
}

void FfmpegDevice::Seek(double seconds, bool exact) {
  State& s = *state_;
  {
    std::lock_guard lock(s.mutex);
    // With a duration of 0 every target becomes 0.
    const double target = std::clamp(seconds, 0.0, s.info.duration);
    s.seek = SeekRequest{target, exact};
    if (!s.playing) s.stopped = target;
  }
  s.wake.notify_all();
}

double FfmpegDevice::Position() const {
  const State& s = *state_;
  std::lock_guard lock(s.mutex);
  // Until the thread has applied a seek, its target is reported rather than a clock that is not
  // set yet.
  if (s.seek) return s.seek->seconds;
  return s.playing ? std::min(s.Now(), s.info.duration) : s.stopped;
}

bool FfmpegDevice::Playing() const {
  std::lock_guard lock(state_->mutex);
  return state_->playing;
}

std::shared_ptr<const VideoFrame> FfmpegDevice::CurrentFrame() const {
  std::lock_guard lock(state_->mutex);
  return state_->current;
}

void FfmpegDevice::SetFrameNotify(std::function<void()> notify) {
  std::lock_guard lock(state_->mutex);
  state_->notify = std::move(notify);
}

}  // namespace platform
