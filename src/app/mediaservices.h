#pragma once
// The viewer's media for the whole run: the media-control devices ("AVI",
// "MCI", "info") and the effect sounds, playing through the sound card or, where
// there is none, silently at the same pace.
#include <memory>

#include "media/effectsounds.h"
#include "platform/mediacontrol.h"
#include "views/mediafolders.h"

namespace app {

class MediaServices {
 public:
  virtual ~MediaServices() = default;
  // `folders` follows the disc found last: effect and background sounds are
  // looked up in its wave folder when they play.
  static std::unique_ptr<MediaServices> Create(const views::MediaFolders& folders);

  virtual platform::MediaControl& Control() = 0;
  virtual media::EffectSounds& Sounds() = 0;
  // An effect sound still plays (silently too, where there is no sound card).
  virtual bool EffectPlaying() const = 0;
  // A page's background sound waits until this is called, once the window is
  // on screen: the first sound starts the sound system, which takes a while.
  virtual void StartBackgroundSounds() = 0;
};

}  // namespace app
