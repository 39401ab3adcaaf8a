/*
 * Tests the result window as a user drives it: by clicking its named buttons, typing into its text
 * view and keyboard-navigating its reasons panel, then checking the files, PDF prints and message
 * boxes that follow. Each test makes a Fixture, which installs TFakePlatform as the result
 * platform before it constructs the window. The fake answers save, PDF and print dialogs from
 * queued answers and records what the window offered, so tests can check both sides. All printing
 * goes into a PDF inside the fixture's temporary directory, and some tests inspect it with
 * poppler's pdfinfo and pdftotext or read saved RTF back through unrtf.
 */
#include "resultwindow.h"

#include <QAccessible>
#include <QCheckBox>
#include <QFontInfo>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTreeWidget>
#include <QtTest>
#include <algorithm>
#include <deque>
#include <optional>

#include "explain.h"
#include "filesizelimit.h"
#include "messagelog.h"
#include "program.h"
#include "resultstamp.h"
#include "richtext.h"
#include "rtfwriter.h"
#include "unrtf.h"

namespace {

// Stands in for the platform's dialogs; printing goes into a PDF file.
class TFakePlatform : public TResultPlatform {
  public:
    // Records the choice the window proposed, then takes the next queued answer. An empty queue
    // and a std::nullopt entry both act as a cancel and leave the proposal untouched. A queued
    // answer replaces both the name and the filter index.
    bool AskSaveName(QWidget*, TSaveChoice& choice) override {
        Presets.push_back(choice);
        if (SaveAnswers.empty()) return false;
        const std::optional<TSaveChoice> answer = SaveAnswers.front();
        SaveAnswers.pop_front();
        if (!answer) return false;
        choice = *answer;
        return true;
    }
    // The copy count is read before the dialog "answers", so it shows what the window set from its
    // settings. Because of the && short-circuit, a cancelled dialog never points the printer at
    // PdfPath, and no PDF appears.
    bool AskPrinter(QWidget*, QPrinter& printer) override {
        DialogCopies.push_back(printer.copyCount());
        return PrinterConfirmed && ToPdf(printer);
    }
    // Like AskPrinter, but it records into DefaultCopies, so a test can tell which of the two
    // paths the window took. HasDefaultPrinter false stands for a machine with no printer.
    bool UseDefaultPrinter(QPrinter& printer) override {
        DefaultCopies.push_back(printer.copyCount());
        return HasDefaultPrinter && ToPdf(printer);
    }
    // An empty PdfAnswer cancels. Otherwise the answer replaces the suggested name, which stays
    // recorded in PdfPresets.
    bool AskPdfName(QWidget*, QString& fileName) override {
        PdfPresets.push_back(fileName);
        if (PdfAnswer.isEmpty()) return false;
        fileName = PdfAnswer;
        return true;
    }
    // The preview draws once for the screen, then prints when the user does.
    bool ShowPrintPreview(QWidget*, QPrinter& printer,
                          const std::function<void(QPrinter&)>& paint) override {
        // The screen rendering goes to a separate ".preview" file, so a test can see the preview
        // was drawn even when nothing is printed.
        QPrinter screen(QPrinter::HighResolution);
        screen.setOutputFormat(QPrinter::PdfFormat);
        screen.setOutputFileName(PdfPath + QStringLiteral(".preview"));
        paint(screen);
        DialogCopies.push_back(printer.copyCount());
        // Returning before ToPdf leaves PdfPath uncreated, and the preview test relies on that to
        // tell "closed without printing" from a print.
        if (!PrinterConfirmed) return false;
        ToPdf(printer);
        paint(printer);
        return true;
    }

    // Always returns true; the result only lets the dialog methods chain it after their
    // confirmation flag with &&.
    bool ToPdf(QPrinter& printer) const {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(PdfPath);
        return true;
    }

    // Each dialog call consumes the front entry, and an empty queue also cancels.
    std::deque<std::optional<TSaveChoice>> SaveAnswers;  // nothing: the user cancels
    // Every choice the window proposed, in call order; tests read the suggested name and filter
    // from it.
    std::vector<TSaveChoice> Presets;
    bool PrinterConfirmed = true;
    bool HasDefaultPrinter = true;
    // Copy counts seen by AskPrinter and ShowPrintPreview, one per call.
    std::vector<int> DialogCopies;
    // Copy counts seen by UseDefaultPrinter, one per call.
    std::vector<int> DefaultCopies;
    // Target of every print. The fixture puts it in its temporary directory, and a test points it
    // into a missing folder to make the print job fail.
    QString PdfPath;
    // Names suggested by the PDF save dialog, one per call.
    std::vector<QString> PdfPresets;
    QString PdfAnswer;  // empty: the user cancels
};

// The result window with a main window, a count of the prints it tells of,
// and the platform's dialogs replaced.
struct Fixture {
    // PdfPath and the platform are set before the window is constructed from program, so nothing
    // the window does can reach the real platform's dialogs. The OnPrinted callback counts the
    // prints the window reports.
    Fixture() {
        program.MainWindow = &main;
        platform.PdfPath = dir.filePath(QStringLiteral("print.pdf"));
        SetResultPlatform(&platform);
        window = std::make_unique<TResultWindow>(program);
        window->SetOnPrinted([this] { ++printed; });
    }
    // Only the global platform pointer is reset here. The members are then destroyed in reverse
    // order, so the window goes first and the temporary directory last.
    ~Fixture() { SetResultPlatform(nullptr); }

