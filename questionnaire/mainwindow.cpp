/*
 * Implements the main window. On the left are the section list, the navigation buttons and four
 * step buttons with colour strips; on the right is the welcome panel or a section panel built on
 * first use. The window registers itself as observer of program_.Sheet, and its OptionChanged,
 * SectionTouched and AnalysisInvalidated handlers repaint option buttons, list icons and step
 * strips from the sheet's state. selected_ holds the open section, 0 before any is open. options_
 * and suggested_ are indexed by IndexOf of an option, and the buttons in options_ exist only once
 * their section's panel is built. Menu and button commands go through links_ and results_, and
 * each link is tested before it is called.
 */
#include "mainwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QFontDatabase>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <charconv>

#include "artwork.h"
#include "casecommands.h"
#include "colours.h"
#include "examplebox.h"
#include "messages.h"
#include "program.h"
#include "qtutf8.h"
#include "secondarywindow.h"
#include "version.h"

namespace {

// The default item of a menu is shown in bold; the one it replaces is not.
void MakeDefaultItem(QAction* item, QAction* former) {
    // The former item takes this item's font with bold cleared, so the two items differ only in
    // weight.
    QFont font = item->font();
    font.setBold(true);
    item->setFont(font);
    font.setBold(false);
    former->setFont(font);
}

// The version macro is joined to the literal by the preprocessor.
const QString kCaption = QStringLiteral("Veltra " VELTRA_VERSION ".");
const QString kIncompleteTitle = QStringLiteral("Неточность анализирования...");
const QString kIncompleteText = QStringLiteral(
    "Вы не отметили особенности почерка в одном или нескольких параметрах почерка. Это сильно "
    "повлияет на точноть анализирования.");
const QString kContinueQuestion = QStringLiteral("Вы точно хотите продолжить анализирование?");
const QString kNoSubjectTitle = QStringLiteral("Нет данных о тестируемом");
const QString kNoSubjectQuestion = QStringLiteral(
    "Имя тестируемого не указано, и в тексте результата на его месте "
    "останется пропуск.\rЗаполнить сведения о тестируемом сейчас?");

using namespace colours;  // the windows' colours
const QString kSuggestedText = QStringLiteral("на него указывает измерение образца");

// The client area and its parts.
constexpr int kClientWidth = 810;
constexpr int kClientHeight = 430;
// Rectangles are x, y, width, height in client pixels. The left column runs 192 wide from x = 4,
// and the right area runs 606 wide from x = 200, so both end inside the 810-pixel client width.
constexpr QRect kHeading(4, 2, 192, 17);
constexpr QRect kList(4, 21, 192, 308);
constexpr int kListRowHeight = 17;
constexpr int kNavigationTop = 333;
constexpr int kSmallButton = 23;
constexpr int kStepTop = 360;
// Four step buttons 45 wide with 4-pixel gaps span 4*45 + 3*4 = 192 pixels, the width of the list.
constexpr int kStepButtonWidth = 45;
constexpr int kStepButtonHeight = 36;
constexpr int kStepGap = 4;
constexpr int kIndicatorHeight = 6;
constexpr QRect kExitButton(4, 407, 192, 21);
constexpr QRect kLabelBox(200, 2, 606, 17);
constexpr QRect kPanelArea(200, 19, 606, 411);

// The tips of the step buttons, in order.
const char* const kStepTips[] = {
    "Шаг 1: Заполнение информации",
    "Шаг 3: Анализирование почерка",
    "Шаг 4: Просмотр результата",
    "Шаг 4: Печать результата",
};

// What the icon of a row of the section list says in words.
const QString kSectionDone = QStringLiteral("раздел заполнен");
const QString kSectionNotDone = QStringLiteral("раздел не заполнен");

// The index of a caption is the tab number passed to OpenSettings; the & marks the menu mnemonic.
const char* const kSettingsTabs[] = {"&Запуск", "&Выход", "&Анализирование", "&Печать"};

// What the strip under a step button says in words.
QString StateOf(TIndicatorColour colour) {
    // LightBlue falls through to the "not done" text.
    switch (colour) {
        case TIndicatorColour::Green:
            return QStringLiteral("выполнен");
        case TIndicatorColour::Pink:
            return QStringLiteral("требует повторения");
        case TIndicatorColour::LightBlue:
            break;
    }
    return QStringLiteral("не выполнен");
}

QColor ColourOf(TIndicatorColour colour) {
    switch (colour) {
        case TIndicatorColour::Green:
            return kGreen;
        case TIndicatorColour::Pink:
            return kPink;
        case TIndicatorColour::LightBlue:
            break;
    }
    return kLightBlue;
}

QFont PixelFont(const QString& family, int pixels, bool bold, bool italic = false) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void Paint(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

// Rows of the section list all of one height, icons included.
class TRowHeight : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The delegate's width is kept, but every row is forced to kListRowHeight, in line with
    // setUniformRowHeights.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), kListRowHeight};
    }
};

