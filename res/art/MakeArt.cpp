// Draws the game's pictures: the four pieces (50 px and 100 px for dense screens, 256 px for
// the board's larger sizes), the grab cursor, and the application and document icons in the sizes
// the desktop asks for.
// Run by res/art/make-art.sh; the PNGs it writes are checked in, so the build never needs it.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <cstdio>

namespace {

struct PieceColours {
    QColor light;  // lit upper left of the face
    QColor base;
    QColor dark;  // shaded lower right
    QColor rim;   // the lighter ring round the edge
    QColor edge;  // thin outline that keeps the disc crisp on light squares
};

const PieceColours kRed{QColor(255, 140, 120), QColor(214, 38, 30), QColor(110, 10, 8),
                        QColor(255, 170, 150), QColor(70, 6, 4)};
const PieceColours kGreen{QColor(150, 235, 140), QColor(40, 160, 50), QColor(10, 70, 18),
                          QColor(185, 245, 175), QColor(6, 45, 10)};

// All drawing is done in a 50 x 50 space and scaled, so both sizes share one design.
void DrawDisc(QPainter& p, const PieceColours& c) {
    const QPointF centre(25, 25);
    const double outer = 23.5;
    const double face = 18.0;

    // Body: lit from the upper left, falling off to the lower right.
    QLinearGradient body(QPointF(6, 6), QPointF(44, 44));
    body.setColorAt(0.0, c.rim);
    body.setColorAt(0.45, c.base);
    body.setColorAt(1.0, c.dark);
    p.setPen(QPen(c.edge, 1.0));
    p.setBrush(body);
    p.drawEllipse(centre, outer, outer);

    // The lighter rim: a soft highlight ring just inside the edge, strongest at the top left.
    QLinearGradient rimGrad(QPointF(8, 8), QPointF(40, 40));
    QColor rimLight = c.rim;
    rimLight.setAlpha(230);
    QColor rimFade = c.rim;
    rimFade.setAlpha(40);
    rimGrad.setColorAt(0.0, rimLight);
    rimGrad.setColorAt(1.0, rimFade);
    p.setPen(QPen(QBrush(rimGrad), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, outer - 1.6, outer - 1.6);

    // A recessed face: the shading reversed, so the ring reads as raised.
    QRadialGradient faceGrad(QPointF(21, 20), face * 1.3, QPointF(18, 17));
    faceGrad.setColorAt(0.0, c.light);
    faceGrad.setColorAt(0.55, c.base);
    faceGrad.setColorAt(1.0, c.dark);
    QLinearGradient groove(QPointF(10, 10), QPointF(40, 40));
    groove.setColorAt(0.0, c.dark);
    groove.setColorAt(1.0, c.rim);
    p.setPen(QPen(QBrush(groove), 1.4));
    p.setBrush(faceGrad);
    p.drawEllipse(centre, face, face);

    // Two fine ridges on the face, as on a turned wooden piece.
    QColor ridge = c.dark;
    ridge.setAlpha(90);
    p.setPen(QPen(ridge, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 13.0, 13.0);
    p.drawEllipse(centre, 8.0, 8.0);

    // Specular glint at the upper left.
    QRadialGradient glint(QPointF(16, 14), 7);
    glint.setColorAt(0.0, QColor(255, 255, 255, 150));
    glint.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glint);
    p.drawEllipse(QPointF(16, 14), 7, 7);
}

// The colours of a king's crown: a dark body with a light outline, the tints of its own side,
// so the crown reads at a glance at 50 px and both kings look alike but for their colour.
struct CrownColours {
    QColor top;
    QColor bottom;
    QColor outline;
    QColor band;
    QColor tip;  // the balls on the three points
};

const CrownColours kRedCrown{QColor(80, 8, 6), QColor(40, 2, 2), QColor(255, 150, 130, 140),
                             QColor(255, 150, 130, 170), QColor(255, 180, 160, 200)};
const CrownColours kGreenCrown{QColor(6, 62, 14), QColor(2, 30, 6), QColor(175, 245, 165, 160),
                               QColor(175, 245, 165, 190), QColor(195, 250, 185, 220)};

// A king's mark: a crown whose band curves across the disc.
void DrawCrown(QPainter& p, const CrownColours& c) {
    QPainterPath crown;
    crown.moveTo(12.5, 30.5);
    crown.lineTo(11.0, 18.0);
    crown.lineTo(17.5, 24.0);
    crown.lineTo(25.0, 14.5);
    crown.lineTo(32.5, 24.0);
    crown.lineTo(39.0, 18.0);
    crown.lineTo(37.5, 30.5);
    crown.quadTo(25.0, 36.5, 12.5, 30.5);
    crown.closeSubpath();
    QLinearGradient fill(QPointF(12, 15), QPointF(38, 36));
    fill.setColorAt(0.0, c.top);
    fill.setColorAt(1.0, c.bottom);
    p.setPen(QPen(c.outline, 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(crown);
    // The curved band under the points.
    QPainterPath band;
    band.moveTo(13.2, 27.0);
    band.quadTo(25.0, 32.5, 36.8, 27.0);
    p.setPen(QPen(c.band, 1.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(band);
    p.setPen(Qt::NoPen);
    p.setBrush(c.tip);
    for (const QPointF tip : {QPointF(11.0, 18.0), QPointF(25.0, 14.5), QPointF(39.0, 18.0)})
        p.drawEllipse(tip, 1.4, 1.4);
}

QImage NewImage(int size) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

QImage DrawPiece(int picture, int size) {
    QImage img = NewImage(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 50.0, size / 50.0);
    switch (picture) {
        case 0:
            DrawDisc(p, kRed);
            break;
        case 1:
            DrawDisc(p, kGreen);
            break;
        case 2:
            DrawDisc(p, kRed);
            DrawCrown(p, kRedCrown);
            break;
        default:
            DrawDisc(p, kGreen);
            DrawCrown(p, kGreenCrown);
            break;
    }
    return img;
}

// A closed hand seen from the back, knuckles up, in black outline on white: readable on both
// the dark and the light squares.
QImage DrawGrabCursor() {
    QImage img = NewImage(32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath hand;
    hand.addRoundedRect(QRectF(8.5, 12.5, 16, 13), 4.5, 4.5);
    for (int i = 0; i < 4; ++i) hand.addRoundedRect(QRectF(8.5 + i * 4, 9.5, 4, 7), 2, 2);
    hand.addRoundedRect(QRectF(5.5, 14.5, 6, 5), 2.5, 2.5);  // the thumb folded in
    hand = hand.simplified();
    p.setPen(QPen(Qt::black, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(hand);
    p.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::RoundCap));
    for (int i = 1; i < 4; ++i) p.drawLine(QPointF(8.5 + i * 4, 11.5), QPointF(8.5 + i * 4, 15.5));
    p.drawLine(QPointF(11.5, 17.5), QPointF(14.0, 17.5));
    return img;
}

// Application icon: a corner of the board with a red and a green piece on it.
void DrawAppIcon(QPainter& p) {
    QPainterPath plate;
    plate.addRoundedRect(QRectF(4, 4, 120, 120), 18, 18);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(238, 226, 200));
    p.drawPath(plate);
    p.save();
    p.setClipPath(plate);
    p.setBrush(QColor(100, 100, 100));
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            if ((row + col) % 2 == 1) p.drawRect(QRectF(4 + col * 30, 4 + row * 30, 30, 30));
    p.restore();
    p.setPen(QPen(QColor(60, 45, 30), 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(plate);

    p.save();
    p.translate(10, 42);
    p.scale(1.5, 1.5);
    DrawDisc(p, kGreen);
    p.restore();
    p.save();
    p.translate(44, 54);
    p.scale(1.5, 1.5);
    DrawDisc(p, kRed);
    DrawCrown(p, kRedCrown);
    p.restore();
}

// Document icon: a sheet with a folded corner carrying a small board and a piece.
void DrawDocumentIcon(QPainter& p) {
    QPainterPath sheet;
    sheet.moveTo(22, 6);
    sheet.lineTo(84, 6);
    sheet.lineTo(108, 30);
    sheet.lineTo(108, 122);
    sheet.lineTo(22, 122);
    sheet.closeSubpath();
    p.setPen(QPen(QColor(90, 90, 90), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(252, 252, 248));
    p.drawPath(sheet);
    QPainterPath fold;
    fold.moveTo(84, 6);
    fold.lineTo(84, 30);
    fold.lineTo(108, 30);
    fold.closeSubpath();
    p.setBrush(QColor(215, 215, 210));
    p.drawPath(fold);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(238, 226, 200));
    p.drawRect(QRectF(33, 44, 64, 64));
    p.setBrush(QColor(100, 100, 100));
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            if ((row + col) % 2 == 1) p.drawRect(QRectF(33 + col * 16, 44 + row * 16, 16, 16));
    p.setPen(QPen(QColor(60, 45, 30), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(33, 44, 64, 64));
    p.save();
    p.translate(46, 58);
    p.scale(0.8, 0.8);
    DrawDisc(p, kRed);
    p.restore();
}

QImage DrawIcon(bool document, int size) {
    QImage img = NewImage(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 128.0, size / 128.0);
    if (document)
        DrawDocumentIcon(p);
    else
        DrawAppIcon(p);
    return img;
}

bool Save(const QImage& img, const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    if (!img.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-art RES_DIR\n");
        return 2;
    }
    const QString res = QString::fromLocal8Bit(argv[1]);
    bool ok = true;
    for (int pic = 0; pic < 4; ++pic) {
        ok &= Save(DrawPiece(pic, 50), res + QString("/pieces/%1.png").arg(pic));
        ok &= Save(DrawPiece(pic, 100), res + QString("/pieces/%1@2x.png").arg(pic));
        // The board scales with its window: larger squares scale this one down.
        ok &= Save(DrawPiece(pic, 256), res + QString("/pieces/large/%1.png").arg(pic));
    }
    ok &= Save(DrawGrabCursor(), res + "/cursors/grab.png");
    ok &= Save(DrawIcon(false, 128), res + "/icons/korvex.png");
    ok &= Save(DrawIcon(true, 128), res + "/icons/document.png");
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString dir = res + QString("/icons/hicolor/%1x%1/").arg(size);
        ok &= Save(DrawIcon(false, size), dir + "apps/korvex.png");
        ok &= Save(DrawIcon(true, size), dir + "mimetypes/application-x-korvex.png");
    }
    return ok ? 0 : 1;
}
