/*
 * Checks the effect sound player in two ways. The table test drives EffectSoundPlayer against a
 * Journal that is both its MCI control and its wave channel. Every MCI command and channel call
 * therefore lands in one list, and the order across both can be compared; busy presets whether the
 * channel reports a sound playing. The fixture tests run DeviceWavePlayer and OwnSounds against
 * the media backend from MediaFixture. They check ownership of memory waves, silence on missing
 * files, sounds ending on their own, looping, and the program's built-in sounds.
 */
#include <gtest/gtest.h>

#include "media/devicewaveplayer.h"
#include "media/effectsoundplayer.h"
#include "media/mediafixture.h"
#include "media/ownsounds.h"
#include "media/wavefile.h"

#include <thread>

namespace testmedia {
namespace {

// Records what reaches the "MCI" device and the effect channel, in one order.
class Journal : public platform::MediaControl, public media::WavePlayer {
 public:
  std::string SendMci(const std::string& command) override {
    entries.push_back(command);
    // An empty answer is what the interpreter gives on success, so every command appears to
    // succeed.
    return {};
  }
  std::uint64_t AddWindow(platform::VideoSink&) override { return 0; }
  void RemoveWindow(std::uint64_t) override {}
  void PlayFile(const std::string& path, bool loop) override {
    entries.push_back((loop ? "loop " : "play ") + path);
    // Marks the channel busy, so a following no-stop effect in the same case is skipped.
    playing = true;
  }
  void PlayMemory(std::shared_ptr<const std::vector<std::uint8_t>> wave) override {
    entries.push_back("memory " + std::to_string(wave->size()));
    playing = true;
  }
  void Stop() override {
    entries.push_back("stop");
    playing = false;
  }
  bool Playing() const override { return playing; }