    // Looks the widget up by object name anywhere below the window; it yields null when the name
    // is absent or the widget is not of type T.
    template <class T = QWidget>
    T* Find(const char* name) const {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    // The window's text view that holds the result document.
    QTextEdit* View() const { return Find<QTextEdit>("RichEdit1"); }
    // Sends a real left click at the button, so its clicked signal fires as it would for the user.
    void Click(const char* name) const {
        QTest::mouseClick(Find<QAbstractButton>(name), Qt::LeftButton);
    }
    // Replaces the subject (always male, perspective Other) and the report, then rebuilds the view
    // from them.
    void Build(const char* surname, const char* firstName, const char* patronymic,
               std::string report) {
        StoreSubject(program.Subject, surname, firstName, patronymic, TGender::Male,
                     TPerspective::Other);
        program.Report = std::move(report);
        window->BuildResultDocument();
    }
    QString Path(const QString& name) const { return dir.filePath(name); }
    // Queues exactly one answer for the save dialog and then clicks Save. By the rows of
    // saveCompletesTheName, filter 1 is Word (.doc), 2 is RTF and 3 is plain text.
    void SaveAs(const QString& name, int filterIndex) {
        platform.SaveAnswers.push_back(TSaveChoice{Path(name), filterIndex});
        Click("SeSkinButton2");
    }

    // A fresh, empty folder per fixture, removed with it; the checks that list its files rely on
    // it starting empty.
    QTemporaryDir dir;
    TProgram program;
    QWidget main;
    // Incremented by the window's OnPrinted callback only.
    int printed = 0;  // as the result window tells
    TFakePlatform platform;
    // Tests read the message boxes from its Shown list and queue replies to questions in Answers.
    TMessageLog messages;
    std::unique_ptr<TResultWindow> window;
};

// The report of these answers built into the window, as an analysis leaves it.
void BuildFromAnswers(Fixture& f, std::initializer_list<OptionId> answers) {
    for (OptionId id : answers) f.program.Sheet.Assign(id, true);
    RunRules(f.program.Sheet, f.program.Subject, f.program.Report);
    f.window->BuildResultDocument();
}

// Returns an empty array when the file cannot be opened, so a missing file fails every startsWith
// or contains check made on it.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Yields one string per block, empty blocks included. A line break typed inside a paragraph stays
// in its block as U+2028.
QStringList BlockTexts(const QTextDocument& text) {
    QStringList texts;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        texts << block.text();
    }
    return texts;
}

// Types as the user does, Cyrillic included (QTest::keyClicks takes Latin-1
// keys only).
void Type(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

// Counts the page objects of the PDF. The lookahead keeps "/Type /Pages" (the page tree) from
// counting, and Latin-1 decoding maps each byte to one character.
int PdfPages(const QByteArray& pdf) {
    return static_cast<int>(
        QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
}

constexpr std::string_view kSentence =
    "Иван отличается упорством и любит доводить начатое до конца. ";

// n copies of kSentence followed by a closing sentence, which tests look for to prove the end
// reached the paper. Report(0) is the closing sentence alone.
std::string Report(int sentences) {
    std::string report;
    for (int i = 0; i < sentences; ++i) report += kSentence;
    return report + "Конец отчёта. ";
}

// For its lifetime the user's home is a fresh folder of its own, with or
// without a documents folder, so that the folder the save dialog opens in
// does not depend on the machine's home.
class TTemporaryHome {
  public:
    // qgetenv returns a null array when a variable is unset; the destructor uses that to unset
    // XDG_CONFIG_HOME again rather than set it empty. Unsetting it makes anything that derives
    // from it fall back to the new HOME.
    explicit TTemporaryHome(bool withDocuments)
        : home_(qgetenv("HOME")), config_(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("HOME", dir_.path().toUtf8());
        qunsetenv("XDG_CONFIG_HOME");
        if (withDocuments) QDir(dir_.path()).mkdir(QStringLiteral("Documents"));
    }
    // Copies would restore the environment twice, in whichever order they were destroyed.
    TTemporaryHome(const TTemporaryHome&) = delete;
    TTemporaryHome& operator=(const TTemporaryHome&) = delete;
    ~TTemporaryHome() {
        qputenv("HOME", home_);
        if (config_.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", config_);
    }
    QString Path() const { return dir_.path(); }

  private:
    QTemporaryDir dir_;
    QByteArray home_;
    QByteArray config_;
};

}  // namespace

// Each private slot is one test case. A slot named X_data supplies rows to X, which runs once per
// row and reads them with QFETCH.
class TResultWindowTest : public QObject {
    Q_OBJECT
  private slots:
    // min == max means a fixed size. The buttons must lie in the strip above y = 30, where the
    // view begins. The & is removed because it only marks a keyboard shortcut.
    void controls() {
        Fixture f;
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Результат анализирования"));
        QCOMPARE(f.window->size(), QSize(688, 453));
        QCOMPARE(f.window->minimumSize(), f.window->maximumSize());
        QCOMPARE(f.window->palette().color(QPalette::Window), QColor(Qt::white));
        const std::pair<const char*, const char*> buttons[] = {{"SeSkinButton1", " Закрыть"},
                                                               {"SeSkinButton2", " Сохранить"},
                                                               {"SeSkinButton3", " Напечатать"}};
        for (auto [name, caption] : buttons) {
            auto* button = f.Find<QPushButton>(name);
            QVERIFY2(button, name);
            QCOMPARE(button->text().remove(QLatin1Char('&')), QString::fromUtf8(caption));
            QVERIFY2(!button->icon().isNull(), name);
            QVERIFY2(button->geometry().bottom() < 30, name);
        }
        QTextEdit* view = f.View();
        QVERIFY(view);
        QCOMPARE(view->geometry(), QRect(5, 30, 678, 418));
        QVERIFY(!view->isReadOnly());
        QCOMPARE(view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(view->lineWrapMode(), QTextEdit::WidgetWidth);
    }

    // The view follows any change of the window's size.
    void formCanResize() {
        // From the numbers: a view 790 = 800 − 10 wide and 465 = 500 − 30 − 5 high keeps 5 px at
        // the sides and bottom and the 30 px button strip on top.
        Fixture f;
        f.window->show();
        f.window->setFixedSize(800, 500);
        QCOMPARE(f.View()->geometry(), QRect(5, 30, 790, 465));
    }

    // The nine blocks are the product line, block 1 (checked only for format), the date stamp, and
    // the six blocks compared below.
    void buildFillsNineParagraphs() {
        Fixture f;
        f.Build("Иванов", "Иван", "Петрович", "Иван общителен. ");
        const QTextDocument& text = *f.View()->document();
        const QStringList texts = BlockTexts(text);
        QCOMPARE(texts.size(), 9);
        QCOMPARE(texts[0], QString::fromUtf8(kProductLine));
        // Today in the locale's short date format; the time to the second,
        // without the time zone the long format may end with.
        const QRegularExpressionMatch stamp =
            QRegularExpression(QStringLiteral("^Дата и время тестирования: (.+); (.+)$"))
                .match(texts[2]);
        QVERIFY2(stamp.hasMatch(), qPrintable(texts[2]));
        // Under the C locale the stamp is parsed as Russian.
        const QLocale locale = QLocale::system().language() == QLocale::C
                                   ? QLocale(QLocale::Russian, QLocale::Russia)
                                   : QLocale::system();
        const QDate date = locale.toDate(stamp.captured(1), QLocale::ShortFormat);
        // Yesterday is also accepted, since midnight may pass between building and checking.
        QVERIFY2(date == QDate::currentDate() || date == QDate::currentDate().addDays(-1),
                 qPrintable(texts[2]));
        // Hours may have one digit, and an optional AM/PM marker in several spellings is allowed.
        QVERIFY2(
            QRegularExpression(QStringLiteral("^\\d{1,2}:\\d\\d:\\d\\d( ?[AaPp]\\.?[Mm]\\.?)?$"))
                .match(stamp.captured(2))
                .hasMatch(),
            qPrintable(texts[2]));
        QCOMPARE(texts.mid(3),
                 (QStringList{"", "Фамилия: Иванов", "Имя:            Иван", "Отчество: Петрович",
                              "", "             Иван общителен. "}));
        QStringList bold;
        for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
            // 30 pt at 96 dpi is 30 × 96 / 72 = 40 px.
            QCOMPARE(block.blockFormat().leftMargin(), 40.0);  // 30 pt at 96 dpi
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                // Only the first block uses Arial; every other fragment uses MS Sans Serif, all at
                // 8 pt.
                const QString family = block.blockNumber() == 0 ? "Arial" : "MS Sans Serif";
                QCOMPARE(format.fontFamilies().toStringList(), QStringList{family});
                QCOMPARE(format.fontPointSize(), 8.0);
                if (format.fontWeight() == QFont::Bold) bold << it.fragment().text();
            }
        }
        // Bold fragments in document order. The labels are bold but the values are not, so "Имя: "
        // is bold while its padding and "Иван" are a separate, plain fragment.
        QCOMPARE(bold, (QStringList{QString::fromUtf8(kProductLine), "Дата и время тестирования: ",
                                    "Фамилия: ", "Имя: ", "Отчество: "}));
        QCOMPARE(text.defaultFont().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(text.defaultFont().pointSizeF(), 8.0);
        // After a build the caret sits at the end with nothing selected.
        QVERIFY(f.View()->textCursor().atEnd());
        QVERIFY(!f.View()->textCursor().hasSelection());
    }

    // On a system without the document's fonts the view shows Liberation Sans.
    void fontsAreSubstitutedForDisplay() {
        Fixture f;
        // QFontInfo reports the font actually resolved, not the family requested.
        QCOMPARE(QFontInfo(f.View()->font()).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(QFontInfo(QFont(QStringLiteral("Arial"))).family(),
                 QStringLiteral("Liberation Sans"));
    }

    // A second build replaces everything, the user's edits included, and
    // cannot be undone back into the old content.
    void buildTwiceGivesTheSameDocument() {
        // The typed text would go to the end of the document. Block 2 is dropped from both before
        // comparing because the clock may move between the two builds.
        Fixture f;
        f.Build("Иванов", "Иван", "Петрович", "Иван общителен. ");
        TResultDocument first = DocumentFromText(*f.View()->document());
        Type(f.View(), QStringLiteral("Дописано"));
        f.window->BuildResultDocument();
        TResultDocument second = DocumentFromText(*f.View()->document());
        first.Paragraphs.erase(first.Paragraphs.begin() + 2);  // date and time
        second.Paragraphs.erase(second.Paragraphs.begin() + 2);
        QVERIFY(first == second);
        QVERIFY(!f.View()->document()->isUndoAvailable());
    }

    // What the view shows is what the file gets: fonts, sizes, bold, indents.
    void richTextKeepsTheDocument() {
        TResultDocument document =
            ComposeResultDocument(TSubject{}, "Отчёт. ", "01.02.2024", "13:45:07");
        document.Paragraphs.push_back(
            {.Runs = {{.Text = "Крупно",
                       .FontName = "Times New Roman",
                       .PointSize = 12.5,
                       .Bold = true},
                      {.Text = " {\\}", .FontName = "Arial", .PointSize = 10, .Bold = false}},
             .LeftIndentTwips = 0});
        QTextDocument text;
        FillTextDocument(text, document);
        QVERIFY(DocumentFromText(text) == document);
    }

    // Filter 1 appends .doc unless the name ends in lowercase .doc. Filter 2 keeps .rtf, and keeps
    // .txt while writing plain text. Filter 3 appends .txt, but keeps .rtf and .doc and writes
    // them as RTF. Extensions compare case-sensitively, so "итог.TXT" becomes "итог.TXT.txt". A
    // dot in a folder name is not an extension.
    void saveCompletesTheName_data() {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("plainText");
        const std::tuple<const char*, int, const char*, const char*, bool> rows[] = {
            {"WordPlainName", 1, "итог", "итог.doc", false},
            {"WordUpperCaseExtension", 1, "итог.DOC", "итог.DOC.doc", false},
            {"RtfKeepsItsExtension", 2, "итог.rtf", "итог.rtf", false},
            {"TxtNameUnderRtf", 2, "итог.txt", "итог.txt", true},
            {"TxtPlainName", 3, "итог", "итог.txt", true},
            {"RtfNameUnderTxt", 3, "итог.rtf", "итог.rtf", false},
            {"DocNameUnderTxt", 3, "a.b.doc", "a.b.doc", false},
            {"TxtUpperCaseExtension", 3, "итог.TXT", "итог.TXT.txt", true},
            {"OtherExtensionUnderTxt", 3, "итог.odt", "итог.odt.txt", true},
            {"DotInDirectoryOnly", 2, "папка.x/итог", "папка.x/итог.rtf", false},
        };
        for (auto [name, filter, typed, written, plainText] : rows) {
            QTest::newRow(name) << filter << QString::fromUtf8(typed) << QString::fromUtf8(written)
                                << plainText;
        }
    }
    void saveCompletesTheName() {
        QFETCH(int, filter);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(bool, plainText);
        Fixture f;
        // The folder needed by the DotInDirectoryOnly row.
        QDir(f.dir.path()).mkdir(QStringLiteral("папка.x"));
        f.Build("Иванов", "Иван", "Петрович", "Иван общителен. ");
        f.SaveAs(typed, filter);
        QVERIFY(f.messages.Shown.empty());
        const QByteArray bytes = ReadFile(f.Path(written));
        // RTF output begins with the cp1251 ANSI header, and text output begins with the product
        // line.
        QCOMPARE(bytes.startsWith("{\\rtf1\\ansi\\ansicpg1251"), !plainText);
        if (plainText) QVERIFY(bytes.startsWith(kProductLine));
        // When an extension was added, no file appears under the name as typed.
        if (typed != written) QVERIFY(!QFile::exists(f.Path(typed)));
    }

    // The text file holds what the view shows, line for line, in UTF-8 with
    // CR LF line ends and no markup; a line break typed inside a paragraph
    // is a line end too.
    void saveAsTextIsPlainText() {
        Fixture f;
        // Braces in the patronymic and a CR LF inside the report check that the text file has no
        // RTF escaping.
        f.Build("Иванов", "Иван", "{Петрович}", "Иван общителен.\r\nВторая строка. ");
        QTextCursor cursor(f.View()->document());
        cursor.movePosition(QTextCursor::End);
        // Appends "а", a line separator and "б" to the last block.
        cursor.insertText(QStringLiteral("а\u2028б"));
        f.SaveAs(QStringLiteral("итог"), 3);
        QVERIFY(f.messages.Shown.empty());
        const QByteArray bytes = ReadFile(f.Path("итог.txt"));
        QStringList lines = BlockTexts(*f.View()->document());
        // Expected output: every block and every in-paragraph separator ends with CR LF, including
        // the last block.
        lines.last().replace(QChar(0x2028), QStringLiteral("\r\n"));
        QCOMPARE(QString::fromUtf8(bytes), lines.join(QStringLiteral("\r\n")) + "\r\n");
        // Together these two counts mean every LF has a CR before it and no CR stands alone.
        QCOMPARE(bytes.count("\r\n"), bytes.count('\n'));
        QCOMPARE(bytes.count('\r'), bytes.count('\n'));
        QVERIFY(bytes.contains("Отчество: {Петрович}\r\n"));
    }

    void saveAsksBeforeOverwriting_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes") << true;
        QTest::newRow("No") << false;
    }
    // A file already exists under the chosen name, and the question's reply is queued before
    // saving.
    void saveAsksBeforeOverwriting() {
        QFETCH(bool, yes);
        Fixture f;
        f.Build("Иванов", "Иван", "Петрович", "Иван общителен. ");
        WriteFile(f.Path("итог.rtf"), "old");
        f.messages.Answers.push_back(yes);
        f.SaveAs("итог.rtf", 2);
        QCOMPARE(f.messages.Shown.size(), 1u);
        const TMessage& question = f.messages.Shown.front();
        QCOMPARE(question.Kind, TMessageKind::Question);
        QCOMPARE(question.Title, QStringLiteral("Файл существует..."));
        // The message breaks lines with \r and shows the folder with native separators and a
        // trailing slash.
        QCOMPARE(question.Text, "Файл с именем итог.rtf\rуже существует по адресу " +
                                    QDir::toNativeSeparators(f.dir.path()) +
                                    "/\r\rПерезаписать его?");
        QCOMPARE(ReadFile(f.Path("итог.rtf")).startsWith("{\\rtf1"), yes);
        // Answering No ends the save; it does not reopen the save dialog.
        QCOMPARE(f.platform.Presets.size(), 1u);  // No does not show the dialog again
    }

    // No Build is done; the cancelled dialog must leave the folder empty and show no message.
    void saveCancelledWritesNothing() {
        Fixture f;
        f.platform.SaveAnswers.push_back(std::nullopt);
        f.Click("SeSkinButton2");
        QVERIFY(f.messages.Shown.empty());
        QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files), QStringList());
    }

    // The dialog opens with the first entry in the documents folder (in the
    // home folder when there is none, never in the program's folder), then
    // with the entry of the last save in its folder; the name suggested is
    // the surname and the date of the test.
    void saveDialogKeepsTheLastChoice_data() {
        QTest::addColumn<bool>("withDocuments");
        QTest::newRow("DocumentsFolder") << true;
        QTest::newRow("NoDocumentsFolder") << false;
    }
    void saveDialogKeepsTheLastChoice() {
        QFETCH(bool, withDocuments);
        // The home is made before the Fixture, so it is restored only after the fixture and its
        // window are gone.
        const TTemporaryHome home(withDocuments);
        const QString firstFolder =
            withDocuments ? QDir(home.Path()).filePath(QStringLiteral("Documents")) : home.Path();
        Fixture f;
        f.Build("Иванов", "Иван", "Петрович", "Иван общителен. ");
        const QString date = TestStamp(QDateTime::currentDateTime()).Date;
        // The stamp's date has its slashes replaced by hyphens in the suggested name, since a
        // slash would separate folders.
        const QString suggested = QStringLiteral("Иванов ") + QString(date).replace('/', '-');
        QDir(f.dir.path()).mkdir(QStringLiteral("папка"));
        // The first save lands in "папка" with the text filter; the second dialog is then
        // cancelled and only records its preset.
        f.SaveAs("папка/итог", 3);
        f.platform.SaveAnswers.push_back(std::nullopt);
        f.Click("SeSkinButton2");
        QCOMPARE(f.platform.Presets.size(), 2u);
        // The first offer sits in the documents folder (or home) with filter 1. The second keeps
        // the last folder and filter 3 but suggests the surname and date again, not "итог".
        QCOMPARE(f.platform.Presets[0].FileName, QDir(firstFolder).filePath(suggested));
        QCOMPARE(f.platform.Presets[0].FilterIndex, 1);
        QCOMPARE(f.platform.Presets[1].FileName, f.Path("папка/" + suggested));
        QCOMPARE(f.platform.Presets[1].FilterIndex, 3);
    }

    // Without a surname the suggestion says what the file is.
    void saveDialogSuggestsANameWithoutSurname() {
        Fixture f;
        // With an empty subject the suggested file name begins with "Результат ".
        f.Build("", "", "", "Отчёт. ");
        f.Click("SeSkinButton2");
        QVERIFY(QFileInfo(f.platform.Presets[0].FileName).fileName().startsWith("Результат "));
    }

    // "Сохранить в PDF": an A4 page, the text 15 mm plus the 30 point indent
    // from the edge, the names on it; the name suggested ends in .pdf.
    void saveAsPdf() {
        Fixture f;
        f.Build("Иванов", "Иван", "Петрович", Report(3));
        // The answer has no extension, and the file is expected as итог.pdf.
        f.platform.PdfAnswer = f.Path("итог");
        f.Click("SavePdfButton");
        QVERIFY(f.messages.Shown.empty());
        QCOMPARE(f.platform.PdfPresets.size(), 1u);
        QVERIFY(f.platform.PdfPresets[0].endsWith(".pdf"));
        const QString path = f.Path("итог.pdf");
        QVERIFY(ReadFile(path).startsWith("%PDF"));
        // A PDF save clears the unsaved flag but does not count as a print.
        QVERIFY(!f.program.ResultUnsaved);
        QCOMPARE(f.printed, 0);  // saved, not printed
        const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        // The checks above run even without poppler; only the page-size and position checks are
        // skipped.
        if (pdfinfo.isEmpty() || pdftotext.isEmpty()) QSKIP("poppler-utils are not installed");
        QProcess process;
        process.start(pdfinfo, {path});
        QVERIFY(process.waitForFinished());
        const QString info = QString::fromUtf8(process.readAllStandardOutput());
        QVERIFY2(info.contains(QStringLiteral(" pts (A4)")), qPrintable(info));
        process.start(pdftotext, {QStringLiteral("-bbox"), path, QStringLiteral("-")});
        QVERIFY(process.waitForFinished());
        const QRegularExpressionMatch word =
            QRegularExpression(QStringLiteral("<word xMin=\"([0-9.]+)\"[^>]*>Фамилия:</word>"))
                .match(QString::fromUtf8(process.readAllStandardOutput()));
        QVERIFY(word.hasMatch());
        // 15 mm is 15 × 72 / 25.4 ≈ 42.52 pt; adding the 30 pt indent puts "Фамилия:" at about
        // 72.52 pt from the edge, within 1 pt.
        QVERIFY2(std::abs(word.captured(1).toDouble() - (15 * 72 / 25.4 + 30)) < 1,
                 qPrintable(word.captured(1)));
    }

    void saveAsPdfCancelledWritesNothing() {
        Fixture f;
        f.Build("Иванов", "Иван", "Петрович", "Иван общителен. ");
        // PdfAnswer is empty, so the dialog cancels.
        f.Click("SavePdfButton");
        QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files), QStringList());
        QVERIFY(f.messages.Shown.empty());
    }

    // The preview draws the document; printing from it is a print job with
    // the copies setting, and only then is the print told.
    void preview_data() {
        QTest::addColumn<bool>("printed");
        QTest::newRow("PrintedFromPreview") << true;
        QTest::newRow("ClosedWithoutPrinting") << false;
    }
    void preview() {
        QFETCH(bool, printed);
        Fixture f;
        // The copies setting of 2 must reach the printer before the preview dialog opens.
        f.program.Settings.Copies = 2;
        f.platform.PrinterConfirmed = printed;
        f.Build("Иванов", "Иван", "Петрович", "Иван общителен. ");
        f.Click("PreviewButton");
        // The preview draws whether or not the user prints; the real PDF exists only when printing
        // was confirmed.
        QVERIFY(ReadFile(f.platform.PdfPath + ".preview").startsWith("%PDF"));
        QCOMPARE(QFile::exists(f.platform.PdfPath), printed);
        QCOMPARE(f.platform.DialogCopies, std::vector<int>{2});
        QCOMPARE(f.printed, int{printed});
        QVERIFY(f.messages.Shown.empty());
    }

    // However long the report, the window opens with the header in view,
    // the caret at the end.
    void opensAtTheBeginning() {
        Fixture f;
        // 300 sentences make the view scroll, so a zero scroll value really means the top is shown
        // while the caret is at the end.
        f.Build("Иванов", "Иван", "Петрович", Report(300));
        f.window->Open();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        QVERIFY(f.View()->verticalScrollBar()->maximum() > 0);
        QCOMPARE(f.View()->verticalScrollBar()->value(), 0);
        QVERIFY(f.View()->textCursor().atEnd());
    }

    // Tab moves the focus on instead of typing into the report.
    void tabLeavesTheView() {
        Fixture f;
        f.Build("Иванов", "Иван", "Петрович", "Иван общителен. ");
        f.window->Open();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.View()->setFocus();
        // The key is sent to the view itself; focus must leave it and no tab character may enter
        // the text.
        QTest::keyClick(f.View(), Qt::Key_Tab);
        QVERIFY(!f.View()->hasFocus());
        QVERIFY(!f.View()->toPlainText().contains('\t'));
    }

    // The save the exit question runs builds the document when the report
    // changed since, and a save marks the result saved.
    void saveBeforeExit() {
        Fixture f;
        // Nothing is built first, so the saved text can come only from the report set here.
        f.program.Report = "Первый отчёт. ";
        f.program.ResultUnsaved = true;
        f.platform.SaveAnswers.push_back(TSaveChoice{f.Path("итог.txt"), 3});
        QVERIFY(f.window->SaveBeforeExit());
        QVERIFY(ReadFile(f.Path("итог.txt")).contains("Первый отчёт."));
        QVERIFY(!f.program.ResultUnsaved);
        f.program.ResultUnsaved = true;
        // The save queue is empty now, so the dialog cancels. The call then returns false and the
        // unsaved flag stays set.
        QVERIFY(!f.window->SaveBeforeExit());  // the dialog cancelled
        QVERIFY(f.program.ResultUnsaved);
    }

    void saveWritesTheUsersEdits() {
        Fixture f;
        f.Build("Иванов", "Иван", "Петрович", "Иван общителен. ");
        // The caret stands at the end after building, so the typed text joins the last paragraph,
        // as the expected RTF text shows.
        Type(f.View(), QStringLiteral("Дописано {вручную}"));
        f.SaveAs("итог.rtf", 2);
        const QByteArray rtf = ReadFile(f.Path("итог.rtf"));
        QVERIFY(
            rtf.contains(QByteArray::fromStdString(RtfText("Иван общителен. Дописано {вручную}"))));
        QVERIFY(rtf.contains(QByteArray::fromStdString(RtfText("Фамилия: "))));
    }

    // Names that look like markup, reach outside the code page or run long
    // come back from the saved file as the view shows them, under a file name
    // of the same kind.
    void saveHostileNamesEndToEnd() {
        if (!UnrtfAvailable()) QSKIP("unrtf is not installed");
        Fixture f;
        const std::string longName(400, 'W');
        // The subject carries RTF control words and braces, characters outside code page 1251
        // (emoji, CJK), and a first name 400 characters long.
        f.Build("}{\\rtf1 \\par Иванов\\'ff", ("Ёлка «ёж» — 😀 中 " + longName).c_str(),
                "{\\b жирный}\\u-1?", "Вы общительны. ");
        // The file name itself holds braces, a backslash and an emoji.
        f.SaveAs(QStringLiteral("итог {x} \\ 😀"), 2);
        QVERIFY(f.messages.Shown.empty());
        const std::optional<TReadBack> back =
            ReadWithUnrtf(f.Path(QStringLiteral("итог {x} \\ 😀.rtf")).toStdString());
        QVERIFY(back);
        std::vector<std::u32string> expected;
        for (const QString& text : BlockTexts(*f.View()->document())) {
            // Collapsed is applied to each view block so both sides are compared in the same form.
            expected.push_back(unrtf_detail::Collapsed(text.toStdU32String()));
        }
        QVERIFY(back->Paragraphs == expected);
        // Five bold runs, matching the product line and the four labels of the header.
        QCOMPARE(back->Bold.size(), 5u);
    }

    // A write that fails half-way (here: the file size limit) leaves the
    // earlier file as it was, reports the failure and keeps the window.
    void failedSaveKeepsTheOldFile() {
        Fixture f;
        f.window->Open();
        // Twenty sentences make the file larger than the 64-byte limit set below.
        f.Build("Иванов", "Иван", "Петрович", Report(20));
        const QString before = f.View()->toPlainText();
        WriteFile(f.Path("итог.doc"), "old content");

        {
            // The limit lasts only for this block, so reading the files afterwards is not limited.
            TFileSizeLimit limit(64);
            f.SaveAs("итог.doc", 1);
        }

        QCOMPARE(ReadFile(f.Path("итог.doc")), QByteArray("old content"));
        // The only file left is the old one, so no temporary or partial file remains beside it.
        QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files), QStringList{"итог.doc"});
        QCOMPARE(f.messages.Shown.size(), 2u);  // the question, then the error
        QCOMPARE(f.messages.Shown[1].Kind, TMessageKind::Error);
        QVERIFY2(f.messages.Shown[1].Text.contains(QDir::toNativeSeparators(f.Path("итог.doc"))),
                 qPrintable(f.messages.Shown[1].Text));
        // The reason follows the file's name after a \r line break.
        QVERIFY(f.messages.Shown[1].Text.endsWith(
            QStringLiteral("\rФайл получился больше, чем разрешено.")));
        QVERIFY(f.window->isVisible());
        QCOMPARE(f.View()->toPlainText(), before);
    }

    // The common failures are told in Russian, after the file's name.
    void failedSaveIsReportedInRussian_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        // Each name is set up in the test: a folder under the name, a missing folder, a link to a
        // missing file, and a link to itself. The two "missing" cases share one reason.
        QTest::newRow("FolderInThePlace") << "папка.doc"
                                          << "Под этим именем находится папка, а не файл.";
        QTest::newRow("NoSuchFolder") << "нет/итог.doc"
                                      << "Нет такой папки или такого файла.";
        QTest::newRow("LinkToNothing") << "ссылка.doc"
                                       << "Нет такой папки или такого файла.";
        QTest::newRow("CircleOfLinks") << "круг.doc"
                                       << "Ссылки на файл образуют замкнутый круг.";
    }

    void failedSaveIsReportedInRussian() {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        Fixture f;
        f.window->Open();
        f.Build("Иванов", "Иван", "Петрович", Report(3));
        // Every case's obstacle is created in every row; only the name saved to differs.
        QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("папка.doc")));
        QVERIFY(QFile::link(f.Path("нет.doc"), f.Path("ссылка.doc")));
        QVERIFY(QFile::link(f.Path("круг.doc"), f.Path("круг.doc")));
        f.SaveAs(name, 1);
        QVERIFY(!f.messages.Shown.empty());
        // back() is the error, whatever question may come before it.
        QCOMPARE(f.messages.Shown.back().Kind, TMessageKind::Error);
        QCOMPARE(f.messages.Shown.back().Text,
                 QStringLiteral("Не удалось сохранить результат анализирования в файл «%1».\r%2")
                     .arg(QDir::toNativeSeparators(f.Path(name)), reason));
        // The links are still links afterwards, so the failed save did not replace them.
        QVERIFY(QFileInfo(f.Path("ссылка.doc")).isSymLink());
        QVERIFY(QFileInfo(f.Path("круг.doc")).isSymLink());
    }

    // confirmed matters only when the printer dialog is shown, and hasDefaultPrinter only when it
    // is not. DefaultPrinter, for example, takes the default path with 2 copies and prints once.
    void print_data() {
        QTest::addColumn<bool>("choosePrinter");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<bool>("hasDefaultPrinter");
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("printed");
        QTest::addColumn<bool>("told");
        QTest::addColumn<bool>("error");
        QTest::newRow("DefaultPrinter") << false << false << true << 2 << true << true << false;
        QTest::newRow("ChosenPrinter") << true << true << false << 3 << true << true << false;
        QTest::newRow("PrintDialogCancelled")
            << true << false << true << 1 << false << false << false;
        // A print is told only once a job was produced.
        QTest::newRow("NoPrinterInstalled")
            << false << false << false << 1 << false << false << true;
    }
    void print() {
        QFETCH(bool, choosePrinter);
        QFETCH(bool, confirmed);
        QFETCH(bool, hasDefaultPrinter);
        QFETCH(int, copies);
        QFETCH(bool, printed);
        QFETCH(bool, told);
        QFETCH(bool, error);
        Fixture f;
        f.program.Settings.ChoosePrinter = choosePrinter;
        f.program.Settings.Copies = copies;
        f.platform.PrinterConfirmed = confirmed;
        f.platform.HasDefaultPrinter = hasDefaultPrinter;
        f.Build("Иванов", "Иван", "Петрович", "Иван общителен. ");
        f.Click("SeSkinButton3");
        QCOMPARE(QFile::exists(f.platform.PdfPath), printed);
        QCOMPARE(f.printed, int{told});
        // Exactly one of the two lists gets an entry, holding the copy count from the settings.
        QCOMPARE(f.platform.DialogCopies,
                 choosePrinter ? std::vector<int>{copies} : std::vector<int>{});
        QCOMPARE(f.platform.DefaultCopies,
                 choosePrinter ? std::vector<int>{} : std::vector<int>{copies});
        // Only the row with no printer at all shows a message, and it mentions the printer.
        QCOMPARE(f.messages.Shown.size(), error ? 1u : 0u);
        if (error) QVERIFY(f.messages.Shown[0].Text.contains(QStringLiteral("принтер")));
    }

    // A job the printer refuses (here: a file it cannot create) is reported
    // and leaves the strip as it was.
    void printerErrorLeavesTheStrip_data() {
        QTest::addColumn<bool>("choosePrinter");
        QTest::newRow("DefaultPrinter") << false;
        QTest::newRow("ChosenPrinter") << true;
    }
    void printerErrorLeavesTheStrip() {
        QFETCH(bool, choosePrinter);
        Fixture f;
        f.program.Settings.ChoosePrinter = choosePrinter;
        // The folder does not exist, so the PDF writer cannot create the file even though ToPdf
        // reports success.
        f.platform.PdfPath = f.Path(QStringLiteral("нет/print.pdf"));
        f.Build("Иванов", "Иван", "Петрович", "Иван общителен. ");
        f.Click("SeSkinButton3");
        QCOMPARE(f.printed, 0);
        QCOMPARE(f.messages.Shown.size(), 1u);
        QCOMPARE(f.messages.Shown[0].Kind, TMessageKind::Error);
        QVERIFY(f.messages.Shown[0].Text.contains(QStringLiteral("принтер сообщил об ошибке")));
    }

    // The main window's Print runs on the hidden window; a long report runs
    // over several pages and its text reaches the paper.
    void printLongReportOverSeveralPages() {
        Fixture f;
        f.Build("Иванов", "Иван", "Петрович", Report(1));
        // Called directly on the window, which was never shown.
        f.window->PrintResultDocument();
        const int shortPages = PdfPages(ReadFile(f.platform.PdfPath));
        QCOMPARE(shortPages, 1);
        // Removed so the long report's page count cannot come from the old file.
        QFile::remove(f.platform.PdfPath);
        f.Build("Иванов", "Иван", "Петрович", Report(600));
        f.window->PrintResultDocument();
        QVERIFY(PdfPages(ReadFile(f.platform.PdfPath)) > 1);

        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty()) QSKIP("pdftotext is not installed");
        QProcess process;
        process.start(pdftotext, {f.platform.PdfPath, QStringLiteral("-")});
        QVERIFY(process.waitForFinished());
        // simplified() collapses line and word breaks, so phrases split across lines still match.
        const QString text = QString::fromUtf8(process.readAllStandardOutput()).simplified();
        QVERIFY(text.contains(QStringLiteral("Фамилия: Иванов")));
        QVERIFY(text.contains(QStringLiteral("Конец отчёта.")));
        QVERIFY(text.contains(QString::fromUtf8(kProductLine)));

        // The left indent of 30 points reaches the paper.
        process.start(pdftotext, {QStringLiteral("-bbox"), QStringLiteral("-l"),
                                  QStringLiteral("1"), f.platform.PdfPath, QStringLiteral("-")});
        QVERIFY(process.waitForFinished());
        const QRegularExpressionMatch word =
            QRegularExpression(QStringLiteral("<word xMin=\"([0-9.]+)\"[^>]*>Фамилия:</word>"))
                .match(QString::fromUtf8(process.readAllStandardOutput()));
        QVERIFY(word.hasMatch());
        // The PDF printer keeps no margin of its own: 15 mm are added.
        QVERIFY2(std::abs(word.captured(1).toDouble() - (15 * 72 / 25.4 + 30)) < 1,
                 qPrintable(word.captured(1)));

        // The job has no title of its own.
        const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
        if (pdfinfo.isEmpty()) QSKIP("pdfinfo is not installed");
        process.start(pdfinfo, {f.platform.PdfPath});
        QVERIFY(process.waitForFinished());
        const QString info = QString::fromUtf8(process.readAllStandardOutput());
        // A Title line with any non-blank text after it fails the test.
        QVERIFY2(!QRegularExpression(QStringLiteral("^Title:[ \\t]*\\S"),
                                     QRegularExpression::MultilineOption)
                      .match(info)
                      .hasMatch(),
                 qPrintable(info));
    }

    void closeButtonHandsTheMainWindowBack() {
        Fixture f;
        f.main.show();
        // Opening the result window disables the main window until it is closed.
        f.window->Open();
        QVERIFY(!f.main.isEnabled());
        f.Click("SeSkinButton1");
        QVERIFY(!f.window->isVisible());
        QVERIFY(f.main.isEnabled());
    }

    // The panel "Обоснование": hidden when the window opens as it always did;
    // its button shows it beside the text and hides it again.
    void reasonsPanelShownOnlyWhenAsked() {
        Fixture f;
        // Two options give the panel more than one paragraph to explain.
        BuildFromAnswers(f, {OptionId::RB5_1, OptionId::RB7_1});
        f.window->Open();
        auto* panel = f.Find<QTreeWidget>("ReasonsPanel");
        const QSize plain = f.window->size();
        QVERIFY(!panel->isVisible());
        QVERIFY(!f.Find<QCheckBox>("AppendixBox")->isChecked());
        // Every control shown fits the window as it opens.
        for (QWidget* control : f.window->findChildren<QAbstractButton*>())
            QVERIFY2(control->isHidden() || control->geometry().right() < plain.width(),
                     qPrintable(control->objectName()));
        f.Click("ReasonsButton");
        QVERIFY(panel->isVisible());
        QVERIFY(f.window->width() > plain.width());
        QVERIFY(panel->geometry().left() > f.View()->geometry().right());
        // The view keeps the width of the plain window minus its two 5 px margins; the widening
        // goes to the panel.
        QCOMPARE(f.View()->width(), plain.width() - 10);
        f.Click("ReasonsButton");
        QVERIFY(!panel->isVisible());
        // Hiding the panel restores the exact original size.
        QCOMPARE(f.window->size(), plain);
    }

    // Widened near the right edge of the screen, the window moves back onto it:
    // whole, or with its left edge at the screen's when it is wider (as on
    // the small offscreen screen).
    void reasonsPanelStaysOnTheScreen() {
        Fixture f;
        BuildFromAnswers(f, {OptionId::RB5_1});
        f.window->Open();
        const QRect area = f.window->screen()->availableGeometry();
        // Places the frame's right edge on the screen's right edge, so any widening would run off
        // the screen.
        f.window->move(area.right() - f.window->frameGeometry().width() + 1, area.top() + 10);
        f.Click("ReasonsButton");
        const QRect frame = f.window->frameGeometry();
        QVERIFY(frame.left() >= area.left());
        QVERIFY(frame.right() <= area.right() || frame.left() == area.left());
        QCOMPARE(frame.top(), area.top() + 10);
    }

    // Every paragraph of the panel selects exactly its own text in the view.
    void selectingAParagraphHighlightsItsText() {
        Fixture f;
        // A male subject and the Self perspective select TTextVariant::SelfMale with the name
        // "Иван".
        StoreSubject(f.program.Subject, "Петров", "Иван", "", TGender::Male, TPerspective::Self);
        BuildFromAnswers(f, {OptionId::RB5_1, OptionId::RB7_1, OptionId::RB8_6});
        auto* panel = f.Find<QTreeWidget>("ReasonsPanel");
        const std::vector<TRuleExplanation> explained = ExplainReport(f.program.Sheet);
        // One top-level item per explained rule, in the same order, and one child per sign or
        // absence.
        QCOMPARE(panel->topLevelItemCount(), int(explained.size()));
        for (int i = 0; i < panel->topLevelItemCount(); ++i) {
            panel->setCurrentItem(panel->topLevelItem(i));
            const QString expected = QString::fromStdString(
                RuleParagraph(*explained[i].Rule, TTextVariant::SelfMale, "Иван"));
            QCOMPARE(f.View()->textCursor().selectedText(), expected);
            QCOMPARE(panel->topLevelItem(i)->childCount(),
                     int(explained[i].Signs.size() + explained[i].Absences.size()));
        }
    }

    // The report stays editable: a paragraph is found where it stands after
    // the user typed above it, and one the user rewrote is not highlighted.
    void highlightFollowsTheEditedText() {
        Fixture f;
        StoreSubject(f.program.Subject, "Петров", "Иван", "", TGender::Male, TPerspective::Self);
        BuildFromAnswers(f, {OptionId::RB5_1, OptionId::RB7_1, OptionId::RB8_6});
        const std::vector<TRuleExplanation> explained = ExplainReport(f.program.Sheet);
        QVERIFY(explained.size() >= 3);
        const auto paragraph = [&](std::size_t i) {
            return QString::fromStdString(
                RuleParagraph(*explained[i].Rule, TTextVariant::SelfMale, "Иван"));
        };
        QTextCursor edit = f.View()->document()->find(paragraph(0));
        // Collapses the selection to the paragraph's start, so the inserted sentence shifts it
        // without changing it.
        edit.setPosition(edit.selectionStart());
        edit.insertText(QStringLiteral("Вставлено пользователем. "));
        edit = f.View()->document()->find(paragraph(1));
        // insertText replaces the selection, so paragraph 1 no longer exists in the text.
        edit.insertText(QStringLiteral("Переписано."));
        auto* panel = f.Find<QTreeWidget>("ReasonsPanel");
        // Later paragraphs are found where they now stand; a rewritten one yields no selection.
        panel->setCurrentItem(panel->topLevelItem(2));
        QCOMPARE(f.View()->textCursor().selectedText(), paragraph(2));
        panel->setCurrentItem(panel->topLevelItem(0));
        QCOMPARE(f.View()->textCursor().selectedText(), paragraph(0));
        panel->setCurrentItem(panel->topLevelItem(1));
        QVERIFY(!f.View()->textCursor().hasSelection());
    }

    // From the keyboard: Space on the button shows the panel, Tab goes from
    // the text into it, the arrows choose a paragraph and Escape closes the
    // window, opening the section of a chosen sign.
    void reasonsByKeyboard() {
        Fixture f;
        BuildFromAnswers(f, {OptionId::RB5_1, OptionId::RB7_1});
        std::vector<int> opened;
        // The opener records the sections it is asked to open.
        f.window->SetSectionOpener([&](int section) { opened.push_back(section); });
        f.window->Open();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        auto* button = f.Find<QAbstractButton>("ReasonsButton");
        // A button with an icon only: screen readers hear its name.
        QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name),
                 QStringLiteral("Обоснование"));
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
        auto* panel = f.Find<QTreeWidget>("ReasonsPanel");
        QVERIFY(panel->isVisible());
        f.View()->setFocus();
        // The Tab must move focus into the panel rather than type into the view.
        QTest::keyClick(f.View(), Qt::Key_Tab);
        QVERIFY(panel->hasFocus());
        QTest::keyClick(panel, Qt::Key_Down);
        // Home lands on the first rule, whose paragraph becomes selected.
        QTest::keyClick(panel, Qt::Key_Home);
        QCOMPARE(panel->currentItem(), panel->topLevelItem(0));
        QVERIFY(f.View()->textCursor().hasSelection());
        QTest::keyClick(panel, Qt::Key_Down);
        QTest::keyClick(panel, Qt::Key_Escape);
        QVERIFY(!f.window->isVisible());
        // The expected section is that of the first sign of the first explained rule.
        QCOMPARE(opened,
                 std::vector<int>{
                     catalogue::Option(ExplainReport(f.program.Sheet)[0].Signs[0]).Section});
    }

    // A sign chosen in the panel opens its section once the window closes, once.
    void aChosenSignOpensItsSectionOnClose() {
        Fixture f;
        BuildFromAnswers(f, {OptionId::RB5_1, OptionId::RB7_1});
        std::vector<int> opened;
        f.window->SetSectionOpener([&](int section) { opened.push_back(section); });
        f.window->Open();
        auto* panel = f.Find<QTreeWidget>("ReasonsPanel");
        const QList<QTreeWidgetItem*> small = panel->findItems(
            QStringLiteral("«Мелкий почерк»"), Qt::MatchExactly | Qt::MatchRecursive);
        QVERIFY(!small.isEmpty());
        // Choosing the sign opens nothing yet; the section opens only when the window closes.
        panel->setCurrentItem(small.front());
        QVERIFY(opened.empty());
        f.Click("SeSkinButton1");
        QCOMPARE(opened, std::vector<int>{7});
        // Reopening and closing again does not repeat it, so the choice is used up by the first
        // close.
        f.window->Open();
        f.Click("SeSkinButton1");
        QCOMPARE(opened, std::vector<int>{7});
    }

    // The box stands above the panel and counts while it is shown with it.
    void appendixSavedOnlyWhenTicked_data() {
        QTest::addColumn<bool>("tick");
        QTest::addColumn<bool>("hidePanel");
        QTest::addColumn<bool>("ticked");
        QTest::newRow("Unticked") << false << false << false;
        QTest::newRow("Ticked") << true << false << true;
        QTest::newRow("TickedThenPanelHidden") << true << true << false;
    }
    void appendixSavedOnlyWhenTicked() {
        QFETCH(bool, tick);
        QFETCH(bool, hidePanel);
        QFETCH(bool, ticked);
        if (!UnrtfAvailable()) QSKIP("unrtf is not installed");
        Fixture f;
        BuildFromAnswers(f, {OptionId::RB8_6});
        f.window->Open();
        auto* box = f.Find<QCheckBox>("AppendixBox");
        // The box is hidden until the panel is shown.
        QVERIFY(!box->isVisible());
        f.Click("ReasonsButton");
        QVERIFY(box->isVisible());
        QVERIFY(box->geometry().left() > f.View()->geometry().right());
        if (tick) QTest::mouseClick(box, Qt::LeftButton);
        // Hiding the panel after ticking cancels the appendix, as the TickedThenPanelHidden row
        // expects.
        if (hidePanel) f.Click("ReasonsButton");
        f.SaveAs(QStringLiteral("итог"), 2);
        const std::optional<TReadBack> read =
            ReadWithUnrtf(f.Path(QStringLiteral("итог.rtf")).toStdString());
        QVERIFY(read);
        const TReadBack& back = *read;
        const std::u32string title = U"Признаки почерка и выводы";
        QCOMPARE(std::ranges::count(back.Paragraphs, title), ticked ? 1 : 0);
        QCOMPARE(std::ranges::count(back.Bold, title), ticked ? 1 : 0);
        // The sign of 8.6 and 8.7, each below its paragraph's heading.
        QCOMPARE(std::ranges::count_if(back.Paragraphs,
                                       [](const std::u32string& p) {
                                           return p.ends_with(U"Написание Ё: «Кружки над буквой»");
                                       }),
                 ticked ? 2 : 0);
        // The view keeps only the report.
        QVERIFY(!f.View()->toPlainText().contains(QStringLiteral("Признаки почерка")));
    }
};

// QTEST_MAIN creates the application and runs every slot. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TResultWindowTest)
#include "resultwindow_test.moc"
