/*
 * Both play calls drop the current device before opening the next. Start keeps whatever the
 * backend returned and plays it only when it is non-null.
 */
#include "media/devicewaveplayer.h"

namespace media {

void DeviceWavePlayer::PlayFile(const std::string& path, bool loop) {
  Stop();
  Start(backend_.Open(path), loop);
}

void DeviceWavePlayer::PlayMemory(std::shared_ptr<const std::vector<std::uint8_t>> wave) {
  Stop();
  Start(backend_.OpenMemory(std::move(wave)), false);
}

void DeviceWavePlayer::Start(std::unique_ptr<platform::MediaDevice> device, bool loop) {
  device_ = std::move(device);
  if (device_) device_->Play(loop);
}

}  // namespace media
