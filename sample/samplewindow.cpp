/*
 * A top-level window that loads a handwriting sample from a file page, the clipboard, a drop or
 * stored PNG bytes, shows it turned and level-adjusted in a TSampleView, and turns the lines drawn
 * there into option suggestions sent through links_.Suggest; a side pane shows a parameter's
 * example picture. Every picture enters through TakeImage, which sets page and resolution state
 * under signal blockers, clears the lines, then shows, turns and fits it. original_ keeps the
 * picture as read and png_ caches its PNG. Measure recomputes every measurement and sends each
 * section its options, an empty list withdrawing them, with rulerSection_ holding the ruler's last
 * section.
 */
#include "samplewindow.h"

#include <QApplication>
#include <QBoxLayout>
#include <QBuffer>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QToolButton>
#include <array>
#include <cmath>

#include "messages.h"
#include "program.h"
#include "qtutf8.h"
#include "sampleview.h"
#include "secondarywindow.h"

namespace {

const QString kCaption = QStringLiteral("Образец тестируемого");
const QString kUnreadable = QStringLiteral(
    "Файл \"%1\" не удалось прочитать как изображение: это не рисунок PNG, JPEG, BMP или TIFF, "
    "или файл повреждён.\rОбразец остался прежним.");
const QString kNoFile = QStringLiteral("Файл \"%1\" не найден.\rОбразец остался прежним.");
const QString kNoClipboardImage =
    QStringLiteral("В буфере обмена нет изображения.\rОбразец остался прежним.");
const QString kNoSample = QStringLiteral(
    "Откройте скан или фотографию почерка (\"Открыть\"), вставьте изображение из буфера обмена "
    "или перетащите файл в это окно.");
const QString kNoExample = QStringLiteral(
    "Наведите указатель мыши на параметр в главном окне или перейдите к нему клавишей Tab: "
    "здесь появится его пример.");
const QString kHint = QStringLiteral(
    "Измерения только подсказывают: параметр почерка отмечает в главном окне сам пользователь.");

// The resolution assumed for a picture that states none, until the user
// gives its own: the usual resolution of a scanned page.
constexpr int kAssumedDpi = 300;
// Pictures larger than Qt's default limit (a scan of 6000 x 8000 pixels in
// colour takes 192 MB) are read as well.
constexpr int kAllocationLimitMb = 1024;
// The window's first size, the least width worth placing beside the main
// window, and the gap between them.
constexpr int kWidth = 1000;
constexpr int kHeight = 700;
// kNarrowest is the least width PlaceBeside gives the window beside the main one; kGap separates
// the windows and the screen edges.
constexpr int kNarrowest = 560;
constexpr int kGap = 8;
// Every step of the fine rotation, in degrees, and its range.
constexpr double kFineStep = 0.5;
// The fine spin box runs from -45 to 45 in steps of 0.5, with one decimal.
constexpr double kFineRange = 45;

// What the ruler measures, in the order of its list.
struct TRulerChoice {
    measurement::TRulerUse Use;
    const char* Caption;
};
// The combo box lists these captions in this order and Measure reads the entry at its current
// index, so the two stay aligned.
constexpr TRulerChoice kRulerChoices[] = {
    {measurement::TRulerUse::LetterHeight, "Высота букв"},
    {measurement::TRulerUse::WordSpacing, "Расстояние между словами"},
    {measurement::TRulerUse::LeftMargin, "Поле слева"},
    {measurement::TRulerUse::RightMargin, "Поле справа"},
    {measurement::TRulerUse::TopMargin, "Поле сверху"},
    {measurement::TRulerUse::BottomMargin, "Поле снизу"},
};

// "«Крупный почерк», «Огромные буквы»"
QString Captions(const std::vector<OptionId>& options) {
    // Catalogue captions are read as UTF-8; an empty list gives an empty string.
    QStringList captions;
    for (OptionId option : options)
        captions << QStringLiteral("«%1»").arg(FromUtf8(catalogue::Option(option).Caption));
    return captions.join(QStringLiteral(", "));
}

// Russian number format with one decimal: 2.54 becomes "2,5".
QString Number(double value) { return QLocale(QLocale::Russian).toString(value, 'f', 1); }

// Messages name only the file, not its folder.
QString FileName(const QString& path) { return QFileInfo(path).fileName(); }

// `brightness` and `contrast` from -100 to 100 as a table of the 256 levels
// of a channel; contrast turns about the middle grey.
std::array<uchar, 256> LevelTable(int brightness, int contrast) {
    // The gain squares the contrast ratio: -100 gives 0, flattening every level to middle grey
    // plus brightness; 0 gives 1; 100 gives 4.
    const double gain = std::pow((100.0 + contrast) / 100.0, 2);
    std::array<uchar, 256> table{};
    for (int level = 0; level < 256; ++level) {
        // Brightness shifts levels by up to ±127.5. Example: level 200 with contrast 50 and
        // brightness 0 is 72.5 × 2.25 + 127.5 ≈ 290.6, clamped to 255.
        const double value = (level - 127.5) * gain + 127.5 + brightness * 1.275;
        table[level] = static_cast<uchar>(std::clamp(std::lround(value), 0L, 255L));
    }
    return table;
}

// `image` with the levels of every channel passed through `table`.
QImage Adjusted(const QImage& image, const std::array<uchar, 256>& table) {
    // Grey pictures map their bytes directly on a copy, leaving image untouched; rows go by
    // scanLine because a row's bytes may be padded.
    if (image.format() == QImage::Format_Grayscale8) {
        QImage result = image.copy();
        for (int y = 0; y < result.height(); ++y) {
            uchar* row = result.scanLine(y);
            for (int x = 0; x < result.width(); ++x) row[x] = table[row[x]];
        }
        return result;
    }
    if (image.colorCount() > 0) {
        // A palette picture (a black and white scan): its colours only.
        QImage result = image.copy();
        // Only the palette entries change, however large the picture; alpha is kept.
        QList<QRgb> colours = result.colorTable();
        for (QRgb& colour : colours)
            colour = qRgba(table[qRed(colour)], table[qGreen(colour)], table[qBlue(colour)],
                           qAlpha(colour));
        result.setColorTable(colours);
        return result;
    }
    // Other formats become 32-bit pixels so each reads as one QRgb; a picture with alpha keeps it.
    QImage result = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                  : QImage::Format_RGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            row[x] = qRgba(table[qRed(row[x])], table[qGreen(row[x])], table[qBlue(row[x])],
                           qAlpha(row[x]));
    }
    return result;
}

