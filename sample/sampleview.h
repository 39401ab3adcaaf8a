#pragma once
// The picture of the sample window: a graphics view over one pixmap item, so
// that only the visible part of a large scan is painted while it is panned or
// zoomed. The lines of the measuring aids are children of the picture: they
// turn with it and are kept in image pixels.
//
// A line is drawn with the mouse (press, drag, release) or from the keyboard:
// Enter starts it in the middle of the view, the arrow keys move its end
// (with Shift by single pixels), Enter ends it and Escape drops it.

#include <QGraphicsView>
#include <vector>

#include "measurement.h"

class QGraphicsLineItem;
class QGraphicsPixmapItem;
enum class TSampleTool;

class TSampleView : public QGraphicsView {
    Q_OBJECT
  public:
    explicit TSampleView(QWidget* parent);

    // Replaces the shown picture, keeping the lines (a new contrast); null
    // shows nothing.
    void SetPicture(const QPixmap& picture);
    // The picture turned by `degrees` clockwise about its centre.
    void SetRotation(double degrees);

    // What the left mouse button does.
    void SetTool(TSampleTool tool);

    // The lines drawn with `tool`: as the user sees them (the picture turned),
    // and in image pixels.
    std::vector<measurement::TSegment> SeenLines(TSampleTool tool) const;
    std::vector<measurement::TSegment> ImageLines(TSampleTool tool) const;
    void ClearLines();

    double Zoom() const;
    void SetZoom(double zoom);
    // The whole picture in the view, and kept so as the view is resized,
    // until the next SetZoom.
    void Fit();

  signals:
    // A line was drawn with `tool` and added to its lines.
    void LineDrawn(TSampleTool tool);
    void ZoomChanged();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QPointF ImagePoint(const QPoint& viewPoint) const;
    void StartLine(const QPointF& at);
    // The line being drawn ends at `at`: kept when it is long enough.
    void FinishLine(const QPointF& at);
    std::vector<QGraphicsLineItem*> LinesOf(TSampleTool tool) const;

    QGraphicsPixmapItem* picture_ = nullptr;
    TSampleTool tool_;
    QGraphicsLineItem* drawing_ = nullptr;
    bool fitted_ = false;
};

// Zoom limits and the step of one wheel notch or one key press.
inline constexpr double kLeastZoom = 0.02;
inline constexpr double kMostZoom = 16;
inline constexpr double kZoomStep = 1.25;
