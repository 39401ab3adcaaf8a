/*
 * A focusable QLabel drawn as a link that emits clicked() on a left-button release inside it or on
 * an activation key, and paints the style's focus frame over its text while it has the focus.
 */
#include "linklabel.h"

#include <QMouseEvent>

#include "keys.h"

TLinkLabel::TLinkLabel(const QString& objectName, const QString& text, const QColor& colour,
                       QWidget* parent)
    : QLabel(text, parent) {
    setObjectName(objectName);
    // Plain text, so markup in the caption is shown as written.
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, colour);
    setPalette(palette);
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the label counts as a cancelled press, as with a button.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    QLabel::mouseReleaseEvent(event);
}

void TLinkLabel::keyPressEvent(QKeyEvent* event) {
    if (IsActivationKey(*event)) {
        event->accept();
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void TLinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    PaintFocusFrame(*this);
}
