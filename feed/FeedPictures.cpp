#include "FeedPictures.h"

#include "FeedRandom.h"

#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

struct Kit
{
    QColor main, second;
};
const Kit kKits[] = { { QColor(0xC8, 0x10, 0x2E), QColor(0xFF, 0xFF, 0xFF) }, { QColor(0x1D, 0x42, 0x8A), QColor(0xF2, 0xC1, 0x00) },
                      { QColor(0x00, 0x7A, 0x3D), QColor(0xFF, 0xFF, 0xFF) }, { QColor(0x6C, 0x1D, 0x45), QColor(0x99, 0xD6, 0xEA) },
                      { QColor(0x11, 0x11, 0x11), QColor(0xE0, 0x5A, 0x00) }, { QColor(0x7A, 0xC1, 0xF0), QColor(0x1C, 0x2C, 0x5B) } };

void verticalGradient(QPainter &p, const QColor &top, const QColor &bottom)
{
    QLinearGradient g(0, 0, 0, FeedPictures::kHeight);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(0, 0, FeedPictures::kWidth, FeedPictures::kHeight, g);
}

void pitch(QPainter &p, FeedRandom &rnd)
{
    const int bands = 10;
    for (int b = 0; b < bands; ++b)
        p.fillRect(b * FeedPictures::kWidth / bands, 0, FeedPictures::kWidth / bands + 1, FeedPictures::kHeight,
                   b % 2 ? QColor(0x2E, 0x8B, 0x45) : QColor(0x27, 0x7A, 0x3C));
    p.setPen(QPen(QColor(255, 255, 255, 230), 4));
    p.setBrush(Qt::NoBrush);
    const QRectF field(24, 24, 592, 312);
    p.drawRect(field);
    p.drawLine(QPointF(320, 24), QPointF(320, 336));
    p.drawEllipse(QPointF(320, 180), 52, 52);
    for (int side = 0; side < 2; ++side) {
        const qreal x = side == 0 ? 24 : 616;
        const qreal dir = side == 0 ? 1 : -1;
        p.drawRect(QRectF(side == 0 ? x : x - 96, 80, 96, 200));
        p.drawRect(QRectF(side == 0 ? x : x - 34, 132, 34, 96));
        p.drawArc(QRectF(x + dir * 72 - 44, 136, 88, 88), side == 0 ? -53 * 16 : 127 * 16, 106 * 16);
    }
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawEllipse(QPointF(320, 180), 4, 4);
    // the ball, with its shadow
    const QPointF ball(rnd.range(120, 520), rnd.range(90, 270));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(ball + QPointF(6, 8), 17, 12);
    QRadialGradient shine(ball - QPointF(5, 5), 22);
    shine.setColorAt(0, Qt::white);
    shine.setColorAt(1, QColor(0xD8, 0xD8, 0xD8));
    p.setBrush(shine);
    p.setPen(QPen(QColor(0x33, 0x33, 0x33), 1.5));
    p.drawEllipse(ball, 18, 18);
    p.setBrush(QColor(0x22, 0x22, 0x22));
    p.setPen(Qt::NoPen);
    p.drawEllipse(ball, 6, 6);
}

void shirt(QPainter &p, FeedRandom &rnd, int id)
{
    const Kit kit = kKits[id % int(std::size(kKits))];
    // a dark shirt stands on a backdrop of its second colour
    const QColor backdrop = kit.main.lightness() < 60 ? kit.second : kit.main;
    verticalGradient(p, backdrop.darker(260), backdrop.darker(170));
    QPainterPath body;
    body.moveTo(285, 70);
    body.lineTo(205, 98);
    body.lineTo(150, 165);
    body.lineTo(190, 200);
    body.lineTo(222, 172);
    body.lineTo(222, 318);
    body.lineTo(418, 318);
    body.lineTo(418, 172);
    body.lineTo(450, 200);
    body.lineTo(490, 165);
    body.lineTo(435, 98);
    body.lineTo(355, 70);
    body.quadTo(320, 112, 285, 70);
    body.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kit.main);
    p.drawPath(body);
    p.save();
    p.setClipPath(body);
    p.setBrush(kit.second);
    for (int x = 236; x < 418; x += 56)
        p.drawRect(x, 60, 20, 270);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kit.second, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath collar;
    collar.moveTo(287, 72);
    collar.quadTo(320, 116, 353, 72);
    p.drawPath(collar);
    p.setPen(QPen(kit.main.darker(150), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(body);
    // on the move
    p.setPen(QPen(QColor(255, 255, 255, 210), 10, Qt::SolidLine, Qt::RoundCap));
    const qreal y = rnd.range(120, 300);
    p.drawLine(QPointF(515, y), QPointF(590, y));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 210));
    p.drawPolygon(QPolygonF({ QPointF(590, y - 20), QPointF(620, y), QPointF(590, y + 20) }));
}

