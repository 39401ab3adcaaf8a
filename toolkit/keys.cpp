/*
 * Key tests and focus painting shared by controls that act like buttons: two tests classify a key
 * press by its key and its exact modifiers, and PaintFocusFrame draws the style's focus rectangle
 * once a widget has painted itself.
 */
#include "keys.h"

#include <QKeyEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QWidget>

bool IsActivationKey(const QKeyEvent& event) {
    // Any modifier but the keypad flag rejects the key, so Shift+Space never activates, while
    // keypad Enter does.
    if (event.modifiers() & ~Qt::KeypadModifier) return false;
    return event.key() == Qt::Key_Space || event.key() == Qt::Key_Return ||
           event.key() == Qt::Key_Enter;
}

bool IsContextKey(const QKeyEvent& event) {
    return (event.key() == Qt::Key_Menu && event.modifiers() == Qt::NoModifier) ||
           (event.key() == Qt::Key_F10 && event.modifiers() == Qt::ShiftModifier);
}

void PaintFocusFrame(QWidget& widget) {
    if (!widget.hasFocus()) return;
    QStylePainter painter(&widget);
    QStyleOptionFocusRect frame;
    frame.initFrom(&widget);
    frame.backgroundColor = widget.palette().color(QPalette::Window);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
}
