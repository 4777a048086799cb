#include "startup/display.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QtGlobal>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstring>
#include <utility>

namespace startup {
namespace {

// The probe's connection stays open until Qt has made its own: an X server
// whose last client leaves resets itself, and a connection made during that
// reset fails, which Qt answers with an abort.
xcb_connection_t* probeConnection = nullptr;

bool xServerAnswers()
{
    // xcb_connect reads DISPLAY and XAUTHORITY exactly as Qt's X11 platform will.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return false;
    }
    releaseDisplayProbe();
    probeConnection = connection;
    return true;
}

// The compositor's socket: WAYLAND_DISPLAY (by default "wayland-0") under
// XDG_RUNTIME_DIR, or WAYLAND_DISPLAY itself when it is an absolute path.
bool waylandCompositorAnswers()
{
    QByteArray path = qgetenv("WAYLAND_DISPLAY");
    if (path.isEmpty())
        path = "wayland-0";
    if (!path.startsWith('/')) {
        const QByteArray runtimeDirectory = qgetenv("XDG_RUNTIME_DIR");
        if (runtimeDirectory.isEmpty())
            return false;
        path = runtimeDirectory + '/' + path;
    }

    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));

    const int socketDescriptor = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socketDescriptor < 0)
        return false;
    const bool answers = connect(socketDescriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(socketDescriptor);
    return answers;
}

// Qt tries the platforms of this list in turn and takes the first that starts;
// each entry may carry options after a colon ("xcb:nograb"). Without
// QT_QPA_PLATFORM, Qt prefers Wayland in a Wayland session except under GNOME.
QByteArrayList platformsQtWillTry()
{
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    if (!chosen.isEmpty())
        return chosen.split(';');
    const bool underGnome = qgetenv("XDG_CURRENT_DESKTOP").toLower().contains("gnome")
                            || qgetenv("XDG_SESSION_DESKTOP").toLower().contains("gnome");
    if (qgetenv("XDG_SESSION_TYPE") == "wayland" && !underGnome)
        return {"wayland", "xcb"};
    return {"xcb"};
}

}  // namespace

void releaseDisplayProbe()
{
    if (probeConnection)
        xcb_disconnect(std::exchange(probeConnection, nullptr));
}

bool displayReachable()
{
    for (const QByteArray& entry : platformsQtWillTry()) {
        const QByteArray platform = entry.split(':').constFirst().trimmed();
        if (platform == "xcb") {
            if (xServerAnswers())
                return true;
        } else if (platform.startsWith("wayland")) {
            if (waylandCompositorAnswers())
                return true;
        } else {
            return true;
        }
    }
    return false;
}

}  // namespace startup
