#pragma once
// The colours of the program's windows, in one place: the main window's, which
// the subject and the progress windows share.

#include <QColor>

namespace colours {

// The background of the main and the subject window.
inline const QColor kBackground(234, 233, 215);
// Headings and captions: the main window's section heading, the subject
// window's headings, the progress window's labels.
inline const QColor kHeadingBlue(0, 83, 208);
// The step strips: not yet done, done, to be done again. Light blue also
// colours the main window's headings on black.
inline const QColor kLightBlue(166, 202, 240);
inline const QColor kGreen(0, 128, 0);
inline const QColor kPink(255, 128, 205);
// An option that a measurement of the sample points at.
inline const QColor kSuggested(255, 232, 128);

}  // namespace colours
