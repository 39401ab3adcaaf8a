/*
 * Shows the result document in an editable rich text view and saves, prints, previews or makes a
 * PDF of it, with a panel beside the text that explains each paragraph. BuildResultDocument fills
 * the view from the program's subject and report, and keeps the explanations and the text of each
 * explained paragraph. Every output reads the view back through OutputDocument or OutputText, so
 * the user's edits go out too, with the appendix added while the panel is shown and its box is
 * ticked. A file written through ReplaceFile clears the program's unsaved flag and sets the folder
 * the next save suggests.
 */
#include "resultwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>
#include <algorithm>

#include "appendix.h"
#include "messages.h"
#include "program.h"
#include "reasonspanel.h"
#include "resultfile.h"
#include "resultstamp.h"
#include "richtext.h"

namespace {

// The fixed client size while the panel is hidden; ShowReasons adds kReasonsWidth to the width
// only.
constexpr int kClientWidth = 688;
constexpr int kClientHeight = 453;
// The view's distance from the left, right and bottom edges, and its top.
constexpr int kViewMargin = 5;
// The button row spans 4 to 26 from the top, so a view starting at 30 leaves a 4 pixel gap below
// it.
constexpr int kViewTop = 30;
constexpr int kButtonTop = 4;
// Each button is at least this wide and grows to its size hint; kButtonGap separates neighbours.
constexpr int kButtonWidth = 110;
constexpr int kButtonHeight = 22;
constexpr int kButtonGap = 5;
// The panel "Обоснование" widens the window by this much.
constexpr int kReasonsWidth = 300;

const QString kOverwriteTitle = QStringLiteral("Файл существует...");
const QString kNoPrinterMessage = QStringLiteral(
    "Не удалось напечатать результат анализирования: в системе не установлен принтер по "
    "умолчанию.\rУстановите принтер или включите в настройках выбор принтера перед печатью.");
const QString kPrintFailedMessage =
    QStringLiteral("Не удалось напечатать результат анализирования: принтер сообщил об ошибке.");

// The fonts the document names are those of the system it was made for. Where
// they are missing the view shows Liberation Sans, metric-compatible with
// Arial and close to MS Sans Serif; the document and its files keep the
// original names.
void SubstituteDocumentFonts() {
    // The substitutions are global to QFont, so every widget and document that asks for these
    // families gets Liberation Sans where they are absent.
    QFont::insertSubstitution(QString::fromUtf8(kProductFontName),
                              QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QString::fromUtf8(kDocumentFontName),
                              QStringLiteral("Liberation Sans"));
}

// Draws a 16×16 printer: a white sheet going in at the top, a grey body, the printed sheet at the
// bottom and a green lamp on the body.
QIcon PrinterIcon() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QColor(64, 64, 64));
    painter.setBrush(Qt::white);
    painter.drawRect(4, 1, 7, 5);  // the sheet going in
    painter.setBrush(QColor(160, 160, 160));
    painter.drawRect(1, 6, 13, 6);  // the body
    painter.setBrush(Qt::white);
    painter.drawRect(4, 10, 7, 5);  // the printed sheet
    painter.fillRect(11, 8, 2, 1, QColor(0, 160, 0));
    return QIcon(pixmap);
}

// A sheet of text with a magnifying glass over its lines.
QIcon ReasonsIcon() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QColor(64, 64, 64));
    painter.setBrush(Qt::white);
    painter.drawRect(1, 0, 10, 14);  // the sheet
    for (int line = 3; line <= 9; line += 3) painter.drawLine(3, line, 9, line);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 96, 160), 1.5));
    painter.setBrush(QColor(255, 255, 255, 160));
    painter.drawEllipse(QPointF(10, 9), 3.5, 3.5);  // the glass
    painter.drawLine(QPointF(12.5, 11.5), QPointF(15, 14.5));
    return QIcon(pixmap);
}

// The folder is shown with native separators and always ends in one; the lines of the question are
// broken with '\r'.
QString OverwriteQuestion(const QFileInfo& file) {
    QString directory = QDir::toNativeSeparators(file.absolutePath());
    if (!directory.endsWith(QDir::separator())) directory += QDir::separator();
    return QStringLiteral("Файл с именем ") + file.fileName() + QLatin1Char('\r') +
           QStringLiteral("уже существует по адресу ") + directory + QStringLiteral("\r\r") +
           QStringLiteral("Перезаписать его?");
}

}  // namespace

