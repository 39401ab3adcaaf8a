/*
 * Implements the result window's dialogs with Qt's file, print and preview dialogs and its default
 * printer, behind TResultPlatform. ResultPlatform() returns a process-wide standard instance
 * unless SetResultPlatform has installed a replacement. The replacement is only pointed to, so it
 * must outlive its use and be reset with nullptr. Both save dialogs share PrepareSaveDialog, which
 * presets the directory and file from the name passed in.
 */
#include "resultplatform.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLocale>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

#include "messages.h"
#include "resultfile.h"

namespace {

QStringList NameFilters() {
    // One entry per kSaveFilters item in the same order, such as "Microsoft Word (*.doc)", so an
    // entry's position plus 1 is its filter index.
    QStringList filters;
    for (const TSaveFilter& filter : kSaveFilters) {
        filters << QStringLiteral("%1 (*%2)")
                       .arg(QString::fromUtf8(filter.Caption), QString::fromUtf8(filter.Extension));
    }
    return filters;
}

// The column of the file dialog's detail view that shows when a file was changed.
constexpr int kDateColumn = 3;

// A save dialog that asks its own overwrite question, wide enough for its
// columns of names, sizes and dates to be read.
void PrepareSaveDialog(QFileDialog& dialog, const QString& fileName) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The window asks its own question before it overwrites a file.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Grows the dialog to at least 860 by 520 pixels but never shrinks it.
    dialog.resize(std::max(dialog.width(), 860), std::max(dialog.height(), 520));
    // The date column as wide as a date and time, the names taking the rest.
    if (auto* header = dialog.findChild<QHeaderView*>()) {
        // A date and time whose day, month, hour, minute and second all take two digits, measured
        // in the system's short format, plus 24 pixels of room.
        const QDateTime widest(QDate(2000, 12, 28), QTime(23, 59, 59));
        const QString sample = QLocale::system().toString(widest, QLocale::ShortFormat);
        header->resizeSection(kDateColumn, header->fontMetrics().horizontalAdvance(sample) + 24);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    // An empty name leaves the dialog at its default directory.
    if (fileName.isEmpty()) return;
    dialog.setDirectory(QFileInfo(fileName).absolutePath());
    dialog.selectFile(QFileInfo(fileName).fileName());
}

class TStandardPlatform : public TResultPlatform {
  public:
    bool AskSaveName(QWidget* parent, TSaveChoice& choice) override {
        QFileDialog dialog(parent);
        dialog.setObjectName(QStringLiteral("SaveDialog1"));
        const QStringList filters = NameFilters();
        dialog.setNameFilters(filters);
        // value() yields an empty string rather than failing for an index outside 1 to 3.
        dialog.selectNameFilter(filters.value(choice.FilterIndex - 1));
        PrepareSaveDialog(dialog, choice.FileName);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
        choice.FileName = dialog.selectedFiles().first();
        // indexOf gives -1 for a filter not in the list, which makes 0 here and 1 after the next
        // line.
        choice.FilterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
        if (choice.FilterIndex < 1) choice.FilterIndex = 1;
        return true;
    }

    bool AskPrinter(QWidget* parent, QPrinter& printer) override {
        QPrintDialog dialog(&printer, parent);
        dialog.setObjectName(QStringLiteral("PrintDialog1"));
        return dialog.exec() == QDialog::Accepted;
    }

    bool AskPdfName(QWidget* parent, QString& fileName) override {
        QFileDialog dialog(parent);
        dialog.setObjectName(QStringLiteral("SavePdfDialog"));
        dialog.setNameFilter(QStringLiteral("PDF (*.pdf)"));
        PrepareSaveDialog(dialog, fileName);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
        fileName = dialog.selectedFiles().first();
        return true;
    }

    bool ShowPrintPreview(QWidget* parent, QPrinter& printer,
                          const std::function<void(QPrinter&)>& paint) override {
        QPrintPreviewDialog dialog(&printer, parent);
        dialog.setObjectName(QStringLiteral("PrintPreviewDialog"));
        // paint is captured by reference; it outlives the dialog, which lives only within this
        // call.
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                         Reporting([&paint](QPrinter* target) { paint(*target); }));
        return dialog.exec() == QDialog::Accepted;
    }

    bool UseDefaultPrinter(QPrinter& printer) override {
        const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
        // isNull means the system names no default printer.
        if (printerInfo.isNull()) return false;
        printer.setPrinterName(printerInfo.printerName());
        return true;
    }
};

TResultPlatform* replacement = nullptr;

}  // namespace

TResultPlatform& ResultPlatform() {
    // Constructed on first use.
    static TStandardPlatform standard;
    return replacement != nullptr ? *replacement : standard;
}

void SetResultPlatform(TResultPlatform* platform) { replacement = platform; }
