#include "report_pdf.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace kutyapik {

QByteArray reportPdf(const ProgressReport& report, ReportSpan span, std::int64_t today,
                     const QString& childName) {
    (void)report;
    (void)span;
    (void)today;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&pdf);
    painter.drawText(QPointF(100, 100), childName);
    painter.end();
    return bytes;
}

}  // namespace kutyapik