TResultWindow::TResultWindow(TProgram& program, QWidget* parent)
    : TSecondaryWindow(program, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                    Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    // Passing windowFlags() keeps the window top-level with the flags given to the base; setParent
    // with a parent alone would reset them and make it a child widget.
    if (parent != nullptr) setParent(parent, windowFlags());
    setObjectName(QStringLiteral("ResultAnalized"));
    setWindowTitle(QStringLiteral("Результат анализирования"));
    PaintBackground(*this, Qt::white);
    SubstituteDocumentFonts();
    createControls();
    connectCommands();
    // The user cannot resize the window; only ShowReasons changes its size, and only its width.
    setFixedSize(kClientWidth, kClientHeight);
}

void TResultWindow::createControls() {
    // control is a reference to a member pointer, so the loop below stores each new button in its
    // own member.
    struct Button {
        QPushButton*& control;
        const char* name;
        const char* caption;
        QIcon icon;
    };
    // Save and print first, close at the end of the row.
    const Button buttons[] = {
        {saveButton_, "SeSkinButton2", " &Сохранить",
         style()->standardIcon(QStyle::SP_DialogSaveButton)},
        {printButton_, "SeSkinButton3", " &Напечатать", PrinterIcon()},
        {closeButton_, "SeSkinButton1", " &Закрыть",
         style()->standardIcon(QStyle::SP_DialogCloseButton)},
        {pdfButton_, "SavePdfButton", " Сохранить &в PDF",
         style()->standardIcon(QStyle::SP_FileIcon)},
        {previewButton_, "PreviewButton", " &Просмотр печати",
         style()->standardIcon(QStyle::SP_FileDialogContentsView)},
    };
    int left = kViewMargin;
    for (const Button& button : buttons) {
        // The buttons are children of the window, which owns and deletes them.
        button.control = new QPushButton(button.icon, QString::fromUtf8(button.caption), this);
        button.control->setObjectName(QString::fromLatin1(button.name));
        // A caption wider than kButtonWidth widens its button and shifts the rest right; at the
        // minimum width the five buttons end at 5 + 4 × 115 + 110 = 575.
        const int width = std::max(kButtonWidth, button.control->sizeHint().width());
        button.control->setGeometry(left, kButtonTop, width, kButtonHeight);
        left += width + kButtonGap;
    }

    // The row of buttons is full: the panel's button is a small one at its
    // end, and the appendix box stands above the panel, shown with it.
    reasonsButton_ = new QToolButton(this);
    reasonsButton_->setObjectName(QStringLiteral("ReasonsButton"));
    reasonsButton_->setIcon(ReasonsIcon());
    reasonsButton_->setCheckable(true);
    reasonsButton_->setAccessibleName(QStringLiteral("Обоснование"));
    reasonsButton_->setToolTip(
        QStringLiteral("Обоснование: какие признаки почерка дали каждый абзац"));
    // Right-aligned in the row: x = 688 − 5 − 22 − 4 = 657 with width 26, so it ends at 683, the
    // view's right edge.
    reasonsButton_->setGeometry(kClientWidth - kViewMargin - kButtonHeight - 4, kButtonTop,
                                kButtonHeight + 4, kButtonHeight);
    appendixBox_ = new QCheckBox(QStringLiteral("Признаки по&черка и выводы"), this);
    appendixBox_->setObjectName(QStringLiteral("AppendixBox"));
    appendixBox_->setToolTip(
        QStringLiteral("Добавить при сохранении и печати приложение с признаками почерка и "
                       "выводами из них"));
    // Hidden until ShowReasons shows it with the panel; AppendixWanted also requires the shown
    // panel, so a tick left on while hidden adds nothing.
    appendixBox_->hide();

    reasonsPanel_ = new TReasonsPanel(this);
    reasonsPanel_->hide();

    view_ = new QTextEdit(this);
    view_->setObjectName(QStringLiteral("RichEdit1"));
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setLineWrapMode(QTextEdit::WidgetWidth);
    // Tab leaves the view; the report never gets a tab typed into it.
    view_->setTabChangesFocus(true);
    QFont font(QString::fromUtf8(kDocumentFontName));
    font.setPointSizeF(kDocumentPointSize);
    view_->setFont(font);
    view_->document()->setDefaultFont(font);
    // Tab goes from the text to the panel beside it.
    setTabOrder(view_, reasonsPanel_);
    // Places the controls for the initial client size; resizeEvent repeats this for each later
    // size.
    LayOutControls(QSize(kClientWidth, kClientHeight));
}