// A page of an image file.
struct TPage {
    QImage Image;
    // PageCount stays 0 when the file cannot be read at all.
    int PageCount = 0;
};

// Page `page` of the file `path`; a null image when it cannot be read.
TPage ReadPage(const QString& path, int page) {
    // The limit is a static QImageReader setting in megabytes and holds for every reader.
    QImageReader::setAllocationLimit(kAllocationLimitMb);
    QImageReader reader(path);
    // Auto transform applies the orientation a photo records, so it appears upright.
    reader.setAutoTransform(true);
    if (!reader.canRead()) return {};
    // A reader reporting fewer than one image is taken as one page.
    const int pages = std::max(reader.imageCount(), 1);
    // Page 0 is read without a jump; a page the reader cannot jump to gives a null image.
    if (page > 0 && !reader.jumpToImage(page)) return {};
    // The read may still give a null image, which every caller checks.
    return {reader.read(), pages};
}

QRadioButton* ToolButton(const QString& caption, const char* name, QWidget* parent) {
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// A mnemonic in the caption moves the focus to control.
QLabel* Buddy(const QString& caption, QWidget* control, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setBuddy(control);
    return label;
}

}  // namespace

TSampleWindow::TSampleWindow(TSampleLinks links)
    : QWidget(nullptr, Qt::Window), links_(std::move(links)) {
    setObjectName(QStringLiteral("SampleWindow"));
    setWindowTitle(kCaption);
    setAcceptDrops(true);
    // Controls exist before the layout places them and the connections reach them; ClearSample
    // then brings every control to the empty state.
    createControls();
    createLayout();
    connectCommands();
    ClearSample();
    resize(kWidth, kHeight);
}

TSampleWindow::~TSampleWindow() = default;