  std::vector<std::string> entries;
  bool playing = false;
};

struct Case {
  const char* name;
  std::function<void(media::EffectSoundPlayer&)> act;
  bool busy;  // an effect is still playing when the operation runs
  std::vector<std::string> expected;
};

TEST(EffectSoundsTest, EachOperationSendsItsCommandsInOrder) {
  // PlayEffect stops and closes the MCI device before playing, but never calls the channel's Stop.
  // A busy channel makes PlayEffectNoStop send nothing. A background sound repeats Stop and Close
  // before Open and Play.
  const std::vector<Case> cases = {
      {"effect", [](auto& s) { s.PlayEffect("gong"); }, true, {"Stop MCI", "Close MCI", "play /cd/sons/gong.wav"}},
      {"loop", [](auto& s) { s.PlayEffectLoop("vent"); }, false, {"Stop MCI", "Close MCI", "loop /cd/sons/vent.wav"}},
      {"no-stop, silent", [](auto& s) { s.PlayEffectNoStop("pas"); }, false, {"play /cd/sons/pas.wav"}},
      {"no-stop, busy", [](auto& s) { s.PlayEffectNoStop("pas"); }, true, {}},
      {"stop all", [](auto& s) { s.StopAllSounds(); }, true, {"stop", "Stop MCI", "Close MCI"}},
      {"background",
       [](auto& s) { s.PlayBackgroundSound("foule"); },
       true,
       {"stop", "Stop MCI", "Close MCI", "Stop MCI", "Close MCI", "Open /cd/sons/foule.wav Alias MCI", "Play MCI"}},
      {"click", [](auto& s) { s.PlayClick(); }, false, {"memory 101"}},
      {"panel", [](auto& s) { s.PlayUiSound(2); }, false, {"memory 103"}},
      {"no such sound", [](auto& s) { s.PlayResourceSound(150); }, false, {}},
      {"held background",
       [](auto& s) {
         s.HoldBackgroundSound();
         s.PlayBackgroundSound("foule");
       },
       false,
       {"stop", "Stop MCI", "Close MCI"}},
      {"held background, released",
       [](auto& s) {
         // While held, each background request does only the stop-all part. Release then starts
         // the last one held (vent), and later requests play at once again.
         s.HoldBackgroundSound();
         s.PlayBackgroundSound("foule");
         s.PlayBackgroundSound("vent");
         s.ReleaseBackgroundSound();
         s.PlayBackgroundSound("pas");
       },
       false,
       {"stop", "Stop MCI", "Close MCI", "stop", "Stop MCI", "Close MCI",
        "stop", "Stop MCI", "Close MCI", "Stop MCI", "Close MCI", "Open /cd/sons/vent.wav Alias MCI", "Play MCI",
        "stop", "Stop MCI", "Close MCI", "Stop MCI", "Close MCI", "Open /cd/sons/pas.wav Alias MCI", "Play MCI"}},
      {"held background, stopped, released",
       [](auto& s) {
         s.HoldBackgroundSound();
         s.PlayBackgroundSound("foule");
         // StopAllSounds drops the held request, so the release that follows sends nothing.
         s.StopAllSounds();
         s.ReleaseBackgroundSound();
       },
       false,
       {"stop", "Stop MCI", "Close MCI", "stop", "Stop MCI", "Close MCI"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Journal journal;
    // Set before the player exists, so the first operation already sees the channel's state.
    journal.playing = c.busy;
    // Stand-in waves whose size names their number.
    media::EffectSoundPlayer sounds(
        journal, journal, [] { return std::string("/cd/sons/"); },
        [](int id) -> std::shared_ptr<const std::vector<std::uint8_t>> {
          // Only 101 and 103 give a wave, so the expected "memory 101" and "memory 103" show which
          // number PlayClick and PlayUiSound(2) asked for. 150 gets nothing, and nothing may be
          // sent.
          if (id != 101 && id != 103) return nullptr;
          return std::make_shared<const std::vector<std::uint8_t>>(static_cast<std::size_t>(id));
        });
    c.act(sounds);
    EXPECT_EQ(journal.entries, c.expected);
  }
}

using EffectChannelTest = MediaFixture;

TEST_F(EffectChannelTest, TheChannelOwnsTheWaveItPlaysFromMemory) {
  media::DeviceWavePlayer channel(backend);
  // 22050 silent samples at 22050 per second, one second long.
  auto wave = std::make_shared<const std::vector<std::uint8_t>>(media::MakeWave(std::vector<std::int16_t>(22050), 22050));
  // Watches without owning; expiry after Stop shows the channel held the last reference and let it
  // go.
  const std::weak_ptr<const std::vector<std::uint8_t>> watch = wave;
  channel.PlayMemory(std::move(wave));
  EXPECT_TRUE(channel.Playing());
  EXPECT_FALSE(watch.expired());
  channel.Stop();
  EXPECT_FALSE(channel.Playing());
  EXPECT_TRUE(watch.expired());
}

TEST_F(EffectChannelTest, MissingFilesAreSilentAndSoundsEndOnTheirOwn) {
  media::DeviceWavePlayer channel(backend);
  channel.PlayFile(folder.slash() + "absent.wav", false);
  EXPECT_FALSE(channel.Playing());
  // A 150 ms wave must end without a Stop; Until pumps the UI loop while waiting.
  channel.PlayFile(WriteWave("bref.wav", 150), false);
  EXPECT_TRUE(channel.Playing());
  EXPECT_TRUE(ui.Until([&] { return !channel.Playing(); }));
  // A loop goes on past its end.
  channel.PlayFile(WriteWave("bref.wav", 150), true);
  // 400 ms is well past the 150 ms length, so still playing means the loop restarted.
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  EXPECT_TRUE(channel.Playing());
}

TEST_F(EffectChannelTest, TheProgramsOwnSoundsPlay) {
  media::OwnSounds own;
  for (int id : {media::kClickSound, media::kPanelSound, media::kCutOffSound}) {
    SCOPED_TRACE(id);
    const auto wave = own.Wave(id);
    ASSERT_NE(wave, nullptr);
    // The same pointer both times shows the wave is built once and kept.
    EXPECT_EQ(own.Wave(id), wave);  // made once
    auto device = backend.OpenMemory(wave);
    ASSERT_NE(device, nullptr);
    EXPECT_FALSE(device->Info().HasVideo());
    // Each own sound lasts between 10 ms and half a second.
    EXPECT_GT(device->Info().duration, 0.01);
    EXPECT_LT(device->Info().duration, 0.5);
  }
  // 102 has no sound of the program's own.
  EXPECT_EQ(own.Wave(102), nullptr);
}

}  // namespace
}  // namespace testmedia