void TResultWindow::connectCommands() {
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
    connect(saveButton_, &QPushButton::clicked, this,
            Reporting(this, &TResultWindow::SaveResultDocument));
    connect(printButton_, &QPushButton::clicked, this,
            Reporting(this, &TResultWindow::PrintResultDocument));
    connect(pdfButton_, &QPushButton::clicked, this,
            Reporting(this, &TResultWindow::SaveResultPdf));
    connect(previewButton_, &QPushButton::clicked, this,
            Reporting(this, &TResultWindow::PreviewResultDocument));
    // Ctrl+S and Ctrl+P press the buttons.
    for (auto [keys, button] : {std::pair{QKeySequence::Save, saveButton_},
                                std::pair{QKeySequence::Print, printButton_}}) {
        auto* shortcut = new QAction(this);
        shortcut->setShortcut(keys);
        // The action belongs to the window, so its key works while focus is anywhere in it, and it
        // clicks the button so the key runs exactly what a click does.
        connect(shortcut, &QAction::triggered, button, &QPushButton::click);
        addAction(shortcut);
    }
    // The button's checked state drives both the panel and the appendix box.
    connect(reasonsButton_, &QToolButton::toggled, this, &TResultWindow::ShowReasons);
    connect(reasonsPanel_, &TReasonsPanel::ParagraphSelected, this,
            &TResultWindow::HighlightParagraph);
    // The section is only remembered here; closeEvent opens it, so the choice takes effect after
    // the user leaves this window.
    connect(reasonsPanel_, &TReasonsPanel::SectionSelected, this,
            [this](int section) { chosenSection_ = section; });
}

void TResultWindow::closeEvent(QCloseEvent* event) {
    TSecondaryWindow::closeEvent(event);
    // exchange resets the choice, so a later close does not reopen the same section unless another
    // one is chosen.
    const int section = std::exchange(chosenSection_, 0);
    // 0 means nothing was chosen; with no opener set through SetSectionOpener the choice is
    // dropped.
    if (section > 0 && openSection_) openSection_(section);
}

void TResultWindow::ShowReasons(bool shown) {
    // Visibility is set before the size changes, because LayOutControls, run from the resulting
    // resize, splits the width by whether the panel is hidden: 988 pixels give the text 688 and
    // the panel 300.
    reasonsPanel_->setVisible(shown);
    appendixBox_->setVisible(shown);
    setFixedSize(kClientWidth + (shown ? kReasonsWidth : 0), kClientHeight);
    // Widened to the right, the window must not leave the panel off the screen.
    if (shown) KeepOnDesktop(*this);
}

void TResultWindow::HighlightParagraph(int paragraph) {
    // Looked for afresh, as the user may have edited the text: each paragraph
    // after the one before it that is still there.
    QTextCursor found(view_->document());
    // paragraph must index paragraphTexts_; each search starts where the previous text was found,
    // so the same text earlier in the document is not taken for a later paragraph. For paragraph
    // 2, the texts of 0, 1 and 2 are found in turn.
    for (int i = 0; i <= paragraph; ++i) {
        const QTextCursor next =
            view_->document()->find(paragraphTexts_.at(static_cast<std::size_t>(i)), found,
                                    QTextDocument::FindCaseSensitively);
        // A paragraph the user deleted or changed is not found; the search goes on from the last
        // one that was.
        if (!next.isNull()) {
            found = next;
        } else if (i == paragraph) {
            found.clearSelection();
        }
    }
    // The cursor carries the found text as its selection, so the paragraph is shown selected and
    // scrolled into sight.
    view_->setTextCursor(found);
    view_->ensureCursorVisible();
}

void TResultWindow::resizeEvent(QResizeEvent* event) {
    LayOutControls(event->size());
    TSecondaryWindow::resizeEvent(event);
}

void TResultWindow::showEvent(QShowEvent* event) {
    TSecondaryWindow::showEvent(event);
    ShowBeginning();
}

void TResultWindow::ShowBeginning() {
    view_->verticalScrollBar()->setValue(view_->verticalScrollBar()->minimum());
}