void trophy(QPainter &p, FeedRandom &rnd)
{
    verticalGradient(p, QColor(0x14, 0x1E, 0x4A), QColor(0x2C, 0x12, 0x4F));
    QRadialGradient spot(320, 170, 230);
    spot.setColorAt(0, QColor(255, 255, 255, 70));
    spot.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(0, 0, FeedPictures::kWidth, FeedPictures::kHeight, spot);
    static const QColor confetti[] = { QColor(0xFF, 0x4D, 0x6D), QColor(0x4D, 0xD0, 0xFF), QColor(0xFF, 0xD1, 0x4D),
                                       QColor(0x7C, 0xFF, 0x8A), QColor(0xFF, 0xFF, 0xFF) };
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 60; ++i) {
        p.save();
        p.translate(rnd.range(0, FeedPictures::kWidth), rnd.range(0, FeedPictures::kHeight));
        p.rotate(rnd.range(0, 179));
        p.setBrush(confetti[rnd.range(0, int(std::size(confetti)) - 1)]);
        p.drawRect(-5, -2, 10, 4);
        p.restore();
    }
    QLinearGradient gold(240, 0, 400, 0);
    gold.setColorAt(0, QColor(0xB8, 0x86, 0x1B));
    gold.setColorAt(0.45, QColor(0xFF, 0xE0, 0x82));
    gold.setColorAt(1, QColor(0xA6, 0x72, 0x12));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(gold), 13, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(206, 92, 70, 80), 90 * 16, 180 * 16);
    p.drawArc(QRectF(364, 92, 70, 80), 270 * 16, 180 * 16);
    QPainterPath bowl;
    bowl.moveTo(245, 78);
    bowl.lineTo(395, 78);
    bowl.cubicTo(395, 170, 362, 214, 320, 214);
    bowl.cubicTo(278, 214, 245, 170, 245, 78);
    bowl.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawPath(bowl);
    p.drawRect(QRectF(308, 212, 24, 52));
    p.drawPolygon(QPolygonF({ QPointF(272, 264), QPointF(368, 264), QPointF(384, 302), QPointF(256, 302) }));
    p.setBrush(QColor(0x3B, 0x2A, 0x10));
    p.drawRect(QRectF(248, 302, 144, 18));
    p.setBrush(QColor(255, 255, 255, 90));
    QPainterPath gleam;
    gleam.moveTo(268, 90);
    gleam.cubicTo(268, 150, 285, 185, 300, 196);
    gleam.cubicTo(280, 170, 276, 130, 282, 90);
    gleam.closeSubpath();
    p.drawPath(gleam);
}

void microphone(QPainter &p, FeedRandom &rnd, int id)
{
    static const QColor warm[][2] = { { QColor(0x7B, 0x1E, 0x3A), QColor(0xE0, 0x6C, 0x3C) },
                                      { QColor(0x1E, 0x3A, 0x7B), QColor(0x3C, 0xA7, 0xE0) },
                                      { QColor(0x2B, 0x4A, 0x2E), QColor(0x8E, 0xC0, 0x5A) } };
    const int w = id / 4 % int(std::size(warm));
    verticalGradient(p, warm[w][0], warm[w][1]);
    p.translate(320, 180);
    p.rotate(rnd.range(-12, 12));
    p.translate(-320, -180);
    p.setBrush(Qt::NoBrush);
    for (int k = 1; k <= 3; ++k) {
        p.setPen(QPen(QColor(255, 255, 255, 200 - k * 45), 7, Qt::SolidLine, Qt::RoundCap));
        const qreal r = 60 + k * 34;
        p.drawArc(QRectF(320 - r, 130 - r, 2 * r, 2 * r), 150 * 16, 60 * 16);
        p.drawArc(QRectF(320 - r, 130 - r, 2 * r, 2 * r), -30 * 16, 60 * 16);
    }
    // stand and holder
    p.setPen(QPen(QColor(0x2A, 0x2A, 0x2A), 10, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(262, 70, 116, 150), 180 * 16, 180 * 16);
    p.drawLine(QPointF(320, 220), QPointF(320, 300));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2A, 0x2A, 0x2A));
    p.drawEllipse(QRectF(262, 292, 116, 26));
    // the head, with its grille
    QLinearGradient metal(282, 0, 358, 0);
    metal.setColorAt(0, QColor(0x9A, 0x9A, 0xA2));
    metal.setColorAt(0.4, QColor(0xF4, 0xF4, 0xF8));
    metal.setColorAt(1, QColor(0x7C, 0x7C, 0x86));
    const QRectF head(282, 52, 76, 128);
    p.setBrush(metal);
    p.drawRoundedRect(head, 38, 38);
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(head, 38, 38);
    p.setClipPath(clip);
    p.setPen(QPen(QColor(0x55, 0x55, 0x5E, 160), 2));
    for (int y = 64; y < 180; y += 9)
        p.drawLine(QPointF(282, y), QPointF(358, y));
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x44, 0x44, 0x4C));
    p.drawRect(QRectF(282, 140, 76, 8));
}

} // namespace

QByteArray FeedPictures::articlePng(int id, int category)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        FeedRandom rnd(FeedRandom::mix(0x91C7ull, quint64(id)));
        switch (category) {
        case 2:
            shirt(p, rnd, id);
            break;
        case 3:
            trophy(p, rnd);
            break;
        case 4:
            microphone(p, rnd, id);
            break;
        default:
            pitch(p, rnd);
            break;
        }
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // light compression: a picture costs a few milliseconds on the thread that serves it
    // (the app's own, for the in-process feed), at some 30 KB
    image.save(&buffer, "PNG", 80);
    return png;
}
