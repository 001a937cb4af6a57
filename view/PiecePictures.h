// The four piece pictures at the size the board draws them: scaled smoothly from large sources
// once per size and kept, so painting a resized board costs no scaling.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <array>

class PiecePictures {
  public:
    PiecePictures();
    // Picture 0 to 3 for size logical pixels on a device of ratio; null when the source is
    // missing (the caller draws a stand-in).
    QPixmap Picture(int picture, QSize size, qreal ratio) const;

  private:
    std::array<QImage, 4> m_sources;
    mutable std::array<QPixmap, 4> m_scaled;
    mutable QSize m_scaledSize;  // in device pixels
};
