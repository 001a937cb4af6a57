// The pictures, cursor, sounds and icons the program and the game window load by name.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QString>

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
