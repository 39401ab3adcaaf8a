/*
 * Converts between TResultDocument and a QTextDocument, and renders a QTextDocument on paged
 * devices. FillTextDocument writes each paragraph as a block with its left indent and each run
 * with its own font, size and weight; DocumentFromText reads blocks and fragments back into the
 * same shape. Indents go through kTwipsPerLayoutUnit both ways, so they come back as they went in.
 * PrintTextDocument prints a rescaled copy, never the document passed in, and PdfFromText runs it
 * on an A4 PDF writer into memory.
 */
#include "richtext.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <cmath>
#include <memory>

#include "qtutf8.h"

namespace {

// The text layout counts in pixels of a 96 dpi device: 15 twips each.
constexpr double kTwipsPerLayoutUnit = 1440.0 / 96.0;
// Layout pixels to points: a 16 pixel font is 12 points.
constexpr double kPointsPerPixel = 72.0 / 96.0;

QTextCharFormat CharFormat(const std::string& font, double pointSize, bool bold) {
    QTextCharFormat format;
    format.setFontFamilies(QStringList{FromUtf8(font)});
    format.setFontPointSize(pointSize);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    return format;
}

QTextBlockFormat BlockFormat(const TParagraph& paragraph) {
    QTextBlockFormat format;
    // Twips to layout pixels: 720 twips, half an inch, become a 48 pixel margin.
    format.setLeftMargin(paragraph.LeftIndentTwips / kTwipsPerLayoutUnit);
    return format;
}

std::string FontName(const QTextCharFormat& format, const std::string& fallback) {
    const QStringList families = format.fontFamilies().toStringList();
    // A run whose format names no family takes the document's default font.
    if (families.isEmpty() || families.first().isEmpty()) return fallback;
    return ToUtf8(families.first());
}

double PointSize(const QTextCharFormat& format, double fallback) {
    // A format may carry a size in points or in pixels; with neither set, the run takes the
    // document's size.
    if (format.fontPointSize() > 0) return format.fontPointSize();
    if (format.hasProperty(QTextFormat::FontPixelSize)) {
        return format.intProperty(QTextFormat::FontPixelSize) * kPointsPerPixel;
    }
    return fallback;
}

}  // namespace

void FillTextDocument(QTextDocument& text, const TResultDocument& document) {
    // Undo is off while filling, so the inserts are not recorded and the fill cannot be undone
    // step by step.
    text.setUndoRedoEnabled(false);
    text.clear();
    QFont font(FromUtf8(document.DefaultFontName));
    font.setPointSizeF(document.DefaultPointSize);
    text.setDefaultFont(font);
    const QTextCharFormat plain =
        CharFormat(document.DefaultFontName, document.DefaultPointSize, false);
    QTextCursor cursor(&text);
    for (std::size_t i = 0; i < document.Paragraphs.size(); ++i) {
        const TParagraph& paragraph = document.Paragraphs[i];
        // clear() leaves one empty block, which the first paragraph takes over; each later
        // paragraph gets a new block.
        if (i == 0) {
            cursor.setBlockFormat(BlockFormat(paragraph));
            // The block's char format gives an empty paragraph the document's font and size.
            cursor.setBlockCharFormat(plain);
        } else {
            cursor.insertBlock(BlockFormat(paragraph), plain);
        }
        for (const TTextRun& run : paragraph.Runs) {
            cursor.insertText(FromUtf8(run.Text),
                              CharFormat(run.FontName, run.PointSize, run.Bold));
        }
    }
    text.setUndoRedoEnabled(true);
    // A freshly built document counts as unchanged.
    text.setModified(false);
}

TResultDocument DocumentFromText(const QTextDocument& text) {
    const QFont defaultFont = text.defaultFont();
    TResultDocument document{.DefaultFontName = ToUtf8(defaultFont.family()),
                             .DefaultPointSize = defaultFont.pointSizeF(),
                             .Paragraphs = {}};
    // Every block becomes a paragraph, empty ones included, so blank lines survive as paragraphs
    // with no runs.
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        TParagraph paragraph{.Runs = {},
                             .LeftIndentTwips = static_cast<int>(std::lround(
                                 block.blockFormat().leftMargin() * kTwipsPerLayoutUnit))};
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QString piece = fragment.text();
            // Pictures pasted into the view have no place in the file.
            piece.remove(QChar::ObjectReplacementCharacter);
            // A fragment that held only pictures leaves no run.
            if (piece.isEmpty()) continue;
            const QTextCharFormat format = fragment.charFormat();
            // Weights from DemiBold up count as bold, since a run keeps only bold or not.
            paragraph.Runs.push_back({.Text = ToUtf8(piece),
                                      .FontName = FontName(format, document.DefaultFontName),
                                      .PointSize = PointSize(format, document.DefaultPointSize),
                                      .Bold = format.fontWeight() >= QFont::DemiBold});
        }
        document.Paragraphs.push_back(std::move(paragraph));
    }
    return document;
}

void PrintTextDocument(const QTextDocument& text, QPagedPaintDevice& device) {
    // A device that reports no minimum margins gets kPageMarginMillimetres on each side; one with
    // its own minimum margins gets none added.
    const QMarginsF margin = device.pageLayout().minimumMargins().isNull()
                                 ? QMarginsF(kPageMarginMillimetres, kPageMarginMillimetres,
                                             kPageMarginMillimetres, kPageMarginMillimetres)
                                 : QMarginsF();
    device.setPageMargins(margin, QPageLayout::Millimeter);
    // A copy laid out on the device's page in the device's resolution: a
    // document without a page size of its own would be printed with margins
    // and page numbers added.
    std::unique_ptr<QTextDocument> copy(text.clone());
    // The copy is laid out on the device itself, so fonts are measured at its resolution, while
    // the document passed in stays untouched.
    copy->documentLayout()->setPaintDevice(&device);
    copy->setDocumentMargin(0);
    // The page size is the device's, in its own pixels.
    copy->setPageSize(QSizeF(device.width(), device.height()));
    // The layout takes paragraph margins as device pixels; the view's are
    // pixels of a 96 dpi screen.
    const qreal scale = device.logicalDpiX() / 96.0;
    for (QTextBlock block = copy->begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        format.setLeftMargin(format.leftMargin() * scale);
        format.setRightMargin(format.rightMargin() * scale);
        format.setTopMargin(format.topMargin() * scale);
        format.setBottomMargin(format.bottomMargin() * scale);
        format.setTextIndent(format.textIndent() * scale);
        // Each block gets its rescaled format through a cursor on the copy.
        QTextCursor(block).setBlockFormat(format);
    }
    copy->print(&device);
}

QByteArray PdfFromText(const QTextDocument& text) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer lives in this inner scope, so it is gone, its output already in the buffer,
        // before bytes is returned.
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setTitle(QString());
        PrintTextDocument(text, writer);
    }
    return bytes;
}