void TSampleWindow::createControls() {
    // The accessible name doubles as tooltip only where none was set before.
    auto named = [](QWidget* widget, const char* name, const QString& accessible) {
        widget->setObjectName(QString::fromLatin1(name));
        widget->setAccessibleName(accessible);
        if (widget->toolTip().isEmpty()) widget->setToolTip(accessible);
    };
    auto push = [&](const QString& caption, const char* name, const QString& accessible) {
        auto* button = new QPushButton(caption, this);
        button->setAutoDefault(false);
        named(button, name, accessible);
        return button;
    };
    auto tool = [&](const QString& text, const char* name, const QString& accessible) {
        auto* button = new QToolButton(this);
        button->setText(text);
        named(button, name, accessible);
        return button;
    };

    openButton_ =
        push(QStringLiteral("&Открыть..."), "OpenButton", QStringLiteral("Открыть файл образца"));
    pasteButton_ = push(QStringLiteral("Вст&авить"), "PasteButton",
                        QStringLiteral("Вставить образец из буфера обмена"));
    pageBox_ = new QSpinBox(this);
    named(pageBox_, "PageBox", QStringLiteral("Страница"));
    zoomOutButton_ = tool(QStringLiteral("−"), "ZoomOutButton", QStringLiteral("Мельче"));
    zoomInButton_ = tool(QStringLiteral("+"), "ZoomInButton", QStringLiteral("Крупнее"));
    fitButton_ = push(QStringLiteral("По &размеру окна"), "FitButton",
                      QStringLiteral("Показать образец по размеру окна"));
    actualSizeButton_ = push(QStringLiteral("&100 %"), "ActualSizeButton",
                             QStringLiteral("Показать образец в натуральную величину, 100 %"));
    rotateLeftButton_ = tool(QStringLiteral("↺"), "RotateLeftButton",
                             QStringLiteral("Повернуть на 90° против часовой стрелки"));
    rotateRightButton_ = tool(QStringLiteral("↻"), "RotateRightButton",
                              QStringLiteral("Повернуть на 90° по часовой стрелке"));
    fineRotation_ = new QDoubleSpinBox(this);
    named(fineRotation_, "FineRotation",
          QStringLiteral("Доворот кривого скана в градусах, по часовой стрелке"));
    // A scan that lies 1.5° askew is straightened with 1.5 here, up to ±45.
    fineRotation_->setRange(-kFineRange, kFineRange);
    fineRotation_->setSingleStep(kFineStep);
    fineRotation_->setDecimals(1);
    fineRotation_->setSuffix(QStringLiteral("°"));
    auto slider = [&](const char* name, const QString& accessible) {
        auto* control = new QSlider(Qt::Horizontal, this);
        named(control, name, accessible);
        // The range LevelTable takes.
        control->setRange(-100, 100);
        control->setPageStep(10);
        // A large scan is adjusted once the slider is let go, not on every
        // step of a drag.
        control->setTracking(false);
        return control;
    };
    contrast_ = slider("ContrastSlider", QStringLiteral("Контраст"));
    brightness_ = slider("BrightnessSlider", QStringLiteral("Яркость"));

    view_ = new TSampleView(this);
    view_->setAccessibleName(QStringLiteral("Образец почерка"));
    // The viewport, which receives the mouse events, carries the view's accessible name too.
    view_->viewport()->setAccessibleName(view_->accessibleName());
    view_->setAccessibleDescription(QStringLiteral(
        "Стрелки сдвигают образец, плюс и минус меняют масштаб, Ctrl и колесо мыши тоже"));

    comparison_ = new QWidget(this);
    comparison_->setObjectName(QStringLiteral("Comparison"));
    exampleCaption_ = new QLabel(comparison_);
    exampleCaption_->setObjectName(QStringLiteral("ExampleCaption"));
    exampleCaption_->setText(kNoExample);
    exampleCaption_->setWordWrap(true);
    exampleCaption_->setAlignment(Qt::AlignCenter);
    examplePicture_ = new QLabel(comparison_);
    examplePicture_->setObjectName(QStringLiteral("ExamplePicture"));
    // A shown picture must not hold the pane at its size: it is fitted anew.
    examplePicture_->installEventFilter(this);
    examplePicture_->setAlignment(Qt::AlignCenter);
    examplePicture_->setMinimumSize(120, 80);
    // Ignored size policy lets the splitter shrink the pane below the pixmap; FitExample then
    // scales the pixmap to the new size.
    examplePicture_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    examplePicture_->setAccessibleName(QStringLiteral("Пример параметра"));

    tools_ = new QButtonGroup(this);
    // Each button's id is its TSampleTool value, cast back in the idClicked connection.
    tools_->addButton(ToolButton(QStringLiteral("&Перемещение"), "PanTool", this),
                      int(TSampleTool::Pan));
    tools_->addButton(ToolButton(QStringLiteral("&Наклон"), "DownstrokeTool", this),
                      int(TSampleTool::Downstroke));
    tools_->addButton(ToolButton(QStringLiteral("&Базовая линия"), "BaseLineTool", this),
                      int(TSampleTool::BaseLine));
    tools_->addButton(ToolButton(QStringLiteral("&Линейка"), "RulerTool", this),
                      int(TSampleTool::Ruler));
    // Pan is checked, matching the view's starting tool.
    tools_->button(int(TSampleTool::Pan))->setChecked(true);
    tools_->button(int(TSampleTool::Downstroke))
        ->setToolTip(QStringLiteral("Проведите мышью не меньше двух линий вдоль нажимов букв"));
    tools_->button(int(TSampleTool::BaseLine))
        ->setToolTip(QStringLiteral("Проведите мышью линию по основанию строки"));
    tools_->button(int(TSampleTool::Ruler))
        ->setToolTip(QStringLiteral("Проведите мышью линию, длину которой нужно измерить"));
    rulerUse_ = new QComboBox(this);
    named(rulerUse_, "RulerUse", QStringLiteral("Что измеряет линейка"));
    for (const TRulerChoice& choice : kRulerChoices)
        rulerUse_->addItem(QString::fromUtf8(choice.Caption));
    dpiBox_ = new QSpinBox(this);
    named(dpiBox_, "DpiBox", QStringLiteral("Разрешение образца, точек на дюйм"));
    // The box's range is the one StatedResolution finds plausible, so any stated resolution fits
    // into it.
    dpiBox_->setRange(int(measurement::kLowestScanDpi), int(measurement::kHighestScanDpi));
    dpiSource_ = new QLabel(this);
    dpiSource_->setObjectName(QStringLiteral("DpiSource"));
    clearLinesButton_ = push(QStringLiteral("&Убрать линии"), "ClearLinesButton",
                             QStringLiteral("Убрать все проведённые линии"));
    compareBox_ = new QCheckBox(QStringLiteral("Сравнение с при&мером"), this);
    named(compareBox_, "CompareBox", QStringLiteral("Сравнение с примером"));
    compareBox_->setToolTip(QStringLiteral(
        "Рядом с образцом показан пример параметра под указателем мыши или под фокусом в "
        "главном окне"));
    // Checked, so the comparison pane starts visible.
    compareBox_->setChecked(true);

    results_ = new QLabel(this);
    results_->setObjectName(QStringLiteral("Results"));
    results_->setWordWrap(true);
    // Plain text, so option captions are never read as markup.
    results_->setTextFormat(Qt::PlainText);
    results_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Tab focus lets keyboard users reach the results and select them.
    results_->setFocusPolicy(Qt::TabFocus);
    results_->setAccessibleName(QStringLiteral("Результаты измерений"));
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("Status"));
    closeButton_ = push(QStringLiteral("&Закрыть"), "CloseButton", QStringLiteral("Закрыть окно"));
}

