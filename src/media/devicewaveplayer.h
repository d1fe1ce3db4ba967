/*
 * Holds at most one backend device and destroys it on stop. Playing asks the device only while one
 * is held, so a failed open reads as silent.
 */
#pragma once
// The effect channel on a device of the media backend.
#include "media/waveplayer.h"
#include "platform/mediabackend.h"

namespace media {

class DeviceWavePlayer : public WavePlayer {
 public:
  explicit DeviceWavePlayer(platform::MediaBackend& backend) : backend_(backend) {}

  void PlayFile(const std::string& path, bool loop) override;
  void PlayMemory(std::shared_ptr<const std::vector<std::uint8_t>> wave) override;
  void Stop() override { device_.reset(); }
  bool Playing() const override { return device_ && device_->Playing(); }

 private:
  void Start(std::unique_ptr<platform::MediaDevice> device, bool loop);

  // Held by reference, so the backend must outlive the player.
  platform::MediaBackend& backend_;
  std::unique_ptr<platform::MediaDevice> device_;
};

}  // namespace media
