/*
 * Loads the four piece images once and scales them on demand to the requested device-pixel size,
 * caching one pixmap per picture for the last size only.
 */
#include "view/PiecePictures.h"

PiecePictures::PiecePictures() {
    for (int i = 0; i < 4; ++i)
        m_sources[i] = QImage(QStringLiteral(":/pieces/large/%1.png").arg(i));
}

QPixmap PiecePictures::Picture(int picture, QSize size, qreal ratio) const {
    if (picture < 0 || picture > 3 || m_sources[picture].isNull() || size.isEmpty()) return {};
    const QSize device = (QSizeF(size) * ratio).toSize();
    if (device != m_scaledSize) {
        m_scaled.fill(QPixmap());
        m_scaledSize = device;
    }
    QPixmap& scaled = m_scaled[picture];
    // Equal device sizes can come from different ratios (40 at 2.0, 80 at 1.0), hence the ratio
    // check.
    if (scaled.isNull() || scaled.devicePixelRatio() != ratio) {
        scaled = QPixmap::fromImage(
            m_sources[picture].scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        scaled.setDevicePixelRatio(ratio);
    }
    return scaled;
}
