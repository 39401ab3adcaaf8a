#pragma once
// The window "Образец тестируемого": the subject's own handwriting beside the
// questionnaire. It shows a scan or a photo (page by page for a multi-page
// TIFF) with zoom, pan, rotation and a contrast and brightness control; the
// example picture of the option the user points at in the main window beside
// it; and the measuring aids, whose results point at options of sections 1 to
// 4 and 7 (measurement.h) without ever ticking them.
//
// The window is not modal: it stays open beside the main window, which stays
// usable. It is hidden, not destroyed, when closed, and so keeps its sample,
// its size and its place for the session.

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "catalogue.h"
#include "measurement.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class QSplitter;
class QToolButton;
class TSampleView;

// What the window needs of the rest of the program.
struct TSampleLinks {
    // The measurements now point at `options` of `section` (none: at nothing
    // any more there).
    std::function<void(int section, const std::vector<OptionId>& options)> Suggest;
};

// The measuring aid the mouse draws with; Pan drags the picture.
enum class TSampleTool { Pan, Downstroke, BaseLine, Ruler };

class TSampleWindow : public QWidget {
    Q_OBJECT
  public:
    explicit TSampleWindow(TSampleLinks links);
    ~TSampleWindow() override;

    // Shows the window and brings it to the front: the first time beside
    // `beside` (the main window) where the screen has room, afterwards where
    // the user left it.
    void Open(const QWidget* beside = nullptr);

    // Loads the first page of an image file. A file that cannot be read as an
    // image is reported in Russian and changes nothing; false then.
    bool LoadFile(const QString& path);
    // The image on the clipboard; reported and false when there is none.
    bool PasteFromClipboard();

    // The sample as a case file keeps it: the shown page, unadjusted, as PNG;
    // empty when there is no sample.
    QByteArray SamplePng() const;
    // Takes a sample kept by a case file; false (nothing changed, nothing
    // said) when the bytes are not a PNG picture.
    bool SetSamplePng(const QByteArray& png);
    // Forgets the sample and its measurements (a new subject).
    void ClearSample();
    bool HasSample() const { return !original_.isNull(); }

    // The comparison pane: the example picture `path` of the option
    // `caption` the user points at in the questionnaire.
    void ShowExample(const QString& caption, const QString& path);

    // The view's zoom: 1 shows one image pixel on one screen pixel.
    double Zoom() const;
    void SetZoom(double zoom);
    // The zoom at which the whole picture fits the view.
    void FitToWindow();
    int PageCount() const { return pageCount_; }

  protected:
    // The example picture follows the room its pane gives it.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void createControls();
    void createLayout();
    void connectCommands();
    void PlaceBeside(const QWidget* beside);
    // Shows example_ within the picture's room: reduced to fit, never enlarged.
    void FitExample();

    void ChooseFile();
    // Puts `image` in the window as page `page` of `pageCount`; `path` is
    // where further pages are read (none for a pasted picture).
    void TakeImage(const QImage& image, const QString& path, int page, int pageCount);
    void ShowPage(int page);
    void ShowAdjusted();
    void Rotate(int quarterTurns);
    void ApplyRotation();

    void LineDrawn(TSampleTool tool);
    void ClearLines();
    void Measure();
    void SuggestSection(int section, const std::vector<OptionId>& options);
    measurement::TResolution Resolution() const;

    TSampleLinks links_;
    QImage original_;         // the shown page as read
    mutable QByteArray png_;  // original_ as PNG, once asked for
    QString path_;            // empty for a pasted or restored sample
    int page_ = 0;
    int pageCount_ = 0;
    int quarterTurns_ = 0;
    std::optional<measurement::TResolution> stated_;  // what the file says
    int rulerSection_ = 0;                            // the section the ruler last pointed in
    bool placed_ = false;

    TSampleView* view_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QWidget* comparison_ = nullptr;
    QLabel* exampleCaption_ = nullptr;
    QLabel* examplePicture_ = nullptr;
    QPixmap example_;  // the example picture shown, at its own size
    QPushButton* openButton_ = nullptr;
    QPushButton* pasteButton_ = nullptr;
    QSpinBox* pageBox_ = nullptr;
    QToolButton* zoomOutButton_ = nullptr;
    QToolButton* zoomInButton_ = nullptr;
    QPushButton* fitButton_ = nullptr;
    QPushButton* actualSizeButton_ = nullptr;
    QToolButton* rotateLeftButton_ = nullptr;
    QToolButton* rotateRightButton_ = nullptr;
    QDoubleSpinBox* fineRotation_ = nullptr;
    QSlider* contrast_ = nullptr;
    QSlider* brightness_ = nullptr;
    QButtonGroup* tools_ = nullptr;
    QComboBox* rulerUse_ = nullptr;
    QSpinBox* dpiBox_ = nullptr;
    QLabel* dpiSource_ = nullptr;
    QPushButton* clearLinesButton_ = nullptr;
    QCheckBox* compareBox_ = nullptr;
    QLabel* results_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};
