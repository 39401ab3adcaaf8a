/*
 * Builds and runs the dialog that describes the tested person: a surname line, two editable
 * drop-down lists for the first name and the patronymic, and radio groups for gender and
 * perspective. The name lists come from files chosen by the selected gender, and each change of
 * gender reloads both lists. Confirming adds each new name whose box is checked to its list and
 * file, stores the subject in the program, hides the window and calls the confirmed callback.
 * Closing the window any other way refills the controls from the stored subject, so unconfirmed
 * edits are lost.
 */
#include "subjectwindow.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "colours.h"
#include "messages.h"
#include "program.h"

// Shown once for each field whose list could not be saved, so a single confirmation can show it
// twice.
const QString kListWriteErrorMessage = QStringLiteral(
    "Ошибка записи.\r\rПри записи списков произошла ошибка. Файлы списков или директория "
    "открыта только для чтения.\r\rСнимите атрибут \"Только чтение\" и повторите попытку.");

// The first-name field and the patronymic field: their controls and files.
struct TNameFieldKind {
    const char* Group;
    const char* Caption;
    const char* Field;
    // Object name of the check box that decides whether a confirmed name is added to its list.
    const char* Remember;
    const char* RememberCaption;
    // Passed to datadirs::ListFile; the gender currently chosen picks this file or FemaleFile.
    const char* MaleFile;
    const char* FemaleFile;
};

namespace {

// Group box, its caption, drop-down list, check box;
// check box caption, file for a male subject, file for a female one.
constexpr TNameFieldKind kNameFields[] = {
    {"XPGroupBox2", "&Имя", "SeSkinComboBox1", "SeSkinCheckBox1",  //
     "Внести имя в &список имён", "NameM.sps", "NameW.sps"},
    {"XPGroupBox3", "&Отчество", "SeSkinComboBox2", "SeSkinCheckBox2",  //
     "В&нести отчество в список отчеств", "SurNameM.sps", "SurNameW.sps"},
};
// Indexes into both kNameFields and names_, which createControls fills in the same order.
constexpr int kFirstName = 0;
constexpr int kPatronymic = 1;

// Rows the drop-down lists show at once.
constexpr int kVisibleNames = 8;
// Minimum width of the surname and both name fields.
constexpr int kFieldWidth = 320;

// The names a field offers. A lookup of the whole text keeps letter case, so
// that when editing ends (Enter, focus leaving the field) the field's
// case-insensitive completer finds no entry for a typed "ИВАН" and leaves it
// as typed instead of taking the list's "Иван"; only a picked entry replaces
// the text.
class TNameModel : public QStandardItemModel {
  public:
    using QStandardItemModel::QStandardItemModel;

    // Only fixed-string lookups become case-sensitive; every other kind of match keeps the flags
    // it was given.
    QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits,
                          Qt::MatchFlags flags) const override {
        // For example, a fixed-string lookup of "ИВАН" no longer finds "Иван", so the typed text
        // stays.
        if ((flags & Qt::MatchTypeMask) == Qt::MatchFixedString) flags |= Qt::MatchCaseSensitive;
        return QStandardItemModel::match(start, role, value, hits, flags);
    }
};

// Paints a long name cut short; the item keeps it whole.
class TNameDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The locale is ignored; the value goes to UTF-8, is cut to kLongestShownName characters, and
    // comes back as a QString.
    QString displayText(const QVariant& value, const QLocale& /*locale*/) const override {
        return QString::fromStdString(ShownName(value.toString().toStdString()));
    }
};

// The caption is read as UTF-8 and the object name as Latin-1.
QGroupBox* Group(const char* objectName, const char* caption) {
    auto* group = new QGroupBox(QString::fromUtf8(caption));
    group->setObjectName(QString::fromLatin1(objectName));
    return group;
}

// Joining the group makes the button exclusive with the group's other buttons.
QRadioButton* Choice(const char* objectName, const char* caption, QButtonGroup* group) {
    auto* choice = new QRadioButton(QString::fromUtf8(caption));
    choice->setObjectName(QString::fromLatin1(objectName));
    group->addButton(choice);
    return choice;
}

// A label and its two choices in one row.
QHBoxLayout* ChoiceRow(const char* labelName, const char* caption, QRadioButton* first,
                       QRadioButton* second) {
    auto* label = new QLabel(QString::fromUtf8(caption));
    label->setObjectName(QString::fromLatin1(labelName));
    // The fixed minimum width lines up the choices of the two rows when both captions fit in it.
    label->setMinimumWidth(150);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(first);
    row->addWidget(second);
    row->addStretch();
    return row;
}

}  // namespace

// The lists are first loaded when the male choice is checked, after connectCommands; checking it
// before the connections were made would load nothing.
TSubjectWindow::TSubjectWindow(TProgram& program, std::function<void()> confirmed)
    : TSecondaryWindow(program, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                    Qt::WindowCloseButtonHint),
      confirmed_(std::move(confirmed)) {
    createControls();
    connectCommands();
    SeSkinRadioButton1->setChecked(true);
}

