/*
 * Runs the settings window from constant tables. The tables hold radio choices for the start delay
 * and the copies, check boxes bound by member pointers to TSettings fields, help links, and
 * buttons bound to member slots. The constructor only reads the file. The first Polish in event()
 * makes the controls in a fixed order: createControls, createPages, createButtons, then
 * connectControls. That order matters because the pages place controls already made, and the
 * connections only write into the settings. showSettings copies the settings into the controls
 * while showing_ is set, so the toggle handlers do not write back what it sets.
 */
#include "settingswindow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <filesystem>

#include "linklabel.h"
#include "messages.h"
#include "program.h"
#include "startwindow.h"

namespace {

struct TChoice {
    const char* Name;
    const char* Caption;
};
// The delay choices in the order of TStartDelay, the copies choices for 1..3.
constexpr TChoice kDelayChoices[] = {
    {"SeSkinRadioButton1", "Длинная задержка"},
    {"SeSkinRadioButton2", "Стандартная задержка"},
    {"SeSkinRadioButton3", "Короткая задержка"},
    {"SeSkinRadioButton4", "Без задержки"},
};
// These buttons get ids 1 to 3 in this order, so a button's id equals the number of copies stored
// in TSettings::Copies.
constexpr TChoice kCopiesChoices[] = {
    {"SeSkinRadioButton5", "Печатать один экземпляр"},
    {"SeSkinRadioButton6", "Печатать два экземпляря"},
    {"SeSkinRadioButton7", "Печатать три экземпляра"},
};

struct TCheck {
    const char* Name;
    const char* Caption;
    // Field names the TSettings member the box shows and writes. The table's order is the index
    // order of checkBoxes_, which connectControls and showSettings rely on.
    bool TSettings::*Field;
};
// This order fixes positions in checkBoxes_, not where the boxes appear; createPages places each
// box by its field.
constexpr TCheck kChecks[] = {
    {"SeSkinCheckBox1", "Заполнение личной информации о тестируемом",
     &TSettings::AskSubjectAtStart},
    {"SeSkinCheckBox4", "Проверить целостность образцов почерка", &TSettings::CheckSamples},
    {"SeSkinCheckBox2", "Запрос на выход", &TSettings::AskOnExit},
    {"SeSkinCheckBox3", "Запрос на сохранение анализа", &TSettings::AskSaveOnExit},
    {"SeSkinCheckBox5", "Перед показом результата анализирования", &TSettings::AnalyseBeforeShow},
    {"SeSkinCheckBox8", "Перед печатью результата анализа", &TSettings::AnalyseBeforePrint},
    {"SeSkinCheckBox9", "Не анализировать повторно", &TSettings::NoRepeatAnalysis},
    {"SeSkinCheckBox10", "После анализирования показать результат", &TSettings::ShowAfterAnalysis},
    {"SeSkinCheckBox6", "Выбирать принтер до печати результата", &TSettings::ChoosePrinter},
};

// The help links: a click shows the message (heading, two CRs, five spaces,
// body).
struct THelpLink {
    const char* Name;
    const char* Caption;
    const char* Message;
};
// Each entry becomes a blue link whose click shows Message in an information box.
constexpr THelpLink kStartHelp[] = {
    {"Label7", "Задержка запуска программы \"Veltra\"",
     "Задержка запуска программы \"Veltra\".\r\r     Эта функция сделана исключительно для "
     "информации о программе. "},
    {"Label5", "Заполнение личной информации о тестируемом",
     "Заполнение личной информации о тестируемом.\r\r     Как только программа загрузится "
     "полностью, автоматически произойдёт запрос информации о тестируемом."},
};
constexpr THelpLink kExitHelp[] = {
    {"Label8", "Запрос на выход",
     "Запрос на выход.\r\r     Программа будет требовать подтверждения на выход."},
    {"Label9", "Запрос на сохранение анализа",
     "\r\r     Когда программа будет закрываться, то произойдёт запрос на сохрание результата "
     "анализа при условии, что анализирование было произведено."},
};
// On the analysis tab the first three captions come again, as plain text
// under the rule where the other tabs have their help links.
constexpr const char* kAnalysisLinks[] = {
    "Перед показом результата анализирования",
    "Перед печатью результата анализа",
    "Не анализировать повторно",
};

// Click is a member-function pointer, connected directly to the button's clicked signal.
struct TButton {
    const char* Name;
    const char* Caption;
    void (TSettingsWindow::*Click)();
};

const QColor kLinkColour(0, 0, 255);

// The tables hold UTF-8 text, so every caption goes through fromUtf8 before it reaches a widget.
QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

// The layout reparents the controls into the group box, so the group owns them.
QGroupBox* Group(const char* heading, std::initializer_list<QWidget*> controls) {
    auto* group = new QGroupBox(Text(heading));
    auto* layout = new QVBoxLayout(group);
    for (QWidget* control : controls) layout->addWidget(control);
    return group;
}

// The help links at the foot of a page, under a rule.
template <class Label>
void AddLinks(QVBoxLayout* page, const std::vector<Label*>& links) {
    // A sunken horizontal line separates the page's controls from the links under it.
    auto* rule = new QFrame;
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    page->addWidget(rule);
    for (Label* link : links) page->addWidget(link);
}

// Taking the array by reference keeps N, so the loop covers the whole table.
template <std::size_t N>
std::vector<TLinkLabel*> HelpLinks(const THelpLink (&table)[N]) {
    std::vector<TLinkLabel*> links;
    for (const THelpLink& help : table) {
        auto* link = new TLinkLabel(Text(help.Name), Text(help.Caption), kLinkColour);
        QString message = Text(help.Message);
        // The message is converted once and copied into the lambda, so each link carries its own
        // text.
        QObject::connect(link, &TLinkLabel::clicked, link,
                         Reporting([message] { ShowInformation(message); }));
        links.push_back(link);
    }
    return links;
}

}  // namespace