void TResultWindow::LayOutControls(const QSize& client) {
    // Example with the panel hidden: the view sits at x 5 with width 688 − 10 = 678 and height 453
    // − 30 − 5 = 418.
    const int textWidth = client.width() - (reasonsPanel_->isHidden() ? 0 : kReasonsWidth);
    const int height = client.height() - kViewTop - kViewMargin;
    view_->setGeometry(kViewMargin, kViewTop, textWidth - 2 * kViewMargin, height);
    // The panel and the box are placed even while hidden, so they appear in place when shown; the
    // panel is 295 wide, which leaves a 5 pixel margin.
    reasonsPanel_->setGeometry(textWidth, kViewTop, kReasonsWidth - kViewMargin, height);
    appendixBox_->setGeometry(textWidth, kButtonTop, kReasonsWidth - kViewMargin, kButtonHeight);
}

void TResultWindow::BuildResultDocument() {
    // One stamp for the whole build, so the header and builtDate_, later used in suggested file
    // names, carry the same date.
    const TTestStamp stamp = TestStamp(QDateTime::currentDateTime());
    builtDate_ = stamp.Date;
    FillTextDocument(*view_->document(),
                     ComposeResultDocument(Program().Subject, Program().Report,
                                           stamp.Date.toStdString(), stamp.Time.toStdString()));
    // The caret goes to the end while ShowBeginning scrolls the view back to the top.
    view_->moveCursor(QTextCursor::End);
    ShowBeginning();
    // Kept so SaveBeforeExit can tell whether the program's report changed since this build.
    builtReport_ = Program().Report;
    built_ = true;

    // The explanations come from the program's sheet, not from the view, so they stay as built
    // when the user edits the text.
    explanations_ = ExplainReport(Program().Sheet);
    reasonsPanel_->Fill(explanations_);
    paragraphTexts_.clear();
    const TTextVariant variant = VariantOf(Program().Subject);
    // paragraphTexts_ gets one text per explanation in the same order, the index
    // HighlightParagraph uses; each text is made for the subject's variant and first name.
    for (const TRuleExplanation& explanation : explanations_)
        paragraphTexts_.push_back(QString::fromStdString(
            RuleParagraph(*explanation.Rule, variant, Program().Subject.FirstName)));
}

bool TResultWindow::AppendixWanted() const {
    // isHidden, unlike isVisible, stays false while only the window itself is hidden, so prints
    // made while this window is not shown keep the appendix choice.
    return !reasonsPanel_->isHidden() && appendixBox_->isChecked();
}

// The appendix is added to this read-back copy only; the view never holds it.
TResultDocument TResultWindow::OutputDocument() const {
    TResultDocument document = DocumentFromText(*view_->document());
    if (AppendixWanted()) AddAppendix(document, explanations_);
    return document;
}

// The result is either the view's document or withAppendix, so the caller must keep withAppendix
// alive while using it; each caller declares it as a local beside the call.
const QTextDocument& TResultWindow::OutputText(QTextDocument& withAppendix) const {
    if (!AppendixWanted()) return *view_->document();
    FillTextDocument(withAppendix, OutputDocument());
    return withAppendix;
}

bool TResultWindow::SaveBeforeExit() {
    // Rebuilding replaces the view's content, so the user's edits are lost only when the report
    // changed or nothing was built yet.
    if (!built_ || builtReport_ != Program().Report) BuildResultDocument();
    return SaveResultDocument();
}

QString TResultWindow::SuggestedPath(const QString& extension) const {
    QString folder = saveFolder_;
    if (folder.isEmpty()) {
        // The documents folder where the user has one; a dialog set to a
        // folder that is not there would open in the program's own.
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // The documents location may be empty or not exist yet; either way the home folder is
        // used.
        if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    }
    // The built header's date when there is one, so the file name and the document agree;
    // otherwise today's.
    const QString date = built_ ? builtDate_ : TestStamp(QDateTime::currentDateTime()).Date;
    return QDir(folder).filePath(
        QString::fromStdString(SuggestedFileName(Program().Subject, date.toStdString())) +
        extension);
}

bool TResultWindow::SaveResultDocument() {
    // The last choice is copied so the dialog reopens with its filter; only the name is replaced
    // by a fresh suggestion.
    TSaveChoice choice = saveChoice_;
    choice.FileName = SuggestedPath(QString());
    // A cancelled dialog returns false and stores nothing.
    if (!ResultPlatform().AskSaveName(DialogOwner(), choice)) return false;
    // The name is completed from the chosen filter index; the completed name is what is kept and
    // written.
    choice.FileName =
        QString::fromStdString(CompleteSaveName(choice.FileName.toStdString(), choice.FilterIndex));
    // Kept before the overwrite question, so declining it still keeps the choice for the next
    // save.
    saveChoice_ = choice;
    // False when the user declines to overwrite or the write fails.
    return MayWrite(choice.FileName) && WriteResultFile(choice.FileName);
}

