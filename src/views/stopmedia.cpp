/*
 * Each call stops all sounds, sends "stop avi", then halts the clock "SlideTimer".
 */
#include "views/stopmedia.h"

#include <QTimer>

namespace views {

void StopMedia(const ViewContext& context) {
  context.sounds.StopAllSounds();
  context.mci.SendMci("stop avi");
  context.Control<QTimer>("SlideTimer").stop();
}

}  // namespace views