void TSampleWindow::createLayout() {
    auto* top = new QHBoxLayout;
    top->addWidget(openButton_);
    top->addWidget(pasteButton_);
    top->addSpacing(8);
    top->addWidget(Buddy(QStringLiteral("&Страница:"), pageBox_, this));
    top->addWidget(pageBox_);
    top->addSpacing(8);
    top->addWidget(zoomOutButton_);
    top->addWidget(zoomInButton_);
    top->addWidget(fitButton_);
    top->addWidget(actualSizeButton_);
    top->addStretch();

    auto* levels = new QHBoxLayout;
    levels->addWidget(rotateLeftButton_);
    levels->addWidget(rotateRightButton_);
    levels->addWidget(Buddy(QStringLiteral("&Доворот:"), fineRotation_, this));
    levels->addWidget(fineRotation_);
    levels->addSpacing(8);
    levels->addWidget(Buddy(QStringLiteral("Кон&траст:"), contrast_, this));
    levels->addWidget(contrast_);
    levels->addWidget(Buddy(QStringLiteral("&Яркость:"), brightness_, this));
    levels->addWidget(brightness_);
    levels->addSpacing(8);
    levels->addWidget(compareBox_);

    auto* comparisonLayout = new QVBoxLayout(comparison_);
    comparisonLayout->setContentsMargins(4, 0, 0, 0);
    comparisonLayout->addWidget(exampleCaption_);
    comparisonLayout->addWidget(examplePicture_, 1);

    splitter_ = new QSplitter(Qt::Horizontal, this);
    splitter_->setObjectName(QStringLiteral("SampleSplitter"));
    splitter_->addWidget(view_);
    splitter_->addWidget(comparison_);
    // The sample gets two parts of any extra width for each part given to the comparison pane.
    splitter_->setStretchFactor(0, 2);
    splitter_->setStretchFactor(1, 1);
    splitter_->setChildrenCollapsible(false);
    // Starting sizes from kWidth: 666 and 333 pixels.
    splitter_->setSizes({kWidth * 2 / 3, kWidth / 3});

    auto* measuring = new QHBoxLayout;
    for (QAbstractButton* button : tools_->buttons()) measuring->addWidget(button);
    measuring->addStretch();
    measuring->addWidget(clearLinesButton_);
    auto* ruler = new QHBoxLayout;
    ruler->addWidget(Buddy(QStringLiteral("&Что измеряет линейка:"), rulerUse_, this));
    ruler->addWidget(rulerUse_);
    ruler->addSpacing(8);
    ruler->addWidget(Buddy(QStringLiteral("Точек на д&юйм:"), dpiBox_, this));
    ruler->addWidget(dpiBox_);
    ruler->addWidget(dpiSource_);
    ruler->addStretch();

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(status_, 1);
    bottom->addWidget(closeButton_);

    // Only the splitter stretches vertically.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(levels);
    layout->addWidget(splitter_, 1);
    layout->addLayout(measuring);
    layout->addLayout(ruler);
    layout->addWidget(results_);
    layout->addLayout(bottom);
}