// The row's icon in words, for the tooltip and for screen readers.
void DescribeRow(QTreeWidgetItem& row, bool touched) {
    // Both columns, the icon and the name, carry the description, so it appears whichever one the
    // pointer is over.
    for (int column = 0; column < 2; ++column) {
        row.setData(column, Qt::ToolTipRole, touched ? kSectionDone : kSectionNotDone);
        row.setData(column, Qt::AccessibleDescriptionRole,
                    touched ? kSectionDone : kSectionNotDone);
    }
}

}  // namespace

TMainWindow::TMainWindow(TProgram& program, std::unique_ptr<TResultCommands> results)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint),
      program_(program),
      results_(std::move(results)) {
    // The recent cases are kept beside the settings.
    cases_ = new TCaseCommands(program_, this,
                               {.SubjectRestored = [this] { SubjectConfirmed(); },
                                .SubjectCleared = [this] { SubjectCleared(); }},
                               program_.Dirs.Settings + "recent-cases");
    // The order matters. createMenus uses cases_, made above, and connectCommands connects
    // controls and actions that createWindow and createMenus create.
    createWindow();
    createMenus();
    connectCommands();
    // The observer is set before the sweep below. The sweep changes no button whose panel is not
    // built yet, because OptionChanged returns early for those.
    program_.Sheet.SetObserver(this);
    for (const TOptionInfo& option : catalogue::Options()) OptionChanged(option.Option);
}

// Unregisters the window so the sheet is not left holding a destroyed observer.
TMainWindow::~TMainWindow() { program_.Sheet.SetObserver(nullptr); }

void TMainWindow::createWindow() {
    setWindowTitle(kCaption);
    setFont(PixelFont(QStringLiteral("Arial"), 11, true));
    Paint(this, QPalette::Window, kBackground);

    auto* client = new QWidget(this);
    client->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(client);
    createLeftColumn(client);
    createRightArea(client);
    // The filter lets eventFilter turn the first Up or Down key in the list into opening section
    // 1.
    ListView1->installEventFilter(this);
    // The window is as large as its client area and the menu bar, no more.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TMainWindow::createLeftColumn(QWidget* client) {
    auto* heading = new QLabel(QStringLiteral("Параметры анализирования"), client);
    heading->setObjectName(QStringLiteral("HeadingLabel"));
    heading->setGeometry(kHeading);
    heading->setAlignment(Qt::AlignCenter);
    PaintBackground(*heading, Qt::black);
    Paint(heading, QPalette::WindowText, kLightBlue);

    ListView1 = new QTreeWidget(client);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setGeometry(kList);
    // Where the list's own face is missing, Arial, of much the same measure,
    // stands in for it rather than whatever wider face the system offers.
    const QString listFace = QStringLiteral("Microsoft Sans Serif");
    ListView1->setFont(PixelFont(
        QFontDatabase::hasFamily(listFace) ? listFace : QStringLiteral("Arial"), 11, false));
    ListView1->setColumnCount(2);
    ListView1->setHeaderHidden(true);
    ListView1->setRootIsDecorated(false);
    ListView1->setIndentation(0);
    ListView1->setUniformRowHeights(true);
    ListView1->setItemDelegate(new TRowHeight(ListView1));
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setIconSize(QSize(16, 16));
    ListView1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListView1->header()->setStretchLastSection(true);
    // Column 0 holds only the 16-pixel icon; column 1, the section name, stretches over the rest
    // of the width.
    ListView1->setColumnWidth(0, 20);
    // The selection stays as visible when the list loses the focus.
    QPalette palette = ListView1->palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    ListView1->setPalette(palette);
    for (const TSectionInfo& section : catalogue::Sections()) {
        auto* item = new QTreeWidgetItem(ListView1);
        // Every row starts with icon 0 and the "not filled" description. RefreshSectionView
        // repaints the rows once a section is open.
        item->setIcon(0, artwork::SectionIcon(0));
        DescribeRow(*item, false);
        item->setText(1, FromUtf8(section.Name));
    }

    SeSkinButton1 = new QPushButton(client);
    SeSkinButton1->setObjectName(QStringLiteral("SeSkinButton1"));
    SeSkinButton1->setGeometry(kList.left(), kNavigationTop, kSmallButton, kSmallButton);
    SeSkinButton1->setIcon(artwork::Chevron(artwork::TChevron::Down));
    SeSkinButton1->setToolTip(QStringLiteral("Следующий раздел"));
    SeSkinButton1->setAccessibleName(SeSkinButton1->toolTip());
    SeSkinButton2 = new QPushButton(client);
    SeSkinButton2->setObjectName(QStringLiteral("SeSkinButton2"));
    SeSkinButton2->setGeometry(kList.left() + kSmallButton + 2, kNavigationTop, kSmallButton,
                               kSmallButton);
    SeSkinButton2->setIcon(artwork::Chevron(artwork::TChevron::Up));
    SeSkinButton2->setToolTip(QStringLiteral("Предыдущий раздел"));
    SeSkinButton2->setAccessibleName(SeSkinButton2->toolTip());
    SeSkinButton3 = new QPushButton(QStringLiteral("&Очистить раздел"), client);
    SeSkinButton3->setObjectName(QStringLiteral("SeSkinButton3"));
    // The clear button starts after the two small buttons and their 2-pixel gaps, at 4 + 2*25 =
    // 54. It ends at the list's right edge, and kList.right() is left + width - 1, hence the + 1.
    // Its width is 196 - 54 = 142.
    const int clearLeft = kList.left() + 2 * (kSmallButton + 2);
    SeSkinButton3->setGeometry(clearLeft, kNavigationTop, kList.right() + 1 - clearLeft,
                               kSmallButton);
    // All three buttons stay disabled until a section is open; RefreshSectionView enables them.
    for (QPushButton* button : {SeSkinButton1, SeSkinButton2, SeSkinButton3})
        button->setEnabled(false);

    createStepButtons(client, kStepTop);

    SeSkinButton8 = new QPushButton(QStringLiteral("Выход из &программы"), client);
    SeSkinButton8->setObjectName(QStringLiteral("SeSkinButton8"));
    SeSkinButton8->setGeometry(kExitButton);
}

