/*
 * Queues the job on the application object, so it runs later in that object's event loop.
 */
#include "media/interfacethread.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace media {

void PostToInterfaceThread(std::function<void()> job) {
  if (QCoreApplication* application = QCoreApplication::instance())
    QMetaObject::invokeMethod(application, std::move(job), Qt::QueuedConnection);
}

}  // namespace media