void TSubjectWindow::createControls() {
    setObjectName(QStringLiteral("InfoChel"));
    setWindowTitle(QStringLiteral("Личная информация"));
    PaintBackground(*this, colours::kBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 10, 14, 12);

    XPLabel1 = new QLabel(QStringLiteral("Личная информация"));
    XPLabel1->setObjectName(QStringLiteral("XPLabel1"));
    XPLabel1->setAlignment(Qt::AlignCenter);
    QFont headingFont = XPLabel1->font();
    headingFont.setBold(true);
    headingFont.setItalic(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.4);
    XPLabel1->setFont(headingFont);
    QPalette headingPalette = XPLabel1->palette();
    headingPalette.setColor(QPalette::WindowText, colours::kHeadingBlue);
    XPLabel1->setPalette(headingPalette);
    layout->addWidget(XPLabel1);

    QGroupBox* surname = Group("XPGroupBox1", "&Фамилия");
    XPEdit1 = new QLineEdit;
    XPEdit1->setObjectName(QStringLiteral("XPEdit1"));
    XPEdit1->setMinimumWidth(kFieldWidth);
    (new QVBoxLayout(surname))->addWidget(XPEdit1);
    layout->addWidget(surname);

    // Fills names_ and kNameFields in step, first name then patronymic.
    for (int i = 0; i < 2; ++i) {
        const TNameFieldKind& kind = kNameFields[i];
        TNameField& name = names_[i];
        name.Kind = &kind;
        name.Field = new QComboBox;
        name.Field->setObjectName(QString::fromLatin1(kind.Field));
        // The model is parented to the field, so it is destroyed along with it.
        name.Field->setModel(new TNameModel(name.Field));
        name.Field->setEditable(true);
        name.Field->setItemDelegate(new TNameDelegate(name.Field));
        name.Field->setMaxVisibleItems(kVisibleNames);
        // The list offers names; only a confirmation adds one to it.
        name.Field->setInsertPolicy(QComboBox::NoInsert);
        name.Field->completer()->setCompletionMode(QCompleter::PopupCompletion);
        // Works together with TNameModel: suggestions ignore letter case, but a whole-text lookup
        // does not.
        name.Field->completer()->setCaseSensitivity(Qt::CaseInsensitive);
        QAbstractItemView* suggestions = name.Field->completer()->popup();
        suggestions->setItemDelegate(new TNameDelegate(suggestions));
        name.Field->setMinimumWidth(kFieldWidth);
        // A very long name must not widen the window.
        name.Field->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        name.Remember = new QCheckBox(QString::fromUtf8(kind.RememberCaption));
        name.Remember->setObjectName(QString::fromLatin1(kind.Remember));
        // Remembering a name is on by default.
        name.Remember->setChecked(true);
        QGroupBox* group = Group(kind.Group, kind.Caption);
        auto* fields = new QVBoxLayout(group);
        fields->addWidget(name.Field);
        fields->addWidget(name.Remember);
        layout->addWidget(group);
    }

    auto* gender = new QButtonGroup(this);
    SeSkinRadioButton1 = Choice("SeSkinRadioButton1", "&Мужской", gender);
    SeSkinRadioButton2 = Choice("SeSkinRadioButton2", "&Женский", gender);
    auto* perspective = new QButtonGroup(this);
    SeSkinRadioButton3 = Choice("SeSkinRadioButton3", "&Лично", perspective);
    SeSkinRadioButton4 = Choice("SeSkinRadioButton4", "&Анализ чужого почерка", perspective);
    // The perspective defaults to Self; the gender is chosen later, in the constructor.
    SeSkinRadioButton3->setChecked(true);
    layout->addSpacing(4);
    layout->addLayout(
        ChoiceRow("Label1", "Пол тестируемого:", SeSkinRadioButton1, SeSkinRadioButton2));
    layout->addLayout(
        ChoiceRow("Label2", "Тип анализирования:", SeSkinRadioButton3, SeSkinRadioButton4));

    SeSkinButton1 = new QPushButton(QStringLiteral("&Подтвердить информацию"));
    SeSkinButton1->setObjectName(QStringLiteral("SeSkinButton1"));
    SeSkinButton2 = new QPushButton(QStringLiteral("&Вернуться назад, отменив изменения"));
    SeSkinButton2->setObjectName(QStringLiteral("SeSkinButton2"));
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {SeSkinButton1, SeSkinButton2}) {
        // With auto-default off, neither button takes Enter; keyPressEvent routes Enter to the
        // confirm button instead.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    layout->addSpacing(8);
    layout->addLayout(buttons);

    // The size is frozen once, at the hint of the controls just built.
    setFixedSize(sizeHint());
}

void TSubjectWindow::connectCommands() {
    connect(SeSkinButton1, &QPushButton::clicked, this,
            Reporting(this, &TSubjectWindow::SeSkinButton1Click));
    connect(SeSkinButton2, &QPushButton::clicked, this,
            Reporting(this, &TSubjectWindow::SeSkinButton2Click));
    // A gender choice that becomes selected, by the user or by the program.
    connect(SeSkinRadioButton1, &QRadioButton::toggled, this,
            Reporting(this, &TSubjectWindow::SeSkinRadioButton1Click));
    connect(SeSkinRadioButton2, &QRadioButton::toggled, this,
            Reporting(this, &TSubjectWindow::SeSkinRadioButton2Click));
}

