#include "StrovaTestPicture.h"

#include <QBuffer>
#include <QColor>
#include <QImage>

namespace StrovaTestPicture {

QByteArray png(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(QColor(30, 120, 60));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

} // namespace StrovaTestPicture
