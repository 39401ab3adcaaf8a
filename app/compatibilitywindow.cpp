/*
 * Builds the compatibility dialog from the constant table kLists, which holds four lists.
 * ListBlock turns each list into a grid of markers, system names and optional test outcomes, and
 * the lists are set in two columns of two. Below the columns, a link label shows the long note in
 * an information box when clicked, and a close button sits at the foot. The window's bold font and
 * its fixed size at the size hint are applied in the constructor.
 */
#include "compatibilitywindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <vector>

#include "linklabel.h"
#include "messages.h"

// CR characters serve as line breaks in this note, and a pair of them leaves a blank line between
// paragraphs.
const QString kWindowsXpNote = QStringLiteral(
    "Ошибки, возникающие при работе с программой \"Veltra\" в ОС Windows XP, XP SP1, XP SP2"
    "\r\r"
    "При тестировании программы в операционный системе Windows XP с сервис-паками, возникали "
    "некоторые ошибки:\r  -при попытке просмотра образца почерка, программа \"зависала\"."
    "\r\r"
    "Данная ошибка возникала только на некоторых машинах, на остальных машинах программа вела "
    "себя стабильно."
    "\r\r"
    "Процент \"зависания\": 2%."
    "\r\r"
    "Если Вы найдёте причину ошибки, уважительная просьба сообщить об этом."
    "\r\r"
    "С уважением, разработчик программы \"Veltra\".");

namespace {

// None leaves a row's outcome column empty. Only the last list in kLists uses the other two
// values.
enum class TOutcome { None, Success, AlmostSuccess };

struct TEntry {
    const char* System;
    // Defaults to None, so an entry given only a system name shows no outcome.
    TOutcome Outcome = TOutcome::None;
};

struct TList {
    const char* Heading;
    std::vector<TEntry> Entries;
};

// The constructor takes these lists by index: 0 and 1 go in the left column, 2 and 3 in the right.
// Reordering the table therefore moves blocks between columns.
const TList kLists[] = {
    {"Программа теоретически работает в ОС...",
     {{"Windows 95 | 95 SE"},
      {"Windows 98 | 98 SE |98 PE"},
      {"Windows NT | SP1 | SP2 | SP3 | SP4"},
      {"Windows 2000 | SP1 | SP2 | SP3 | SP4"},
      {"Windows XP | SP1 | SP2"}}},
    {"Программа создавалась в ОС...", {{"Windows 2000 SP4"}}},
    {"Программа тестировалась в ОС...",
     {{"Windows 98 SE"}, {"Windows 2000 SP3 | SP4"}, {"Windows XP | SP1 | SP2"}}},
    {"Результаты тестирования...",
     {{"Windows 98 SE", TOutcome::Success},
      {"Windows 2000 SP3", TOutcome::Success},
      {"Windows 2000 SP4", TOutcome::Success},
      {"Windows XP", TOutcome::AlmostSuccess},
      {"Windows XP SP1", TOutcome::AlmostSuccess},
      {"Windows XP SP2", TOutcome::AlmostSuccess}}},
};

// The plain-text format keeps the string from being read as rich text. The colour goes into the
// palette's WindowText role, which is the role QLabel draws its text in.
QLabel* Coloured(const QString& text, const QColor& colour) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

// One list: the heading, then each entry behind a small marker, with the
// outcome of its test beside it.
QWidget* ListBlock(const TList& list) {
    auto* block = new QWidget;
    auto* grid = new QGridLayout(block);
    grid->setContentsMargins(0, 0, 0, 6);
    grid->setVerticalSpacing(2);
    // The heading spans all three used columns of row 0, and entries start at row 1.
    grid->addWidget(Coloured(QString::fromUtf8(list.Heading), Qt::black), 0, 0, 1, 3);
    int row = 1;
    for (const TEntry& entry : list.Entries) {
        grid->addWidget(Coloured(QStringLiteral("▪"), QColor(0, 0, 128)), row, 0);
        grid->addWidget(Coloured(QString::fromUtf8(entry.System), Qt::black), row, 1);
        if (entry.Outcome == TOutcome::Success) {
            grid->addWidget(Coloured(QStringLiteral("Успешно"), QColor(0, 128, 0)), row, 2);
        } else if (entry.Outcome == TOutcome::AlmostSuccess) {
            grid->addWidget(Coloured(QStringLiteral("Почти успешно"), QColor(128, 128, 0)), row, 2);
        }
        ++row;
    }
    // Column 0 keeps at least 16 pixels for the marker. The stretch on the empty column 3 takes
    // any spare width, so the marker, name and outcome stay packed to the left.
    grid->setColumnMinimumWidth(0, 16);
    grid->setColumnStretch(3, 1);
    return block;
}

}  // namespace

TCompatibilityWindow::TCompatibilityWindow(TProgram& program)
    : TSecondaryWindow(program, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("Sovmest"));
    setWindowTitle(QStringLiteral("Совместимость"));
    PaintBackground(*this, Qt::white);
    // Widgets that do not set their own font take this bold font from the window once they are
    // laid into it, so all the list text comes out bold.
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);

    auto* layout = new QVBoxLayout(this);
    // Two columns: where it should run and was made; where it was tested.
    auto* columns = new QHBoxLayout;
    columns->setSpacing(24);
    // Each pair gives the kLists indexes of the two blocks stacked in one column. The stretch
    // after them keeps both blocks at the top when the other column is taller.
    for (const auto& column : {std::pair{0, 1}, std::pair{2, 3}}) {
        auto* lists = new QVBoxLayout;
        lists->addWidget(ListBlock(kLists[column.first]));
        lists->addWidget(ListBlock(kLists[column.second]));
        lists->addStretch();
        columns->addLayout(lists);
    }
    layout->addLayout(columns);

    auto* note =
        new TLinkLabel(QStringLiteral("Label41"),
                       QStringLiteral("Узнать ошибки в Windows XP | SP1 | SP2"), QColor(0, 0, 128));
    // The slot is passed through Reporting with the window as context, so the connection ends with
    // the window.
    connect(note, &TLinkLabel::clicked, this,
            Reporting(this, &TCompatibilityWindow::showWindowsXpNote));
    layout->addWidget(note);

    AddCloseButton(layout, QStringLiteral("SeSkinButton1"),
                   QStringLiteral("&Закрыть окно информации"));
    // The size is fixed after the columns, the link and the close button are all in place, so the
    // hint covers every part.
    setFixedSize(sizeHint());
}

void TCompatibilityWindow::showWindowsXpNote() { ShowInformation(kWindowsXpNote); }
