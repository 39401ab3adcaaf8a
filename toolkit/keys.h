#pragma once
// Small keyboard helpers shared by the controls that act like buttons.

class QKeyEvent;
class QWidget;

// Space, Return or Enter (on the keypad too) without other modifiers: what
// presses a focused control.
bool IsActivationKey(const QKeyEvent& event);

// The context-menu key or Shift+F10: what opens the context of a control.
bool IsContextKey(const QKeyEvent& event);

// Draws the style's focus frame around `widget` when it has the focus; for
// controls that are not buttons but can be pressed.
void PaintFocusFrame(QWidget& widget);