void TSampleWindow::connectCommands() {
    // Each command runs inside Reporting; the zoom status, compare and close connections don't.
    connect(openButton_, &QPushButton::clicked, this, Reporting(this, &TSampleWindow::ChooseFile));
    connect(pasteButton_, &QPushButton::clicked, this, Reporting([this] { PasteFromClipboard(); }));
    connect(pageBox_, &QSpinBox::valueChanged, this,
            Reporting([this](int page) { ShowPage(page - 1); }));
    connect(zoomInButton_, &QToolButton::clicked, this,
            Reporting([this] { SetZoom(Zoom() * kZoomStep); }));
    connect(zoomOutButton_, &QToolButton::clicked, this,
            Reporting([this] { SetZoom(Zoom() / kZoomStep); }));
    connect(fitButton_, &QPushButton::clicked, this, Reporting(this, &TSampleWindow::FitToWindow));
    // Zoom 1 shows one image pixel per view unit.
    connect(actualSizeButton_, &QPushButton::clicked, this, Reporting([this] { SetZoom(1); }));
    // Quarter turns: -1 is counterclockwise, 1 clockwise.
    connect(rotateLeftButton_, &QToolButton::clicked, this, Reporting([this] { Rotate(-1); }));
    connect(rotateRightButton_, &QToolButton::clicked, this, Reporting([this] { Rotate(1); }));
    connect(fineRotation_, &QDoubleSpinBox::valueChanged, this,
            Reporting(this, &TSampleWindow::ApplyRotation));
    // The sliders don't track, so this runs once per released drag on the whole picture.
    connect(contrast_, &QSlider::valueChanged, this, Reporting(this, &TSampleWindow::ShowAdjusted));
    connect(brightness_, &QSlider::valueChanged, this,
            Reporting(this, &TSampleWindow::ShowAdjusted));
    connect(tools_, &QButtonGroup::idClicked, this,
            Reporting([this](int id) { view_->SetTool(TSampleTool(id)); }));
    connect(view_, &TSampleView::LineDrawn, this, Reporting(this, &TSampleWindow::LineDrawn));
    connect(view_, &TSampleView::ZoomChanged, this, [this] {
        // Example: a 6000 × 8000 scan fitted at zoom 0.125 shows its size and 13 %, the percentage
        // rounded.
        status_->setText(original_.isNull() ? QString()
                                            : QStringLiteral("%1 × %2 точек, масштаб %3 %")
                                                  .arg(original_.width())
                                                  .arg(original_.height())
                                                  .arg(std::lround(Zoom() * 100)));
    });
    connect(rulerUse_, &QComboBox::currentIndexChanged, this,
            Reporting(this, &TSampleWindow::Measure));
    // Runs only on the user's edits, since TakeImage sets the box under a signal blocker. Dropping
    // stated_ makes Resolution take the box's value for both axes.
    connect(dpiBox_, &QSpinBox::valueChanged, this, Reporting([this] {
                stated_.reset();
                dpiSource_->setText(QStringLiteral("(задано)"));
                Measure();
            }));
    connect(clearLinesButton_, &QPushButton::clicked, this,
            Reporting(this, &TSampleWindow::ClearLines));
    // The checkbox shows or hides the pane directly.
    connect(compareBox_, &QCheckBox::toggled, comparison_, &QWidget::setVisible);
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
}

void TSampleWindow::Open(const QWidget* beside) {
    // Placed only on the first opening; later openings keep wherever the user moved the window.
    if (!placed_) {
        placed_ = true;
        PlaceBeside(beside);
    }
    show();
    BringToFront(*this);
}

void TSampleWindow::PlaceBeside(const QWidget* beside) {
    // The main window's screen, or the window's own without one; with no screen the geometry is
    // left as it is.
    QScreen* screen = beside != nullptr ? beside->screen() : this->screen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    // Never wider or higher than the screen's available area less a gap at each side.
    const int widest = std::min(kWidth, area.width() - 2 * kGap);
    const int height = std::min(kHeight, area.height() - 2 * kGap);
    if (beside == nullptr) {
        resize(widest, height);
        CentreOnDesktop(*this);
        return;
    }
    // On the side of the main window with more room, as wide as that room
    // allows; on a small screen over the main window's edge.
    const QRect main = beside->frameGeometry();
    // QRect right() is the last pixel inside. Example: screen 0 to 1919, main window 0 to 799:
    // roomRight is 1919 - 799 - 8 = 1112, roomLeft is -8.
    const int roomRight = area.right() - main.right() - kGap;
    const int roomLeft = main.left() - area.left() - kGap;
    // The layout is activated so that minimumWidth reflects the controls before it is read.
    ensurePolished();
    layout()->activate();
    // The larger of kNarrowest and the layout's minimum, but never above widest.
    const int least = std::min(std::max(kNarrowest, minimumWidth()), widest);
    // In the example, with the layout's minimum under 560, the width is clamp(1112, 560, 1000) =
    // 1000.
    const int width = std::clamp(std::max(roomRight, roomLeft), least, widest);
    // On the right it starts a gap past the main window, pulled left to end at the screen edge:
    // min(807, 1920 - 1000) = 807. On the left it ends a gap before the main window but never
    // starts off screen, so short room makes it overlap the main window.
    const int left = roomRight >= roomLeft ? std::min(main.right() + kGap, area.right() + 1 - width)
                                           : std::max(main.left() - kGap - width, area.left());
    // Vertically centred in the available area.
    setGeometry(left, area.top() + (area.height() - height) / 2, width, height);
}

