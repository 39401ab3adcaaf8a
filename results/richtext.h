#pragma once
// The result document in Qt's rich text: filling the view, reading back
// what it holds (the user's edits included), printing it and making a PDF
// file of it.

#include "resultdocument.h"

class QByteArray;
class QPagedPaintDevice;
class QTextDocument;

// Replaces the whole content of `text` with the document; the undo history
// starts afresh.
void FillTextDocument(QTextDocument& text, const TResultDocument& document);

// What `text` holds now: paragraphs, their left indent, and runs of font
// name, size and bold. Formats beyond these are not kept.
TResultDocument DocumentFromText(const QTextDocument& text);

// Prints `text` on `device` as one job, on as many pages as it needs. A
// device that keeps no margin of its own (a PDF file) gets margins of 15 mm;
// a printer's whole printable area is used.
void PrintTextDocument(const QTextDocument& text, QPagedPaintDevice& device);

// `text` as a PDF file: an A4 page with the margins of the printed document,
// the fonts embedded, no title.
QByteArray PdfFromText(const QTextDocument& text);
