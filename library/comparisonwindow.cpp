/*
 * Shows a case comparison in a read-only text view with buttons to print, save as PDF and close.
 * The constructor fills document_ once from ComparisonDocument and installs default choosers that
 * open the file and print dialogs. SetPdfChooser and SetPrinterChooser can replace these defaults,
 * and SavePdf and Print reach the user only through them. The view, printing and PDF all use the
 * same document_.
 */
#include "comparisonwindow.h"

#include <QAction>
#include <QBoxLayout>
#include <QFileDialog>
#include <QKeyEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextEdit>

#include "messages.h"
#include "resultfile.h"
#include "richtext.h"

// Qt::Window makes this a top-level window even though it has a parent. WA_DeleteOnClose destroys
// it when it closes, so callers must not keep a pointer to it afterwards.
TComparisonWindow::TComparisonWindow(const TCaseComparison& comparison, QWidget* parent)
    : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("ComparisonWindow"));
    setWindowTitle(QStringLiteral("Сравнение случаев"));
    setAttribute(Qt::WA_DeleteOnClose);
    FillTextDocument(document_, ComparisonDocument(comparison));
    choosePdf_ = [this] {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить сравнение в PDF"),
                                            QString(), QStringLiteral("Документ PDF (*.pdf)"));
    };
    choosePrinter_ = [this](QPrinter& printer) {
        QPrintDialog dialog(&printer, this);
        return dialog.exec() == QDialog::Accepted;
    };
    createControls();
    resize(720, 560);
}

void TComparisonWindow::createControls() {
    auto* layout = new QVBoxLayout(this);
    view_ = new QTextEdit;
    view_->setObjectName(QStringLiteral("ComparisonText"));
    view_->setReadOnly(true);
    // The view displays the member document_ directly, so what gets printed or saved is exactly
    // what is shown.
    view_->setDocument(&document_);
    view_->setAccessibleName(QStringLiteral("Сравнение случаев"));
    layout->addWidget(view_);

    auto* buttons = new QHBoxLayout;
    // Each button gets an object name so it can be found by name, and auto-default is turned off.
    auto button = [&](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    QPushButton* print = button("ComparisonPrint", QStringLiteral("&Напечатать"));
    QPushButton* pdf = button("ComparisonPdf", QStringLiteral("Сохранить &в PDF"));
    buttons->addStretch();
    QPushButton* close = button("ComparisonClose", QStringLiteral("&Закрыть"));
    layout->addLayout(buttons);
    connect(print, &QPushButton::clicked, this, &TComparisonWindow::Print);
    connect(pdf, &QPushButton::clicked, this, &TComparisonWindow::SavePdf);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // The platform's print shortcut is attached to the window as an action, so it triggers Print
    // just as the button does.
    auto* printKey = new QAction(this);
    printKey->setShortcut(QKeySequence::Print);
    connect(printKey, &QAction::triggered, this, &TComparisonWindow::Print);
    addAction(printKey);
}

// An empty path means the user cancelled, and the method returns false without a message. ".pdf"
// is appended unless the name already ends with it in any letter case, so "x.PDF" is kept as it is
// and "x" becomes "x.pdf".
bool TComparisonWindow::SavePdf() {
    QString path = choosePdf_();
    if (path.isEmpty()) return false;
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) path += QStringLiteral(".pdf");
    const std::string error =
        ReplaceFileContents(path.toStdString(), PdfFromText(document_).toStdString());
    if (error.empty()) return true;
    ShowError(QStringLiteral("Сравнение не сохранено в файл «%1»: %2")
                  .arg(path, QString::fromStdString(error)));
    return false;
}

// The document name is the window title. Failure is judged only by the printer being in the Error
// state after printing.
bool TComparisonWindow::Print() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(windowTitle());
    if (!choosePrinter_(printer)) return false;
    PrintTextDocument(document_, printer);
    if (printer.printerState() != QPrinter::Error) return true;
    ShowError(QStringLiteral("Сравнение не удалось напечатать."));
    return false;
}

// Escape without modifiers closes the window, which also deletes it. All other keys go to QWidget.
void TComparisonWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