// No controls exist yet, so the showSettings inside ReadSettings returns at once. The start delay
// is taken from the settings just read.
TSettingsWindow::TSettingsWindow(TProgram& program, TStartWindow* startWindow)
    : TSecondaryWindow(program, Qt::Dialog) {
    setObjectName(QStringLiteral("Options"));
    setWindowTitle(QStringLiteral("Настройки"));
    ReadSettings();
    if (startWindow != nullptr)
        startWindow->SetDelay(DelayMilliseconds(Program().Settings.StartDelay));
}

bool TSettingsWindow::event(QEvent* event) {
    // Qt polishes every new window in the first pass of the event loop; this
    // one is polished when it is first shown, for polishing makes its controls
    // and would hold up the start window's first paint.
    if (event->type() == QEvent::PolishRequest) return true;
    // built() turns true at the tabs_ assignment, so a later Polish skips this block. Both button
    // groups have the window as parent and are destroyed with it.
    if (event->type() == QEvent::Polish && !built()) {
        tabs_ = new QTabWidget;
        delayChoices_ = new QButtonGroup(this);
        copiesChoices_ = new QButtonGroup(this);
        createControls();
        createPages();
        createButtons();
        connectControls();
        // The size is fixed only after the tabs and buttons are in place, so the hint covers them
        // all.
        setFixedSize(sizeHint());
    }
    // Every Show reloads the controls from the program's settings, so changes made since the last
    // opening are in view.
    if (event->type() == QEvent::Show) showSettings();
    return TSecondaryWindow::event(event);
}

void TSettingsWindow::createControls() {
    tabs_->setObjectName(QStringLiteral("SeSkinTabControl1"));
    // Ids run from firstId upward in table order. The delay buttons get 0 to 3, matching the
    // TStartDelay values, and the copies buttons get 1 to 3.
    auto addChoices = [](QButtonGroup* group, const auto& table, int firstId) {
        int id = firstId;
        for (const TChoice& choice : table) {
            auto* button = new QRadioButton(Text(choice.Caption));
            button->setObjectName(Text(choice.Name));
            group->addButton(button, id++);
        }
    };
    addChoices(delayChoices_, kDelayChoices, 0);
    addChoices(copiesChoices_, kCopiesChoices, 1);
    for (const TCheck& check : kChecks) {
        auto* box = new QCheckBox(Text(check.Caption));
        box->setObjectName(Text(check.Name));
        checkBoxes_.push_back(box);
    }
    // The sample check is shown and stored but cannot be changed here.
    checkBox(&TSettings::CheckSamples)->setEnabled(false);
    // built() already holds here because tabs_ is set, so the controls take the current settings;
    // no signals are connected yet.
    showSettings();
}

