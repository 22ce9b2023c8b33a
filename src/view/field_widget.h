#pragma once

// The field Picture1: a child window with a sunken two-pixel border that shows the seascape and
// the field's sprites in their drawing order, and over them what the player's controls have to
// say: the pause banner on a dimmed field, and for two seconds after each switch of the sound, a
// hint that tells whether it is on. In practice it shows a sum just lost with its answer, its
// right ghost glowing, and the end of a session.

#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

#include "change_tracker.h"
#include "game_window.h"
#include "label_fitter.h"
#include "picture_catalog.h"
#include "pointers.h"
#include "view_scale.h"

namespace kutyapik {

class FieldWidget : public QWidget {
    Q_OBJECT
public:
    // How long the sound hint stays.
    static constexpr int kSoundHintMs = 2000;

    FieldWidget(GameScene& scene, PictureCatalog& pictures, const Pointers& pointers,
                QWidget* parent);

    // Repaints what changed in the field since the last call.
    void sync();

    // The field's own pixels are shown `factor` times larger; the parent lays the widget out.
    void setScale(qreal factor);
    // The field's size as designed, border included, in unscaled pixels.
    QSize designedSize() const;

    void setPaused(bool paused);
    bool showsPause() const { return paused_; }
    // Shows the hint of the sound just switched on or off, for kSoundHintMs.
    void showSoundHint(bool soundOn);
    bool showsSoundHint() const {
        return hintTimer_.isActive() && (hint_ == Hint::SoundOn || hint_ == Hint::SoundOff);
    }
    // Shows the hint of the voice just switched on or off, as long.
    void showVoiceHint(bool voiceOn);
    bool showsVoiceHint() const {
        return hintTimer_.isActive() && (hint_ == Hint::VoiceOn || hint_ == Hint::VoiceOff);
    }
    // Shows, as long, that in practice the game chooses the numbers.
    void showOperandHint();
    bool showsOperandHint() const { return hintTimer_.isActive() && hint_ == Hint::GameChooses; }

    // What practice has to show now: the sum just lost (over the field, its ghost glowing) or
    // how a session that is over went (the game ends one after its last sum has shown).
    // Repaints where that changed.
    void showPractice(const std::optional<GameWindow::Reteaching>& reteaching,
                      const std::optional<GameWindow::PracticeSummary>& summary);
    const std::optional<GameWindow::Reteaching>& reteachingShown() const { return reteaching_; }
    const std::optional<GameWindow::PracticeSummary>& summaryShown() const { return summary_; }
    // Where the sum card, its ghost's glow and the end of a session lie now, in the field's
    // client pixels (unscaled, inside the border); empty while they do not show.
    QRectF shownSumCard() const;
    QRectF shownGlow() const;
    QRectF shownSessionEnd() const;

    // A mouse button went down on the field, on `target` where it hit one of the field's objects
    // (after which the press goes on as before).
    std::function<void(const SceneObject* target)> pressed;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // The field's client area starts inside the border.
    QPoint toClient(QPoint widgetPoint) const;
    void paintBorder(QPainter& painter) const;
    // Paints one rectangle of the widget (widget pixels), clipped to it.
    void paintArea(QPainter& painter, const QRect& area);
    // Repaints a rectangle of the client area (unscaled field pixels).
    void updateClient(const QRectF& client);
    // The field's client area, inside its border (unscaled field pixels, from 0).
    QRect clientRect() const;
    // What practice shows, painted over the scene inside `dirty` (client pixels).
    void paintPractice(QPainter& painter, const QRect& dirty);
    QSizeF sessionEndPictureSize() const;
    // Where the sum card lies for `reteaching`, and the glow around its ghost.
    QRectF reteachingPlace(const GameWindow::Reteaching& reteaching) const;
    QRectF sumCardPlaceFor(const GameWindow::Reteaching& reteaching) const;
    qreal sumCardFoot() const;
    QRectF ghostPlace(int ghost) const;
    QString hintText() const;

    GameScene& scene_;
    PictureCatalog& pictures_;
    const Pointers& pointers_;
    LabelFitter labels_;
    ChangeTracker changes_;
    ViewScale scale_;
    bool paused_ = false;
    enum class Hint { SoundOn, SoundOff, VoiceOn, VoiceOff, GameChooses };
    Hint hint_ = Hint::SoundOn;
    QTimer hintTimer_;
    std::optional<GameWindow::Reteaching> reteaching_;
    std::optional<GameWindow::PracticeSummary> summary_;
};

}  // namespace kutyapik
