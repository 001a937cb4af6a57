// The players' names for the move list and the game records.
#include <pwd.h>
#include <unistd.h>

#include "net/NetGameSocket.h"
#include "view/KorvexView.h"

QString KorvexView::SystemUserName() {
    // The full name the system keeps (its first field), else the login name.
    if (const passwd* entry = getpwuid(getuid())) {
        const QString full = QString::fromLocal8Bit(entry->pw_gecos).section(',', 0, 0).trimmed();
        if (!full.isEmpty()) return full;
        if (entry->pw_name && *entry->pw_name) return QString::fromLocal8Bit(entry->pw_name);
    }
    const QString login = qEnvironmentVariable("USER");
    return login.isEmpty() ? QStringLiteral("Player") : login;
}

QString KorvexView::OpponentName() {
    if (!m_game.RemoteOpponent()) return QStringLiteral("Korvex Master");
    const QString peer = Net().m_peerName;
    return peer.isEmpty() ? QStringLiteral("?") : peer;
}
