// svg-preview: renders SVG pictures with QSvgRenderer into a PNG.
//
//   svg-preview in.svg out.png [scale]
//       renders one picture at the given scale (default 1).
//   svg-preview --sheet out.png scale in1.svg in2.svg ...
//       renders several pictures side by side on a checkerboard
//       contact sheet (transparent areas become visible).
//
// Exits with a non-zero status when a file cannot be parsed
// (QSvgRenderer::isValid() is false), when Qt printed a warning
// while loading it (for example about an unsupported element), or when
// the file uses features Qt's SVG Tiny renderer would quietly ignore.

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QtGlobal>

#include <cstdio>
#include <vector>

static int g_warnings = 0;

static void messageHandler(QtMsgType type, const QMessageLogContext&, const QString& msg) {
    if (type != QtDebugMsg && type != QtInfoMsg)
        ++g_warnings;
    std::fprintf(stderr, "qt: %s\n", qPrintable(msg));
}

// Qt's renderer silently ignores some features it does not support; the
// pictures must not rely on them, so look for them in the file text too.
static bool usesUnsupportedFeatures(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;  // QSvgRenderer reports the error
    const QString text = QString::fromUtf8(file.readAll());
    static const QRegularExpression re(
        QStringLiteral("<(filter|mask|clipPath|pattern|style|image|text|marker|foreignObject)\\b|"
                       "\\b(style|filter|mask|clip-path|marker-start|marker-mid|marker-end)\\s*="));
    bool found = false;
    QRegularExpressionMatchIterator it = re.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        std::fprintf(stderr, "error: %s uses unsupported '%s'\n", qPrintable(path),
                     qPrintable(m.captured(0)));
        found = true;
    }
    return found;
}

static bool renderOne(const QString& path, double scale, QImage* out) {
    const int before = g_warnings;
    const bool unsupported = usesUnsupportedFeatures(path);
    QSvgRenderer renderer(path);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "error: %s is not a valid SVG\n", qPrintable(path));
        return false;
    }
    const QSize base = renderer.defaultSize();
    const QSize size(qRound(base.width() * scale), qRound(base.height() * scale));
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    renderer.render(&p, QRectF(0, 0, size.width(), size.height()));
    p.end();
    *out = img;
    if (unsupported)
        return false;
    if (g_warnings != before) {
        std::fprintf(stderr, "error: Qt reported warnings for %s\n", qPrintable(path));
        return false;
    }
    return true;
}

static void drawChecker(QPainter& p, const QRect& r) {
    const int cell = 8;
    for (int y = r.top(); y < r.bottom(); y += cell)
        for (int x = r.left(); x < r.right(); x += cell) {
            const bool dark = ((x - r.left()) / cell + (y - r.top()) / cell) % 2;
            p.fillRect(QRect(x, y, cell, cell).intersected(r),
                       dark ? QColor(200, 200, 200) : QColor(240, 240, 240));
        }
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Installed after start-up so only messages about the pictures count.
    qInstallMessageHandler(messageHandler);

    const QStringList args = app.arguments();
    if (args.size() >= 5 && args.at(1) == QLatin1String("--sheet")) {
        const QString outPath = args.at(2);
        const double scale = args.at(3).toDouble();
        std::vector<QImage> images;
        bool ok = true;
        for (int i = 4; i < args.size(); ++i) {
            QImage img;
            if (!renderOne(args.at(i), scale > 0 ? scale : 1.0, &img))
                ok = false;
            else
                images.push_back(img);
        }
        const int gap = 10;
        int w = gap, h = 0;
        for (const QImage& img : images) {
            w += img.width() + gap;
            h = qMax(h, img.height());
        }
        QImage sheet(qMax(w, 1), h + 2 * gap, QImage::Format_ARGB32_Premultiplied);
        sheet.fill(QColor(255, 255, 255));
        QPainter p(&sheet);
        int x = gap;
        for (const QImage& img : images) {
            const QRect r(x, gap, img.width(), img.height());
            drawChecker(p, r);
            p.drawImage(r.topLeft(), img);
            x += img.width() + gap;
        }
        p.end();
        if (!sheet.save(outPath)) {
            std::fprintf(stderr, "error: cannot write %s\n", qPrintable(outPath));
            return 1;
        }
        return ok ? 0 : 1;
    }

    if (args.size() < 3 || args.size() > 4) {
        std::fprintf(stderr,
                     "usage: svg-preview in.svg out.png [scale]\n"
                     "       svg-preview --sheet out.png scale in1.svg [in2.svg ...]\n");
        return 2;
    }
    const double scale = args.size() == 4 ? args.at(3).toDouble() : 1.0;
    if (scale <= 0) {
        std::fprintf(stderr, "error: bad scale\n");
        return 2;
    }
    QImage img;
    if (!renderOne(args.at(1), scale, &img))
        return 1;
    if (!img.save(args.at(2))) {
        std::fprintf(stderr, "error: cannot write %s\n", qPrintable(args.at(2)));
        return 1;
    }
    return 0;
}
