#pragma once
// Jobs handed from decoding threads to the interface thread through Qt's event
// loop. A job posted while no application object exists is dropped.
#include <functional>

namespace media {

void PostToInterfaceThread(std::function<void()> job);

}  // namespace media
