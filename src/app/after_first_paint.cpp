#include "after_first_paint.h"

#include <QEvent>
#include <QTimer>

namespace kutyapik {

namespace {

// Lives on the widget, as its child, until its work is done.
class FirstPaintWatcher final : public QObject {
public:
    FirstPaintWatcher(QWidget& widget, std::function<void()> then)
        : QObject(&widget), then_(std::move(then)) {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            watched->removeEventFilter(this);
            // The paint event comes before the picture is painted and flushed; a zero timer
            // fires from the event loop, once both are done.
            QTimer::singleShot(0, this, [this] {
                then_();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> then_;
    bool seen_ = false;
};

}  // namespace

void afterFirstPaint(QWidget& widget, std::function<void()> then) {
    new FirstPaintWatcher(widget, std::move(then));
}

}  // namespace kutyapik