void TSettingsWindow::createPages() {
    // check finds a box by its field, so each page places its boxes by field whatever their order
    // in kChecks. A field absent from kChecks gives null.
    auto check = [this](bool TSettings::*field) { return checkBox(field); };
    // A page's index is its addTab order, which matches TTab: start 0, exit 1, analysis 2, print
    // 3.
    auto newPage = [this](const char* caption) {
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        tabs_->addTab(page, Text(caption));
        return layout;
    };

    QVBoxLayout* start = newPage("&Запуск");
    start->addWidget(
        Group("Задержка запуска", {delayChoices_->button(0), delayChoices_->button(1),
                                   delayChoices_->button(2), delayChoices_->button(3)}));
    start->addWidget(Group("Автооткрытие", {check(&TSettings::AskSubjectAtStart)}));
    start->addWidget(Group("Проверка целостности", {check(&TSettings::CheckSamples)}));
    start->addStretch();
    AddLinks(start, HelpLinks(kStartHelp));

    QVBoxLayout* exit = newPage("&Выход");
    exit->addWidget(
        Group("Запросы", {check(&TSettings::AskOnExit), check(&TSettings::AskSaveOnExit)}));
    exit->addStretch();
    AddLinks(exit, HelpLinks(kExitHelp));

    QVBoxLayout* analysis = newPage("&Анализирование");
    analysis->addWidget(
        Group("Анализирование почерка",
              {check(&TSettings::AnalyseBeforeShow), check(&TSettings::AnalyseBeforePrint),
               check(&TSettings::NoRepeatAnalysis), check(&TSettings::ShowAfterAnalysis)}));
    analysis->addStretch();
    // These are plain QLabels, not links, so clicking them does nothing. AddLinks is a template so
    // that it takes them as well as TLinkLabels.
    std::vector<QLabel*> repeated;
    for (const char* caption : kAnalysisLinks) repeated.push_back(new QLabel(Text(caption)));
    AddLinks(analysis, repeated);

    QVBoxLayout* print = newPage("&Печать");
    print->addWidget(
        Group("Параметры печати", {copiesChoices_->button(1), copiesChoices_->button(2),
                                   copiesChoices_->button(3), check(&TSettings::ChoosePrinter)}));
    print->addStretch();
}

void TSettingsWindow::createButtons() {
    static constexpr TButton kButtons[] = {
        {"SeSkinButton1", "&Сохранить настройки и закрыть окно настроек",
         &TSettingsWindow::saveAndClose},
        {"SeSkinButton2", "Сохранить &настройки", &TSettingsWindow::save},
        {"SeSkinButton3", "В&осстановить настройки", &TSettingsWindow::restore},
        {"SeSkinButton4", "Закрыть окно настроек &без сохранения",
         &TSettingsWindow::closeWithoutSaving},
    };
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("Настройки программы"));
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    // Scaling the point size by 1.3 makes the heading, for example, 13 points where the default is
    // 10.
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.3);
    heading->setFont(headingFont);
    layout->addWidget(heading);
    layout->addWidget(tabs_);
    auto* buttons = new QGridLayout;
    int index = 0;
    for (const TButton& entry : kButtons) {
        auto* button = new QPushButton(Text(entry.Caption));
        button->setObjectName(Text(entry.Name));
        // With auto-default off, focusing a button does not make it the default, so Enter does not
        // press it.
        button->setAutoDefault(false);
        button->setMinimumWidth(button->sizeHint().width() + 16);
        connect(button, &QPushButton::clicked, this, entry.Click);
        // index / 2 and index % 2 fill a two-by-two grid row by row: button 0 at (0,0), 1 at
        // (0,1), 2 at (1,0) and 3 at (1,1).
        buttons->addWidget(button, index / 2, index % 2);
        ++index;
    }
    layout->addLayout(buttons);
}