// toggled fires for both the button being checked and the one being unchecked; only the checked
// one loads.
void TSubjectWindow::SeSkinRadioButton1Click(bool checked) {
    if (checked) LoadNameLists(TGender::Male);
}

void TSubjectWindow::SeSkinRadioButton2Click(bool checked) {
    if (checked) LoadNameLists(TGender::Female);
}

void TSubjectWindow::SeSkinButton1Click() { ConfirmSubject(); }

// close() passes through closeEvent, which discards any edits.
void TSubjectWindow::SeSkinButton2Click() { close(); }

void TSubjectWindow::closeEvent(QCloseEvent* event) {
    // Every close that reaches closeEvent refills the fields from program.Subject.
    RestoreSubjectWindow();
    event->accept();
}

void TSubjectWindow::showEvent(QShowEvent* event) {
    TSecondaryWindow::showEvent(event);
    // The surname field takes the focus each time the window is shown.
    XPEdit1->setFocus();
}

void TSubjectWindow::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Only Enter with no modifier other than the keypad flag confirms; Ctrl+Enter, for example,
    // goes to the base class.
    if (enter && !(event->modifiers() & ~Qt::KeypadModifier)) {
        event->accept();
        // click() emits clicked, so this takes the same path as a mouse click.
        SeSkinButton1->click();
        return;
    }
    TSecondaryWindow::keyPressEvent(event);
}

TGender TSubjectWindow::Gender() const {
    // Any state other than the male choice being checked counts as Female.
    return SeSkinRadioButton1->isChecked() ? TGender::Male : TGender::Female;
}

std::string TSubjectWindow::FileOf(const TNameField& name, TGender gender) const {
    return datadirs::ListFile(
        Program().Dirs, gender == TGender::Male ? name.Kind->MaleFile : name.Kind->FemaleFile);
}

void TSubjectWindow::ShowNames(const TNameField& name) {
    // Kept because clear() and addItems would replace the text being edited.
    QString typed = name.Field->currentText();
    QStringList texts;
    for (const std::string& text : name.List.Texts()) texts << QString::fromStdString(text);
    name.Field->clear();
    name.Field->addItems(texts);
    // No item is selected, and the typed text is put back, so reloading never changes what the
    // user typed.
    name.Field->setCurrentIndex(-1);
    name.Field->setEditText(typed);
}

void TSubjectWindow::LoadNameLists(TGender gender) {
    for (TNameField& name : names_) {
        // A file that fails to load leaves the previous list in place, and that list is shown
        // again.
        name.List.Load(FileOf(name, gender));
        ShowNames(name);
    }
}

void TSubjectWindow::RememberName(TNameField& name) {
    if (!name.Remember->isChecked()) return;
    std::string typed = name.Field->currentText().toStdString();
    // The marker of a missing name comes back into the fields when the window
    // is restored; it is the program's own text, not a name to offer.
    if (typed == kNoData || name.List.Contains(typed)) return;
    // The file matches the gender chosen now; the list keeps the name even when the write fails.
    if (!AddToNameList(name.List, typed, FileOf(name, Gender()))) ShowError(kListWriteErrorMessage);
    // Refreshes the drop-down so the new entry appears in its sorted place while the typed text
    // stays.
    ShowNames(name);
}

void TSubjectWindow::ConfirmSubject() {
    // The lists are updated first; ShowNames puts the typed text back, so the currentText calls
    // below still read it.
    for (TNameField& name : names_) RememberName(name);
    TProgram& program = Program();
    StoreSubject(program.Subject, XPEdit1->text().toStdString(),
                 names_[kFirstName].Field->currentText().toStdString(),
                 names_[kPatronymic].Field->currentText().toStdString(), Gender(),
                 SeSkinRadioButton3->isChecked() ? TPerspective::Self : TPerspective::Other);
    // Hidden without the restore of the other ways of closing.
    CloseSecondaryWindow(program, this);
    // The callback may be empty, in which case confirming only stores and hides.
    if (confirmed_) confirmed_();
}

void TSubjectWindow::RestoreSubjectWindow() {
    TProgram& program = Program();
    // Hides the window first, then refills the controls for its next showing.
    CloseSecondaryWindow(program, this);
    const TSubject& subject = program.Subject;
    XPEdit1->setText(QString::fromStdString(subject.Surname));
    // setEditText is used because the stored name need not be an entry of the list.
    names_[kFirstName].Field->setEditText(QString::fromStdString(subject.FirstName));
    names_[kPatronymic].Field->setEditText(QString::fromStdString(subject.Patronymic));
    // A gender choice that is selected already loads nothing again.
    (subject.Gender == TGender::Male ? SeSkinRadioButton1 : SeSkinRadioButton2)->setChecked(true);
    (subject.Perspective == TPerspective::Self ? SeSkinRadioButton3 : SeSkinRadioButton4)
        ->setChecked(true);
}