void TMainWindow::createStepButtons(QWidget* client, int top) {
    for (int step = 1; step <= 4; ++step) {
        // Example: step 3 starts at 4 + 2*(45 + 4) = 102.
        const int left = kList.left() + (step - 1) * (kStepButtonWidth + kStepGap);
        auto* button = new QPushButton(client);
        // The step buttons are named SeSkinButton4 to SeSkinButton7, between the three navigation
        // buttons and the exit button SeSkinButton8.
        button->setObjectName(QStringLiteral("SeSkinButton%1").arg(step + 3));
        button->setGeometry(left, top, kStepButtonWidth, kStepButtonHeight);
        button->setIcon(artwork::StepIcon(step));
        button->setIconSize(QSize(32, 32));
        button->setToolTip(QString::fromUtf8(kStepTips[step - 1]));
        button->setAccessibleName(button->toolTip());
        stepButtons_[step - 1] = button;

        auto* indicator = new QWidget(client);
        indicator->setObjectName(QStringLiteral("Panel%1").arg(step));
        indicator->setAccessibleName(QStringLiteral("Шаг %1").arg(step));
        // The strip sits 1 pixel below its button and has the same width.
        indicator->setGeometry(left, top + kStepButtonHeight + 1, kStepButtonWidth,
                               kIndicatorHeight);
        indicators_[step - 1] = indicator;
        // Every strip starts light blue, which reads as "not done".
        SetIndicator(step, TIndicatorColour::LightBlue);
    }
}

void TMainWindow::createRightArea(QWidget* client) {
    auto* labelBox = new QFrame(client);
    labelBox->setGeometry(kLabelBox);
    labelBox->setFrameShape(QFrame::StyledPanel);
    labelBox->setFrameShadow(QFrame::Sunken);
    Label1 = new QLabel(QStringLiteral("Приветствие"), labelBox);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(labelBox->rect());
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(PixelFont(QStringLiteral("Arial"), 13, true, true));
    Paint(Label1, QPalette::WindowText, kHeadingBlue);

    auto* area = new QWidget(client);
    area->setObjectName(QStringLiteral("PanelArea"));
    area->setGeometry(kPanelArea);
    createWelcomePanel(area);
    // The welcome panel and every section panel are children of this one area, and each is sized
    // to it.
    panelArea_ = area;
}

