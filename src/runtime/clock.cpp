#include "runtime/clock.h"

#include <QTime>

namespace runtime {

QString SystemClock::TimeText() const
{
    return QTime::currentTime().toString(u"HH:mm:ss");
}

}  // namespace runtime
