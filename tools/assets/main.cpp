// strova-assets: renders Strova's pictures from their SVG sources into PNG files.
// Usage: strova-assets <list file> <svg folder> <output folder>
// Each line of the list: <source name> <output file> <width> <height>; "#" starts a comment.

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
        if (f.size() != 4 || !okW || !okH || w <= 0 || h <= 0) {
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
        const QImage image = s == 1 ? big : big.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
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