void TMainWindow::createWelcomePanel(QWidget* area) {
    welcomePanel_ = new QWidget(area);
    welcomePanel_->setObjectName(QStringLiteral("WelcomePanel"));
    welcomePanel_->resize(area->size());
    auto* layout = new QVBoxLayout(welcomePanel_);
    layout->setContentsMargins(24, 12, 24, 12);
    layout->setSpacing(7);
    // Each label is plain text, wrapped and centred. The text colour is left to the palette when
    // no valid colour is passed, since the default QColor is invalid.
    auto add = [&](const QString& text, const QFont& font, const QColor& colour = {}) {
        auto* label = new QLabel(text, welcomePanel_);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(font);
        if (colour.isValid()) Paint(label, QPalette::WindowText, colour);
        layout->addWidget(label);
    };
    // Body text uses the window font set in createWindow.
    const QFont text = font();
    const QFont thanks = PixelFont(QStringLiteral("Arial"), 12, true, true);
    add(QStringLiteral("\"Veltra\"."), PixelFont(QStringLiteral("Arial"), 28, true, true),
        kLightBlue);
    add(QStringLiteral("От разработчика программы..."), text);
    add(QStringLiteral("Перед Вам пятая по счёту редакция программы \"Veltra\". В этой версии "
                       "существено изменён принцип анализирования. Теперь у Вас появилась "
                       "возможность указать пол тестируемого и тип анализа."),
        text);
    add(QStringLiteral("Система анализа также переработана заново. Так что, теперь результат "
                       "анализирования будет максимально полным, а точность анализирования "
                       "существенно повышена."),
        text);
    add(QStringLiteral("Внешний вид программы спроектирован для максимального удобства и "
                       "простоты. Все шаги анализирования располагаются слева. Четыре кнопки "
                       "означают: Заполнение информации, Анализирование почерка, Просмотр "
                       "результата анализования, Печать результата."),
        text);
    add(QStringLiteral("Для того, чтобы просмотреть образец почерка, необходимо навести курсор "
                       "\"мышки\" на параметр почерка и щёлкнуть один раз правой клавишей "
                       "\"мышки\". Если образец доступен, его предпросмотр появится в "
                       "специальном окно, иначе будет показана специальная надпись."),
        text);
    add(QStringLiteral("А для просмотраобразца необходимо щёлкнуть один раз левой кнопкой "
                       "\"мышки\" по образцу. Закрыть просмотр образца почерка можно темже "
                       "способом, т.е. щёлкнув по образцу."),
        text);
    add(QStringLiteral("Спасибо за Ваш выбор."), thanks, kHeadingBlue);
    add(QStringLiteral("Приятной работы..."), thanks, kHeadingBlue);
    add(QStringLiteral("С уважением, разработчик \"Veltra\"."), thanks, kHeadingBlue);
}

TSectionPanel& TMainWindow::Panel(int section) {
    // A reference into panels_, so a new panel is stored in place and every later call returns
    // that same panel. Sections are numbered from 1.
    TSectionPanel*& panel = panels_[section - 1];
    if (panel != nullptr) return *panel;
    // The viewer callback captures the section so that OpenExampleViewer knows which box should
    // report a failed opening.
    panel = new TSectionPanel(
        catalogue::Section(section), panelArea_->size(), panelArea_, *this,
        [this, section](const QString& path) { OpenExampleViewer(section, path); });
    panel->hide();
    // Tab goes from the section list to the options of the open section, then
    // to the buttons below the list.
    QWidget* previous = ListView1;
    // Each focusable control is chained after the previous one, in the order findChildren returns
    // them, starting from the list.
    for (QWidget* control : panel->findChildren<QWidget*>()) {
        if (!(control->focusPolicy() & Qt::TabFocus)) continue;
        QWidget::setTabOrder(previous, control);
        previous = control;
    }
    for (const TOptionInfo& option : catalogue::OptionsOfSection(section)) {
        // Each option's button is found by an object name equal to its catalogue Id. Every option
        // of the section must have such a button, since the result is used without a null test.
        QAbstractButton* button = panel->findChild<QAbstractButton*>(FromUtf8(option.Id));
        options_[IndexOf(option.Option)] = button;
        button->installEventFilter(this);
        // Once registered, the button takes the sheet's checked and enabled state and any
        // suggestion that was stored before the panel existed.
        OptionChanged(option.Option);
        ShowSuggestion(option.Option);
    }
    return *panel;
}

