// The pictures, cursor, sounds and icons the program and the game window load by name.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QString>
#include <utility>

TEST(Resources, PiecePicturesAreFiftyPixelsWithSharpDoubles) {
    for (int picture = 0; picture < 4; ++picture) {
        const QImage normal(QString(":/pieces/%1.png").arg(picture));
        const QImage dense(QString(":/pieces/%1@2x.png").arg(picture));
        EXPECT_EQ(normal.size(), QSize(50, 50)) << picture;
        EXPECT_EQ(dense.size(), QSize(100, 100)) << picture;
        // A disc on a transparent ground: corners clear, centre solid.
        EXPECT_EQ(qAlpha(normal.pixel(0, 0)), 0) << picture;
        EXPECT_EQ(qAlpha(normal.pixel(25, 25)), 255) << picture;
    }
    // Red and green pieces differ in colour, men and kings in their pictures.
    const QImage red(":/pieces/0.png");
    const QImage green(":/pieces/1.png");
    EXPECT_GT(qRed(red.pixel(25, 25)), qGreen(red.pixel(25, 25)));
    EXPECT_GT(qGreen(green.pixel(25, 25)), qRed(green.pixel(25, 25)));
    EXPECT_NE(QImage(":/pieces/0.png"), QImage(":/pieces/2.png"));
    EXPECT_NE(QImage(":/pieces/1.png"), QImage(":/pieces/3.png"));
}

// Each king is its man with a dark crown across the middle of the disc, and nothing else: no
// blotches elsewhere that could hide which side it belongs to.
TEST(Resources, BothKingsCarryACrownAtBothSizes) {
    const auto brightness = [](QRgb c) { return qRed(c) + qGreen(c) + qBlue(c); };
    for (const auto& [man, king] : {std::pair{0, 2}, std::pair{1, 3}}) {
        for (const auto& [suffix, scale] : {std::pair{"", 1}, std::pair{"@2x", 2}}) {
            const QImage manImage(QString(":/pieces/%1%2.png").arg(man).arg(suffix));
            const QImage kingImage(QString(":/pieces/%1%2.png").arg(king).arg(suffix));
            const auto at = [scale](const QImage& img, int x, int y) {
                return img.pixel(x * scale, y * scale);
            };
            for (const QPoint crown : {QPoint(25, 24), QPoint(15, 25), QPoint(35, 25)}) {
                EXPECT_LT(3 * brightness(at(kingImage, crown.x(), crown.y())),
                          brightness(at(manImage, crown.x(), crown.y())))
                    << king << suffix << " at " << crown.x() << "," << crown.y();
            }
            for (const QPoint plain : {QPoint(25, 40), QPoint(25, 8), QPoint(8, 25)}) {
                EXPECT_NEAR(brightness(at(kingImage, plain.x(), plain.y())),
                            brightness(at(manImage, plain.x(), plain.y())), 30)
                    << king << suffix << " at " << plain.x() << "," << plain.y();
            }
        }
    }
}

TEST(Resources, CursorAndIconsLoad) {
    EXPECT_EQ(QImage(":/cursors/grab.png").size(), QSize(32, 32));
    EXPECT_EQ(QImage(":/icons/korvex.png").size(), QSize(128, 128));
    EXPECT_EQ(QImage(":/icons/document.png").size(), QSize(128, 128));
}

TEST(Resources, TenDistinctWaveSounds) {
    QList<QByteArray> seen;
    for (int n : {152, 154, 155, 157, 158, 162, 163, 164, 166, 167}) {
        QFile file(QString(":/sounds/%1.wav").arg(n));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << n;
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WAVE") << n;
        EXPECT_LT(bytes.size(), 100 * 1024) << n;  // short effects
        EXPECT_FALSE(seen.contains(bytes)) << n;
        seen << bytes;
    }
}
