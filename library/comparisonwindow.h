#pragma once
// "Сравнение случаев": the comparison of two cases as a document the user
// reads, prints or saves as PDF, as the result window does with a report.

#include <QTextDocument>
#include <QWidget>
#include <functional>

#include "comparison.h"

class QPrinter;
class QTextEdit;

class TComparisonWindow : public QWidget {
    Q_OBJECT
  public:
    TComparisonWindow(const TCaseComparison& comparison, QWidget* parent);

    // Asks for the PDF file's name; empty when the user cancels. The default
    // shows the file dialog.
    using TPdfChooser = std::function<QString()>;
    void SetPdfChooser(TPdfChooser choose) { choosePdf_ = std::move(choose); }
    // Lets the user choose a printer; false when cancelled. The default shows
    // the print dialog.
    using TPrinterChooser = std::function<bool(QPrinter&)>;
    void SetPrinterChooser(TPrinterChooser choose) { choosePrinter_ = std::move(choose); }

    const QTextDocument& Document() const { return document_; }

    // "Сохранить в PDF": true when the file was written.
    bool SavePdf();
    // "Напечатать": true when the document went to the printer.
    bool Print();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void createControls();

    QTextDocument document_;
    QTextEdit* view_ = nullptr;
    TPdfChooser choosePdf_;
    TPrinterChooser choosePrinter_;
};