void TMainWindow::createMenus() {
    QMenuBar* MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    auto action = [](QMenu* menu, const char* name, const QString& caption) {
        QAction* item = menu->addAction(caption);
        item->setObjectName(QString::fromLatin1(name));
        return item;
    };

    QMenu* N1 = MainMenu1->addMenu(QStringLiteral("&Настройки"));
    N1->setObjectName(QStringLiteral("N1"));
    // Tabs 0 to 3 give object names N2 to N5.
    for (int tab = 0; tab < 4; ++tab) {
        QAction* item = N1->addAction(QString::fromUtf8(kSettingsTabs[tab]));
        item->setObjectName(QStringLiteral("N%1").arg(tab + 2));
        // The link is tested when the item is triggered, so it can be set by SetLinks after the
        // menus are made.
        connect(item, &QAction::triggered, this, Reporting([this, tab] {
                    if (links_.OpenSettings) links_.OpenSettings(tab);
                }));
    }

    QMenu* N9 = MainMenu1->addMenu(QStringLiteral("&Анализирование"));
    N9->setObjectName(QStringLiteral("N9"));
    N11 = action(N9, "N11", QStringLiteral("Шаг &1: Заполнение информации"));
    N11->setIcon(artwork::StepIcon(1));
    N21 = action(N9, "N21", QStringLiteral("Шаг &2: Проверка заполнения параметров"));
    N21->setIcon(QIcon(artwork::SectionIcon(1)));
    N31 = action(N9, "N31", QStringLiteral("Шаг &3: Анализирование почерка"));
    N31->setIcon(artwork::StepIcon(2));
    N41 = action(N9, "N41", QStringLiteral("Шаг &4: Просмотр или печать результата"));
    N41->setIcon(artwork::StepIcon(3));
    N9->addSeparator();
    SavePdfItem = action(N9, "SavePdfItem", QStringLiteral("Сохранить &в PDF"));
    PreviewItem = action(N9, "PreviewItem", QStringLiteral("&Предварительный просмотр печати"));
    N9->addSeparator();
    SampleItem = action(N9, "SampleItem", QStringLiteral("&Образец тестируемого"));
    SampleItem->setShortcut(QKeySequence(Qt::Key_F4));
    connect(SampleItem, &QAction::triggered, this, Reporting([this] {
                if (links_.OpenSample) links_.OpenSample();
            }));
    // The default item of the menu is shown in bold.
    QFont bold = N11->font();
    bold.setBold(true);
    // N11 starts as the default item. SubjectConfirmed moves the default to N21 and SubjectCleared
    // moves it back.
    N11->setFont(bold);

    N7 = MainMenu1->addAction(QStringLiteral("&Выход"));
    N7->setObjectName(QStringLiteral("N7"));
    cases_->CreateMenu(MainMenu1, N7);

    QMenu* N8 = MainMenu1->addMenu(QStringLiteral("&Справка"));
    N8->setObjectName(QStringLiteral("N8"));
    QAction* N10 = action(N8, "N10", QStringLiteral("&О программе"));
    // The standard help key sequence, F1 on most platforms.
    N10->setShortcut(QKeySequence::HelpContents);
    connect(N10, &QAction::triggered, this, Reporting([this] {
                if (links_.OpenAbout) links_.OpenAbout();
            }));
    N8->addSeparator()->setObjectName(QStringLiteral("N12"));
    QAction* N13 = action(N8, "N13", QStringLiteral("&Совместимость с Windows"));
    connect(N13, &QAction::triggered, this, Reporting([this] {
                if (links_.OpenCompatibility) links_.OpenCompatibility();
            }));
}

void TMainWindow::connectCommands() {
    connect(ListView1, &QTreeWidget::itemSelectionChanged, this,
            Reporting(this, &TMainWindow::ListView1Click));
    connect(SeSkinButton1, &QPushButton::clicked, this,
            Reporting(this, &TMainWindow::SeSkinButton1Click));
    connect(SeSkinButton2, &QPushButton::clicked, this,
            Reporting(this, &TMainWindow::SeSkinButton2Click));
    connect(SeSkinButton3, &QPushButton::clicked, this,
            Reporting(this, &TMainWindow::SeSkinButton3Click));
    // The first step button and the first step of the menu share N11Click.
    connect(stepButtons_[0], &QPushButton::clicked, this, Reporting(this, &TMainWindow::N11Click));
    connect(stepButtons_[1], &QPushButton::clicked, this,
            Reporting(this, &TMainWindow::SeSkinButton5Click));
    connect(stepButtons_[2], &QPushButton::clicked, this,
            Reporting(this, &TMainWindow::SeSkinButton6Click));
    connect(stepButtons_[3], &QPushButton::clicked, this,
            Reporting(this, &TMainWindow::SeSkinButton7Click));
    connect(SeSkinButton8, &QPushButton::clicked, this,
            Reporting(this, &TMainWindow::SeSkinButton8Click));
    connect(N11, &QAction::triggered, this, Reporting(this, &TMainWindow::N11Click));
    connect(N21, &QAction::triggered, this, Reporting(this, &TMainWindow::N21Click));
    // Steps 3 and 4 of the menu press the Analyse and View buttons.
    connect(N31, &QAction::triggered, stepButtons_[1], &QPushButton::click);
    connect(N41, &QAction::triggered, stepButtons_[2], &QPushButton::click);
    // The exit menu item and the exit button both close the window.
    connect(N7, &QAction::triggered, this, Reporting(this, &TMainWindow::SeSkinButton8Click));
    connect(SavePdfItem, &QAction::triggered, this, Reporting(this, &TMainWindow::SavePdfClick));
    connect(PreviewItem, &QAction::triggered, this, Reporting(this, &TMainWindow::PreviewClick));
}

void TMainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The window is centred only on its first showing, so a position the user chose is kept when
    // it is shown again.
    if (!placed_) {
        CentreOnDesktop(*this);
        placed_ = true;
    }
}

// The section list and navigation.

bool TMainWindow::eventFilter(QObject* watched, QEvent* event) {
    // The option under the mouse or the keyboard focus, for the comparison
    // with the sample.
    if ((event->type() == QEvent::Enter || event->type() == QEvent::FocusIn) && optionPointed_) {
        // The object name is mapped back to an option id. The test that options_ holds this very
        // object keeps any other widget with the same name from counting.
        if (auto id = catalogue::FindOption(watched->objectName().toStdString());
            id && options_[IndexOf(*id)] == watched) {
            ReportErrors([this, id] { optionPointed_(*id); });
        }
    }
    // Before any section is open, the first Down (or Up) opens section 1
    // rather than stepping past it.
    if (watched == ListView1 && event->type() == QEvent::KeyPress && selected_ == 0) {
        // Before any section is open, an Up or Down key in the list is intercepted here.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Up) {
            ReportErrors([this] {
                SelectSection(1);
                ListView1Click();
            });
            // The key is consumed so the list does not also move its current item. SelectSection
            // blocks signals, which is why ListView1Click is called directly.
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TMainWindow::ListView1Click() {
    const QList<QTreeWidgetItem*> selection = ListView1->selectedItems();
    if (selection.isEmpty()) {
        // A click that leaves no row selected keeps the section that is shown.
        if (selected_ != 0) SelectSection(selected_);
        return;
    }
    // List rows count from 0 and sections count from 1.
    selected_ = ListView1->indexOfTopLevelItem(selection.front()) + 1;
    RefreshSectionView();
}

void TMainWindow::SelectSection(int section) {
    // With signals blocked, setting the current item does not fire itemSelectionChanged. Callers
    // that want the view to follow call ListView1Click themselves.
    const QSignalBlocker quiet(ListView1);
    ListView1->setCurrentItem(ListView1->topLevelItem(section - 1));
}

void TMainWindow::ShowSection(int section) {
    SelectSection(section);
    ListView1Click();
}

// RefreshSectionView enables Next only below the last section and Previous only above the first,
// so the neighbour used here exists.
void TMainWindow::SeSkinButton1Click() {
    SelectSection(selected_ + 1);
    ListView1Click();
}

void TMainWindow::SeSkinButton2Click() {
    SelectSection(selected_ - 1);
    ListView1Click();
}

void TMainWindow::RefreshSectionView() {
    // While the welcome panel shows, there is nothing to refresh.
    if (selected_ == 0) return;
    welcomePanel_->hide();
    for (int section = 1; section <= catalogue::kSectionCount; ++section) {
        QTreeWidgetItem* row = ListView1->topLevelItem(section - 1);
        row->setIcon(0, artwork::SectionIcon(SectionIcon(program_.Sheet, section, selected_)));
        DescribeRow(*row, program_.Sheet.IsSectionTouched(section));
    }
    // Example: with section 1 open only Previous is disabled; with the last section open only Next
    // is disabled.
    SeSkinButton1->setEnabled(selected_ < catalogue::kSectionCount);
    SeSkinButton2->setEnabled(selected_ > 1);
    SeSkinButton3->setEnabled(true);
    Label1->setText(FromUtf8(catalogue::Section(selected_).Name));
    TSectionPanel* shown = &Panel(selected_);
    // Only the open panel is visible. Other built panels are hidden, and unbuilt ones stay null.
    for (TSectionPanel* panel : panels_) {
        if (panel != nullptr) panel->setVisible(panel == shown);
    }
}

void TMainWindow::SeSkinButton3Click() {
    // The section is cleared through the sheet; nothing is repainted here directly.
    if (selected_ != 0) program_.Sheet.ClearSection(selected_);
}

// The options, through the answer sheet.

void TMainWindow::OptionClicked(OptionId id) { program_.Sheet.Click(id); }

void TMainWindow::OptionChanged(OptionId id) {
    QAbstractButton* button = options_[IndexOf(id)];
    if (button == nullptr) return;  // its panel is not built yet
    button->setChecked(program_.Sheet.IsChecked(id));
    button->setEnabled(program_.Sheet.IsEnabled(id));
}

// Any touched section refreshes every row and the open panel, whichever section it was.
void TMainWindow::SectionTouched(int /*section*/) { RefreshSectionView(); }

// Step 2 turns pink, which reads as "needs repeating".
void TMainWindow::AnalysisInvalidated() { SetIndicator(2, TIndicatorColour::Pink); }

// The handwriting examples.

void TMainWindow::OptionRightReleased(OptionId id) {
    // RB4_9 and the options of section 6 have no example.
    if (auto code = catalogue::ExampleCode(id)) ShowExample(*code);
}

void TMainWindow::ShowExample(std::string_view code) {
    int section = 0;
    // The first two characters of the code are the section number. When they hold no digits,
    // section stays 0 and the range test rejects it; "04…" gives 4.
    std::from_chars(code.data(), code.data() + 2, section);
    if (section < 1 || section > catalogue::kSectionCount) return;
    // The panel is built if needed. When it has no example box, the method returns without showing
    // anything.
    TExampleBox* box = Panel(section).ExampleBox();
    if (box == nullptr) return;
    box->ShowExample(ExampleFilePath(program_.Dirs.Examples, code));
}

// The measurements of the sample.

void TMainWindow::SuggestOptions(int section, const std::vector<OptionId>& options) {
    for (const TOptionInfo& option : catalogue::OptionsOfSection(section)) {
        // A section's suggestions are replaced as a whole, so options left out of the list lose
        // theirs. A suggestion is stored even when the panel is not built yet and is shown once
        // Panel builds it.
        suggested_[IndexOf(option.Option)] =
            std::find(options.begin(), options.end(), option.Option) != options.end();
        ShowSuggestion(option.Option);
    }
}

void TMainWindow::ShowSuggestion(OptionId id) {
    QAbstractButton* button = options_[IndexOf(id)];
    if (button == nullptr) return;  // its panel is not built yet
    const bool suggested = suggested_[IndexOf(id)];
    // Auto-fill is on only while the option is suggested, so clearing a suggestion drops the
    // painted background.
    button->setAutoFillBackground(suggested);
    if (suggested) Paint(button, button->backgroundRole(), kSuggested);
    button->setToolTip(suggested ? kSuggestedText : QString());
    button->setAccessibleDescription(suggested ? kSuggestedText : QString());
}

void TMainWindow::SetOptionPointedAt(std::function<void(OptionId)> pointed) {
    optionPointed_ = std::move(pointed);
}

void TMainWindow::OpenExampleViewer(int section, const QString& path) {
    // Without a viewer link, a click on the picture does nothing.
    if (!links_.OpenExampleViewer) return;
    // A file that went away or broke since it was shown is reported in the box.
    if (!links_.OpenExampleViewer(path)) Panel(section).ExampleBox()->ShowExample(path);
}

// The four steps.

void TMainWindow::SetSubjectWindowOpener(std::function<void()> open) {
    openSubjectWindow_ = std::move(open);
}

void TMainWindow::SetLinks(TMainWindowLinks links) { links_ = std::move(links); }

void TMainWindow::N11Click() {
    if (openSubjectWindow_) openSubjectWindow_();
}

void TMainWindow::N21Click() {
    // Step 2 only warns; when every section is touched it says nothing.
    if (!program_.Sheet.AllSectionsTouched()) ShowInformation(kIncompleteTitle, kIncompleteText);
}

TSettings TMainWindow::CurrentSettings() const { return program_.Settings; }

void TMainWindow::RunAnalysis() {
    if (!links_.RunAnalysis) return;
    // A report without a name would read "…тестируемой.  способна…".
    if (NameMissingFromReport(program_.Subject) && !subjectDeclined_ && links_.FillSubjectAndWait) {
        if (AskQuestion(kNoSubjectTitle, kNoSubjectQuestion)) {
            links_.FillSubjectAndWait();
        } else {
            subjectDeclined_ = true;
        }
    }
    links_.RunAnalysis(*this);
}

void TMainWindow::RunAnalysisFirstIf(bool analyseFirst) {
    // No completeness question here; a run still current is not repeated when
    // the settings say so.
    if (analyseFirst && (!CurrentSettings().NoRepeatAnalysis || !program_.Sheet.AnalysisDone()))
        RunAnalysis();
}

void TMainWindow::SeSkinButton5Click() {
    // When the sheet is complete, the result can be built and shown straight away if
    // ShowAfterAnalysis is set.
    if (program_.Sheet.AllSectionsTouched()) {
        RunAnalysis();
        if (CurrentSettings().ShowAfterAnalysis) {
            results_->BuildResultDocument();
            results_->ShowResultWindow();
        }
    } else if (AskQuestion(kIncompleteTitle,
                           kIncompleteText + QStringLiteral("\r\r") + kContinueQuestion)) {
        // An analysis of an incomplete sheet is not shown by itself.
        RunAnalysis();
    }
}

void TMainWindow::SeSkinButton6Click() {
    // The result is built and shown whether or not an analysis ran, and step 3 turns green.
    RunAnalysisFirstIf(CurrentSettings().AnalyseBeforeShow);
    results_->BuildResultDocument();
    SetIndicator(3, TIndicatorColour::Green);
    results_->ShowResultWindow();
}

void TMainWindow::PrepareResultForPrint() {
    // Printing, saving to PDF and previewing share this preparation, governed by the
    // AnalyseBeforePrint setting.
    RunAnalysisFirstIf(CurrentSettings().AnalyseBeforePrint);
    results_->BuildResultDocument();
}

void TMainWindow::SeSkinButton7Click() {
    PrepareResultForPrint();
    results_->PrintResultDocument();
}

void TMainWindow::SavePdfClick() {
    PrepareResultForPrint();
    results_->SaveResultPdf();
}

void TMainWindow::PreviewClick() {
    PrepareResultForPrint();
    results_->PreviewResultDocument();
}

void TMainWindow::SeSkinButton8Click() { close(); }

void TMainWindow::SetMainWindowEnabled(bool enabled) { setEnabled(enabled); }

// A finished analysis marks the result unsaved, makes step 2 green, and turns steps 3 and 4 pink
// so that they are repeated.
void TMainWindow::AnalysisFinished() {
    program_.ResultUnsaved = true;
    SetIndicator(2, TIndicatorColour::Green);
    SetIndicator(3, TIndicatorColour::Pink);
    SetIndicator(4, TIndicatorColour::Pink);
}

void TMainWindow::SetIndicator(int step, TIndicatorColour colour) {
    // Steps are numbered 1 to 4.
    QWidget* indicator = indicators_[step - 1];
    PaintBackground(*indicator, ColourOf(colour));
    // The colour in words, for the tooltip and for screen readers.
    indicator->setToolTip(StateOf(colour));
    indicator->setAccessibleDescription(StateOf(colour));
    // The step button carries the same state, for screen readers.
    stepButtons_[step - 1]->setAccessibleDescription(StateOf(colour));
}

// The subject window's confirmation.

void TMainWindow::ShowSubjectInCaption() {
    const TSubject& subject = program_.Subject;
    // Surname, first name and patronymic follow the caption with spaces between them. An empty
    // part leaves its spaces in place.
    setWindowTitle(kCaption + QLatin1Char(' ') + QString::fromStdString(subject.Surname) +
                   QLatin1Char(' ') + QString::fromStdString(subject.FirstName) + QLatin1Char(' ') +
                   QString::fromStdString(subject.Patronymic));
}

void TMainWindow::SubjectConfirmed() {
    // Order of steps: the recent cases are updated first, then the caption, then the default menu
    // item moves to step 2, and finally step 1 turns green.
    cases_->SubjectConfirmed();
    ShowSubjectInCaption();
    MakeCompletenessCheckDefault();
    SetIndicator(1, TIndicatorColour::Green);
}

void TMainWindow::SubjectCleared() {
    setWindowTitle(kCaption);
    // The default item returns to step 1 and the step 1 strip goes back to light blue.
    MakeDefaultItem(N11, N21);
    SetIndicator(1, TIndicatorColour::LightBlue);
}

void TMainWindow::MakeCompletenessCheckDefault() { MakeDefaultItem(N21, N11); }
