// strova-assets: renders Strova's pictures from their SVG sources into PNG files.
// Usage: strova-assets <list file> <svg folder> <output folder>
// Each line of the list: <source name> <output file> <width> <height> [grey]; "#" starts a
// comment. "grey" writes the picture with each pixel's colour the mean of its red, green and
// blue (alpha as it is): the greyed follow star of a row, drawn without an effect.

#include <QFile>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // text in the splash needs the font database
    if (argc != 4) {
        std::fprintf(stderr, "usage: strova-assets <list file> <svg folder> <output folder>\n");
        return 2;
    }
    QFile list(QString::fromLocal8Bit(argv[1]));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "strova-assets: cannot read %s\n", argv[1]);
        return 1;
    }
    const QDir svgDir(QString::fromLocal8Bit(argv[2]));
    const QDir outDir(QString::fromLocal8Bit(argv[3]));
    int failures = 0;
    int written = 0;
    QTextStream in(&list);
    while (!in.atEnd()) {
        const QString line = in.readLine().section(QLatin1Char('#'), 0, 0).trimmed();
        if (line.isEmpty())
            continue;
        const QStringList f = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool okW = false;
        bool okH = false;
        const int w = f.value(2).toInt(&okW);
        const int h = f.value(3).toInt(&okH);
        const bool grey = f.size() == 5 && f[4] == QStringLiteral("grey");
        if ((f.size() != 4 && !grey) || !okW || !okH || w <= 0 || h <= 0) {
            std::fprintf(stderr, "strova-assets: bad line: %s\n", qPrintable(line));
            ++failures;
            continue;
        }
        QSvgRenderer svg(svgDir.filePath(f[0] + QStringLiteral(".svg")));
        if (!svg.isValid()) {
            std::fprintf(stderr, "strova-assets: cannot read %s.svg\n", qPrintable(f[0]));
            ++failures;
            continue;
        }
        // Render at 4x and scale down: small icons keep smooth edges and even strokes.
        const int s = qMax(1, qMin(4, 4096 / qMax(w, h)));
        QImage big(w * s, h * s, QImage::Format_ARGB32_Premultiplied);
        big.fill(Qt::transparent);
        {
            QPainter p(&big);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            svg.render(&p, QRectF(0, 0, w * s, h * s));
        }
        QImage image = s == 1 ? big : big.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (grey) {
            // On premultiplied pixels, as a desaturating shader sees them.
            image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            for (int y = 0; y < image.height(); ++y) {
                auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
                for (int x = 0; x < image.width(); ++x) {
                    const QRgb px = line[x];
                    const int mean = (qRed(px) + qGreen(px) + qBlue(px) + 1) / 3;
                    line[x] = qRgba(mean, mean, mean, qAlpha(px));
                }
            }
        }
        const QString out = outDir.filePath(f[1]);
        if (!image.convertToFormat(QImage::Format_ARGB32).save(out, "PNG", 9)) {
            std::fprintf(stderr, "strova-assets: cannot write %s\n", qPrintable(out));
            ++failures;
            continue;
        }
        ++written;
    }
    std::printf("strova-assets: %d pictures written\n", written);
    return failures ? 1 : 0;
}