// Loading.

void TSampleWindow::ChooseFile() {
    // The dialog opens at the current sample's path; with an empty path_ the dialog picks its own
    // start.
    const QString path = QFileDialog::getOpenFileName(
        this, QStringLiteral("Открыть образец почерка"), path_,
        QStringLiteral("Изображения (*.png *.jpg *.jpeg *.bmp *.tif *.tiff);;Все файлы (*)"));
    // A cancelled dialog returns an empty path and changes nothing.
    if (!path.isEmpty()) LoadFile(path);
}

bool TSampleWindow::LoadFile(const QString& path) {
    // A missing file gets its own message before the reader is tried; either failure leaves the
    // shown sample as it was.
    if (!QFileInfo(path).isFile()) {
        ShowError(kNoFile.arg(FileName(path)));
        return false;
    }
    const TPage page = ReadPage(path, 0);
    if (page.Image.isNull()) {
        ShowError(kUnreadable.arg(FileName(path)));
        return false;
    }
    TakeImage(page.Image, path, 0, page.PageCount);
    return true;
}

bool TSampleWindow::PasteFromClipboard() {
    const QImage image = QApplication::clipboard()->image();
    if (image.isNull()) {
        ShowError(kNoClipboardImage);
        return false;
    }
    // A pasted picture has no path and one page.
    TakeImage(image, QString(), 0, 1);
    return true;
}

QByteArray TSampleWindow::SamplePng() const {
    // A large scan takes seconds to encode: once for each picture.
    if (png_.isEmpty() && !original_.isNull()) {
        QBuffer buffer(&png_);
        buffer.open(QIODevice::WriteOnly);
        // Encodes original_, never the adjusted copy shown; png_ is written from a const method,
        // so it is a mutable cache emptied by TakeImage and ClearSample.
        original_.save(&buffer, "PNG");
    }
    return png_;
}

bool TSampleWindow::SetSamplePng(const QByteArray& png) {
    const QImage image = QImage::fromData(png, "PNG");
    // Undecodable bytes leave the current sample unchanged.
    if (image.isNull()) return false;
    TakeImage(image, QString(), 0, 1);
    // Set after TakeImage, which empties png_, so SamplePng returns these bytes without encoding
    // again.
    png_ = png;
    return true;
}

void TSampleWindow::ClearSample() {
    original_ = QImage();
    png_.clear();
    path_.clear();
    page_ = 0;
    pageCount_ = 0;
    stated_.reset();
    {
        // Blocked so that narrowing the range does not reach ShowPage.
        const QSignalBlocker quiet(pageBox_);
        pageBox_->setRange(0, 0);
    }
    pageBox_->setEnabled(false);
    // The lines are children of the picture item and outlive this; ClearLines below removes them,
    // and with original_ null its Measure withdraws every suggestion.
    view_->SetPicture(QPixmap());
    ClearLines();
    results_->setText(kNoSample);
    status_->clear();
}

void TSampleWindow::TakeImage(const QImage& image, const QString& path, int page, int pageCount) {
    // Another picture starts upright; another page of the same file keeps
    // the turn of the scan.
    if (path.isEmpty() || path != path_) {
        quarterTurns_ = 0;
        // Blocked so resetting the box does not turn the old picture; ApplyRotation below turns
        // the new one.
        const QSignalBlocker quiet(fineRotation_);
        fineRotation_->setValue(0);
    }
    original_ = image;
    png_.clear();
    path_ = path;
    page_ = page;
    pageCount_ = pageCount;
    {
        // Blocked so setting the page does not call ShowPage and read the file again.
        const QSignalBlocker quiet(pageBox_);
        pageBox_->setRange(1, pageCount);
        pageBox_->setValue(page + 1);
        pageBox_->setSuffix(QStringLiteral(" из %1").arg(pageCount));
    }
    pageBox_->setEnabled(pageCount > 1);
    // Dots per metre times 0.0254 gives dots per inch: 11811 becomes 300. A picture stating none,
    // or an implausible figure, leaves stated_ empty.
    stated_ = measurement::StatedResolution(image.dotsPerMeterX() * 0.0254,
                                            image.dotsPerMeterY() * 0.0254);
    {
        const QSignalBlocker quiet(dpiBox_);
        // The box shows the stated horizontal resolution rounded, or kAssumedDpi; blocked so the
        // box's handler does not drop stated_.
        dpiBox_->setValue(stated_ ? int(std::lround(stated_->X)) : kAssumedDpi);
    }
    dpiSource_->setText(stated_ ? QStringLiteral("(из файла)")
                                : QStringLiteral("(в файле не указано)"));
    // The old lines were in the old picture's pixels.
    ClearLines();
    // Shown, then turned (which measures), then fitted to the turned bounds.
    ShowAdjusted();
    ApplyRotation();
    FitToWindow();
}