bool TResultWindow::MayWrite(const QString& path) {
    const QFileInfo file(path);
    // A file that is not there is written without a question.
    return !file.exists() || AskQuestion(kOverwriteTitle, OverwriteQuestion(file));
}

bool TResultWindow::WriteResultFile(const QString& path) {
    const std::string name = path.toStdString();
    // The file format follows from the name; the bytes are the output document, with the appendix
    // when it is wanted.
    return ReplaceFile(path, ResultFileBytes(OutputDocument(), FormatOfName(name)));
}

bool TResultWindow::ReplaceFile(const QString& path, const std::string& bytes) {
    const std::string error = ReplaceFileContents(path.toStdString(), bytes);
    // An empty error string means the contents were replaced.
    if (error.empty()) {
        Program().ResultUnsaved = false;
        // Only a successful write moves the folder the next save suggests.
        saveFolder_ = QFileInfo(path).absolutePath();
        return true;
    }
    ShowError(QStringLiteral("Не удалось сохранить результат анализирования в файл «%1».\r%2")
                  .arg(QDir::toNativeSeparators(path), QString::fromStdString(error)));
    return false;
}

void TResultWindow::SaveResultPdf() {
    QString name = SuggestedPath(QStringLiteral(".pdf"));
    if (!ResultPlatform().AskPdfName(DialogOwner(), name)) return;
    // Checked in any case, so report.PDF stays as it is while report becomes report.pdf.
    if (!name.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) name += QStringLiteral(".pdf");
    // Declared here so the document OutputText may return outlives the PDF rendering.
    QTextDocument withAppendix;
    if (MayWrite(name)) ReplaceFile(name, PdfFromText(OutputText(withAppendix)).toStdString());
}

void TResultWindow::PreviewResultDocument() {
    QPrinter printer(QPrinter::HighResolution);
    PreparePrinter(printer);
    const bool printed =
        ResultPlatform().ShowPrintPreview(DialogOwner(), printer, [this](QPrinter& target) {
            QTextDocument withAppendix;
            PrintTextDocument(OutputText(withAppendix), target);
        });
    // When the preview was closed without printing, nothing is reported.
    if (!printed) return;
    // An error state after printing is reported, and the print is then not counted.
    if (printer.printerState() == QPrinter::Error) {
        ShowError(kPrintFailedMessage);
        return;
    }
    MarkPrinted();
}

void TResultWindow::PrintResultDocument() {
    QPrinter printer(QPrinter::HighResolution);
    // With the setting to choose a printer, the dialog decides; cancelling it prints nothing and
    // reports nothing.
    if (PreparePrinter(printer).ChoosePrinter) {
        if (ResultPlatform().AskPrinter(DialogOwner(), printer) && PrintOn(printer)) {
            MarkPrinted();
        }
        return;
    }
    // Otherwise the default printer is used; without one the user gets the message naming both
    // remedies.
    if (!ResultPlatform().UseDefaultPrinter(printer)) {
        ShowError(kNoPrinterMessage);
        return;
    }
    if (PrintOn(printer)) MarkPrinted();
}

TSettings TResultWindow::PreparePrinter(QPrinter& printer) {
    const TSettings settings = Program().Settings;
    // The copies setting is clamped into 1 to 3: 0 prints one copy, 5 prints three.
    printer.setCopyCount(std::clamp(settings.Copies, 1, 3));
    printer.setDocName(QString());
    // Not full page: coordinates then start at the printable area rather than at the edge of the
    // paper.
    printer.setFullPage(false);
    return settings;
}

bool TResultWindow::PrintOn(QPrinter& printer) {
    QTextDocument withAppendix;
    PrintTextDocument(OutputText(withAppendix), printer);
    if (printer.printerState() != QPrinter::Error) return true;
    ShowError(kPrintFailedMessage);
    return false;
}

void TResultWindow::MarkPrinted() {
    // With no callback set through SetOnPrinted, nothing happens.
    if (onPrinted_) onPrinted_();
}

// While this window is not shown, the dialogs open over the program's main window instead.
QWidget* TResultWindow::DialogOwner() { return isVisible() ? this : Program().MainWindow; }