// Open comes first because tabs_ exists only once the window has been shown and built.
void TSettingsWindow::OpenOnTab(int tab) {
    Open();
    tabs_->setCurrentIndex(tab);
}

void TSettingsWindow::connectControls() {
    TSettings& settings = Program().Settings;
    // settings refers to the program's own TSettings, so each choice lands there at once, saved or
    // not. Only the button turned on writes, so the toggle-off of the previous button is ignored.
    // showing_ stops showSettings' own changes from being written back.
    connect(delayChoices_, &QButtonGroup::idToggled, this, [this, &settings](int id, bool on) {
        if (on && !showing_) settings.StartDelay = static_cast<TStartDelay>(id);
    });
    connect(copiesChoices_, &QButtonGroup::idToggled, this, [this, &settings](int id, bool on) {
        if (on && !showing_) settings.Copies = id;
    });
    // Each connection captures its own field pointer, so box i writes kChecks[i].Field.
    for (std::size_t i = 0; i < std::size(kChecks); ++i) {
        connect(checkBoxes_[i], &QCheckBox::toggled, this,
                [this, &settings, field = kChecks[i].Field](bool on) {
                    if (!showing_) settings.*field = on;
                });
    }
}

void TSettingsWindow::showSettings() {
    if (!built()) return;
    const TSettings settings = Program().Settings;
    showing_ = true;
    // Checking a button in an exclusive group unchecks the other, and idToggled fires for both;
    // with showing_ set, the handlers ignore them.
    delayChoices_->button(static_cast<int>(settings.StartDelay))->setChecked(true);
    for (std::size_t i = 0; i < std::size(kChecks); ++i) {
        checkBoxes_[i]->setChecked(settings.*kChecks[i].Field);
    }
    copiesChoices_->button(settings.Copies)->setChecked(true);
    showing_ = false;
}

// Searches linearly by member pointer and returns null for a field that is not in kChecks.
QCheckBox* TSettingsWindow::checkBox(bool TSettings::*field) const {
    for (std::size_t i = 0; i < std::size(kChecks); ++i) {
        if (kChecks[i].Field == field) return checkBoxes_[i];
    }
    return nullptr;
}

std::string TSettingsWindow::filePath() const {
    // This is plain string concatenation: no separator is added between the folder and the file
    // name.
    return Program().Dirs.Settings + kSettingsFileName;
}

void TSettingsWindow::ReadSettings() {
    TSettings settings = Program().Settings;
    // The file is read into a copy, so a failed read leaves the program's settings untouched. On
    // success the copy replaces them and the controls follow.
    if (!ReadSettingsFile(filePath(), settings)) return;
    Program().Settings = settings;
    showSettings();
}

bool TSettingsWindow::WriteSettings() {
    // An installed program's configuration folder may not exist yet; a
    // folder that cannot be made fails the write, which says so.
    std::error_code error;
    std::filesystem::create_directories(Program().Dirs.Settings, error);
    const std::vector<std::string> messages = WriteSettingsFile(filePath(), Program().Settings);
    for (const std::string& message : messages) ShowError(QString::fromStdString(message));
    // Success means no messages; any message has already been shown in its own error box.
    return messages.empty();
}

// A failed save keeps the window open with its messages, and the settings
// in force as they are.
void TSettingsWindow::saveAndClose() {
    if (WriteSettings()) closeWithoutSaving();
}

void TSettingsWindow::save() { WriteSettings(); }

// Undoes changes since the file was last written, in the settings and in the controls. A file that
// cannot be read leaves both as they are.
void TSettingsWindow::restore() { ReadSettings(); }

void TSettingsWindow::EscapePressed() { closeWithoutSaving(); }

void TSettingsWindow::closeWithoutSaving() {
    // The controls edit the program's settings directly, so rereading the file after closing puts
    // the saved values back in force and drops unsaved changes.
    close();
    ReadSettings();
}