void TSampleWindow::ShowPage(int page) {
    // Pasted pictures have no pages to switch; the current page and out-of-range pages are
    // ignored.
    if (path_.isEmpty() || page == page_ || page < 0 || page >= pageCount_) return;
    const TPage read = ReadPage(path_, page);
    if (read.Image.isNull()) {
        ShowError(kUnreadable.arg(FileName(path_)));
        // After a failed read the box quietly returns to the shown page.
        const QSignalBlocker quiet(pageBox_);
        pageBox_->setValue(page_ + 1);
        return;
    }
    // The same path, so TakeImage keeps the rotation.
    TakeImage(read.Image, path_, page, pageCount_);
}

// Looking.

void TSampleWindow::ShowAdjusted() {
    // With both sliders at zero the original is shown as it is, without a table or a copy. Levels
    // change the display only; the lines stay on the item.
    if (original_.isNull()) return;
    const int contrast = contrast_->value();
    const int brightness = brightness_->value();
    view_->SetPicture(QPixmap::fromImage(
        contrast == 0 && brightness == 0 ? original_
                                         : Adjusted(original_, LevelTable(brightness, contrast))));
}

void TSampleWindow::Rotate(int quarterTurns) {
    // Adding 4 keeps the remainder non-negative: from 0, a turn left gives (0 - 1 + 4) % 4 = 3,
    // that is 270°.
    quarterTurns_ = (quarterTurns_ + quarterTurns + 4) % 4;
    ApplyRotation();
    // A quarter turn changes the picture's bounds, so it is fitted anew.
    FitToWindow();
}

void TSampleWindow::ApplyRotation() {
    // Example: one quarter turn and 1.5 fine is 91.5° clockwise. Measure follows because seen
    // lines turn with the picture, changing slant and rise.
    view_->SetRotation(quarterTurns_ * 90 + fineRotation_->value());
    Measure();
}

double TSampleWindow::Zoom() const { return view_->Zoom(); }

void TSampleWindow::SetZoom(double zoom) { view_->SetZoom(zoom); }

void TSampleWindow::FitToWindow() { view_->Fit(); }

void TSampleWindow::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // While the view has focus and a line is open, Escape is accepted there and drops the line
    // instead of reaching this.
    if (key == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
    } else if (key == Qt::Key_Plus || key == Qt::Key_Equal ||
               event->matches(QKeySequence::ZoomIn)) {
        SetZoom(Zoom() * kZoomStep);
    } else if (key == Qt::Key_Minus || event->matches(QKeySequence::ZoomOut)) {
        SetZoom(Zoom() / kZoomStep);
    } else if (event->matches(QKeySequence::Paste)) {
        ReportErrors([this] { PasteFromClipboard(); });
    } else if (event->matches(QKeySequence::Open)) {
        ReportErrors([this] { ChooseFile(); });
    } else {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TSampleWindow::dragEnterEvent(QDragEnterEvent* event) {
    const QMimeData* data = event->mimeData();
    // A drag is accepted when it carries image data or its first URL is a local file, and refused
    // otherwise.
    if (data->hasImage() || (data->hasUrls() && data->urls().value(0).isLocalFile()))
        event->acceptProposedAction();
}

void TSampleWindow::dropEvent(QDropEvent* event) {
    const QMimeData* data = event->mimeData();
    ReportErrors([&] {
        // A file wins over image data when a drop carries both.
        if (data->hasUrls() && data->urls().value(0).isLocalFile()) {
            LoadFile(data->urls().value(0).toLocalFile());
        } else if (data->hasImage()) {
            TakeImage(qvariant_cast<QImage>(data->imageData()), QString(), 0, 1);
        }
    });
    event->acceptProposedAction();
}

void TSampleWindow::ShowExample(const QString& caption, const QString& path) {
    exampleCaption_->setText(caption);
    // An empty or unreadable path gives a null pixmap and the placeholder text.
    example_ = QPixmap(path);
    if (example_.isNull()) {
        examplePicture_->setPixmap(QPixmap());
        examplePicture_->setText(QStringLiteral("Образец почерка не обнаружен"));
        examplePicture_->setAccessibleDescription(examplePicture_->text());
        return;
    }
    FitExample();
    examplePicture_->setAccessibleDescription(caption);
}

void TSampleWindow::FitExample() {
    if (example_.isNull()) return;
    // Larger examples shrink to the label keeping their aspect, smaller ones stay unscaled: 800 ×
    // 600 in 400 × 400 becomes 400 × 300.
    const QSize room = examplePicture_->size();
    examplePicture_->setPixmap(
        example_.width() > room.width() || example_.height() > room.height()
            ? example_.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation)
            : example_);
}

