#pragma once
// "Результат анализирования": the result document in an editable rich text
// view, saved as RTF and printed from here or by the main window's Print.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "explain.h"
#include "resultdocument.h"
#include "resultplatform.h"
#include "secondarywindow.h"
#include "settings.h"

class QCheckBox;
class QPrinter;
class QPushButton;
class QResizeEvent;
class QShowEvent;
class QTextDocument;
class QTextEdit;
class QToolButton;
class TReasonsPanel;

class TResultWindow : public TSecondaryWindow {
    Q_OBJECT
  public:
    explicit TResultWindow(TProgram& program, QWidget* parent = nullptr);

    // Fills the view RichEdit1 from scratch with the header of the test and
    // the report text; the caret ends up at the end. Does not show the window.
    void BuildResultDocument();
    // Prints what the view holds with the copies and printer settings and
    // says so through SetOnPrinted.
    void PrintResultDocument();
    // "Сохранить в PDF": asks for a file name and writes what the view holds
    // as an A4 PDF file, laid out as on paper.
    void SaveResultPdf();
    // The print preview of what the view holds, printed from there with the
    // copies setting; SetOnPrinted hears once it was printed.
    void PreviewResultDocument();
    // The save as the exit question runs it: the document is built afresh
    // when the report changed since it was built, then saved through the
    // dialog. True when it was saved.
    bool SaveBeforeExit();

    // Opens the section of the main window that a sign chosen in the panel
    // "Обоснование" belongs to, once this window is closed.
    void SetSectionOpener(std::function<void(int section)> open) { openSection_ = std::move(open); }

    // `printed` is told each time the document went to a printer.
    void SetOnPrinted(std::function<void()> printed) { onPrinted_ = std::move(printed); }

  protected:
    void resizeEvent(QResizeEvent* event) override;
    // The window opens with the beginning of the document in view.
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void createControls();
    void connectCommands();
    // Keeps the view filling the window below the buttons.
    void LayOutControls(const QSize& client);
    void ShowBeginning();

    // The save dialog, the overwrite question, then the file.
    bool SaveResultDocument();
    bool WriteResultFile(const QString& path);
    // Writes `bytes` as the file, reporting a failure; false then.
    bool ReplaceFile(const QString& path, const std::string& bytes);
    // The file name the save dialogs suggest: in the folder of the last
    // save, else in the user's documents folder, else in the home folder;
    // the subject's surname and the date of the test, then `extension`.
    QString SuggestedPath(const QString& extension) const;
    // The overwrite question for a file that exists; true to go on.
    bool MayWrite(const QString& path);
    // The copies of the settings, an untitled job on the printable area;
    // returns the settings.
    TSettings PreparePrinter(QPrinter& printer);
    bool PrintOn(QPrinter& printer);
    void MarkPrinted();
    // Where the dialogs open: this window, or the main window while this one
    // is hidden.
    QWidget* DialogOwner();
    // The panel "Обоснование" beside the text, or not.
    void ShowReasons(bool shown);
    void HighlightParagraph(int paragraph);
    // Whether the appendix goes with what is saved and printed: its box is
    // ticked and shown, with the panel.
    bool AppendixWanted() const;
    // What is saved, printed or made into PDF: the text as it stands, with the
    // appendix when it is wanted.
    TResultDocument OutputDocument() const;
    // The same as rich text: the view's own document, or `withAppendix`
    // filled with the text and the appendix.
    const QTextDocument& OutputText(QTextDocument& withAppendix) const;

    QPushButton* closeButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* pdfButton_ = nullptr;
    QPushButton* previewButton_ = nullptr;
    QTextEdit* view_ = nullptr;
    QToolButton* reasonsButton_ = nullptr;
    QCheckBox* appendixBox_ = nullptr;
    TReasonsPanel* reasonsPanel_ = nullptr;
    // The explanation of the report shown, and the text of each of its
    // paragraphs as it was built.
    std::vector<TRuleExplanation> explanations_;
    std::vector<QString> paragraphTexts_;
    int chosenSection_ = 0;  // 0: none
    std::function<void(int)> openSection_;
    std::function<void()> onPrinted_;
    // The save dialog's name and entry, kept for its next use.
    TSaveChoice saveChoice_;
    // The folder of the last save, empty before the first.
    QString saveFolder_;
    // The date in the header of the document built last.
    QString builtDate_;
    // The report the document was last built from.
    std::string builtReport_;
    bool built_ = false;
};
