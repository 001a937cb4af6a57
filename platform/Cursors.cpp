/*
 * Makes the board's cursors: grab from a resource picture with its hotspot centred, else Qt's
 * closed hand.
 */
#include "platform/Cursors.h"

#include <QPixmap>

QCursor GrabCursor() {
    const QPixmap picture(QStringLiteral(":/cursors/grab.png"));
    if (picture.isNull()) return QCursor(Qt::ClosedHandCursor);
    return QCursor(picture, picture.width() / 2, picture.height() / 2);
}

QCursor BlankCursor() {
    return QCursor(Qt::BlankCursor);
}