bool TSampleWindow::eventFilter(QObject* watched, QEvent* event) {
    // Refits on each resize of the label; the event still goes on to the base filter.
    if (watched == examplePicture_ && event->type() == QEvent::Resize) FitExample();
    return QWidget::eventFilter(watched, event);
}

// Measuring.

void TSampleWindow::LineDrawn(TSampleTool /*tool*/) { Measure(); }

void TSampleWindow::ClearLines() {
    view_->ClearLines();
    // With no lines left, Measure withdraws the line suggestions.
    Measure();
}

measurement::TResolution TSampleWindow::Resolution() const {
    // A plausible resolution from the file wins, with its own X and Y; otherwise the box's value
    // serves both axes.
    if (stated_) return *stated_;
    return {double(dpiBox_->value()), double(dpiBox_->value())};
}

void TSampleWindow::SuggestSection(int section, const std::vector<OptionId>& options) {
    // Without a Suggest callback the measurements are only shown.
    if (links_.Suggest) links_.Suggest(section, options);
}

void TSampleWindow::Measure() {
    if (original_.isNull()) {
        // With no picture, every section the window may have suggested to is emptied;
        // rulerSection_ 0 means the ruler has suggested to none.
        for (int section : {1, 2, rulerSection_})
            if (section != 0) SuggestSection(section, {});
        rulerSection_ = 0;
        return;
    }
    QStringList lines;

    // Seen lines, so the slant is taken from the vertical of the straightened page.
    const auto downstrokes = view_->SeenLines(TSampleTool::Downstroke);
    if (const auto slant = measurement::MeasureSlant(downstrokes)) {
        const double size = std::abs(slant->Mean);
        // A mean of exactly zero gets no direction word.
        lines << QStringLiteral("Наклон: %1° %2 по %3 линиям — %4")
                     .arg(Number(size),
                          slant->Mean > 0   ? QStringLiteral("вправо")
                          : slant->Mean < 0 ? QStringLiteral("влево")
                                            : QString(),
                          QString::number(slant->Lines), Captions({slant->Option}));
        SuggestSection(1, {slant->Option});
    } else {
        lines << QStringLiteral(
                     "Наклон: проведите не меньше двух линий вдоль нажимов букв "
                     "(проведено %1).")
                     .arg(downstrokes.size());
        SuggestSection(1, {});
    }

    const auto baseLines = view_->SeenLines(TSampleTool::BaseLine);
    if (!baseLines.empty()) {
        // Only the first base line, as the view keeps one.
        const double rise = measurement::RiseFromHorizontal(baseLines.front());
        const std::vector<OptionId> options = measurement::LineDirectionOptions(rise);
        lines << QStringLiteral("Строка: %1 на %2° — %3")
                     .arg(rise >= 0 ? QStringLiteral("поднимается") : QStringLiteral("опускается"),
                          Number(std::abs(rise)), Captions(options));
        SuggestSection(2, options);
    } else {
        SuggestSection(2, {});
    }

    // Ruler length is taken in image pixels because the resolution is given per image axis; the
    // turn does not change it.
    const auto rulers = view_->ImageLines(TSampleTool::Ruler);
    // An index of -1, when no item is current, is read as the first choice.
    const measurement::TRulerUse use = kRulerChoices[std::max(rulerUse_->currentIndex(), 0)].Use;
    const int section = measurement::SectionOf(use);
    // When the ruler's use moves to another section, say from letter height (7) to a margin (4),
    // the old section's suggestion is withdrawn; between margins the section stays 4 and the new
    // options replace the old.
    if (rulerSection_ != 0 && rulerSection_ != section) SuggestSection(rulerSection_, {});
    rulerSection_ = section;
    if (!rulers.empty()) {
        // Only the first ruler, as the view keeps one.
        const double millimetres = measurement::LengthInMillimetres(rulers.front(), Resolution());
        const std::vector<OptionId> options = measurement::RulerOptions(use, millimetres);
        lines << QStringLiteral("Линейка: %1 мм (%2) — %3")
                     .arg(Number(millimetres), rulerUse_->currentText().toLower(),
                          Captions(options));
        SuggestSection(section, options);
    } else {
        SuggestSection(section, {});
    }
    // The hint always ends the results.
    lines << kHint;
    results_->setText(lines.join(QLatin1Char('\n')));
}
