/*
 * Shows one pixmap item in a graphics view and lets the user draw measuring lines over it. Each
 * line is a QGraphicsLineItem child of the picture, in image pixels, tagged in data slot kToolKey
 * with the tool that drew it, while drawing_ holds the one line in progress. A line opens on a
 * left press or Enter, follows the mouse or arrow keys, and closes in FinishLine on release or
 * Enter, which drops slips, keeps one line for every tool but Downstroke and emits LineDrawn. Zoom
 * is a pure scale of the view, rotation lives on the picture item, and fitted_ makes a resize
 * refit until the next SetZoom.
 */
#include "sampleview.h"

#include <QGraphicsLineItem>
#include <QGraphicsPixmapItem>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "samplewindow.h"

namespace {

// Which aid drew a line, kept on the line.
constexpr int kToolKey = 0;
// Screen pixels an arrow key moves the end of a line by.
constexpr double kKeyStep = 10;

// Downstrokes are red, base lines blue, and every other tool, the ruler among them, green.
QColor ColourOf(TSampleTool tool) {
    switch (tool) {
        case TSampleTool::Downstroke:
            return QColor(220, 0, 0);
        case TSampleTool::BaseLine:
            return QColor(0, 90, 220);
        default:
            return QColor(0, 150, 0);
    }
}

measurement::TSegment Segment(const QPointF& from, const QPointF& to) {
    return {{from.x(), from.y()}, {to.x(), to.y()}};
}

}  // namespace

// SetTool below sets the drag mode and cursor that match the starting Pan tool.
TSampleView::TSampleView(QWidget* parent) : QGraphicsView(parent), tool_(TSampleTool::Pan) {
    setObjectName(QStringLiteral("SampleView"));
    setScene(new QGraphicsScene(this));
    // The pixmap item is made once and later only its pixmap changes, so the lines parented to it
    // outlive a new picture.
    picture_ = scene()->addPixmap(QPixmap());
    picture_->setTransformationMode(Qt::SmoothTransformation);
    setBackgroundBrush(QColor(128, 128, 128));
    setRenderHint(QPainter::SmoothPixmapTransform);
    // With the anchor under the mouse, a Ctrl+wheel zoom keeps the point under the pointer in
    // place.
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    setResizeAnchor(QGraphicsView::AnchorViewCenter);
    // Only what moves into sight is painted while a large scan is panned.
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    setFocusPolicy(Qt::StrongFocus);
    SetTool(TSampleTool::Pan);
}

void TSampleView::SetPicture(const QPixmap& picture) {
    picture_->setPixmap(picture);
    // Rotation turns about the pixmap's centre, and the scene rect follows the turned bounds so
    // scrolling reaches the whole turned picture.
    picture_->setTransformOriginPoint(picture_->boundingRect().center());
    scene()->setSceneRect(picture_->sceneBoundingRect());
}

void TSampleView::SetRotation(double degrees) {
    picture_->setRotation(degrees);
    scene()->setSceneRect(picture_->sceneBoundingRect());
}

void TSampleView::SetTool(TSampleTool tool) {
    tool_ = tool;
    // Panning uses the view's own hand drag; the drawing tools switch it off so that press and
    // drag reach the line code.
    setDragMode(tool == TSampleTool::Pan ? QGraphicsView::ScrollHandDrag : QGraphicsView::NoDrag);
    viewport()->setCursor(tool == TSampleTool::Pan ? Qt::OpenHandCursor : Qt::CrossCursor);
}

std::vector<QGraphicsLineItem*> TSampleView::LinesOf(TSampleTool tool) const {
    std::vector<QGraphicsLineItem*> lines;
    for (QGraphicsItem* child : picture_->childItems()) {
        auto* line = qgraphicsitem_cast<QGraphicsLineItem*>(child);
        // drawing_ is left out, so a line still in progress is neither measured nor replaced.
        if (line != nullptr && line != drawing_ && line->data(kToolKey).toInt() == int(tool))
            lines.push_back(line);
    }
    return lines;
}

std::vector<measurement::TSegment> TSampleView::SeenLines(TSampleTool tool) const {
    std::vector<measurement::TSegment> seen;
    for (QGraphicsLineItem* line : LinesOf(tool))
        seen.push_back(
            Segment(line->mapToScene(line->line().p1()), line->mapToScene(line->line().p2())));
    return seen;
}

std::vector<measurement::TSegment> TSampleView::ImageLines(TSampleTool tool) const {
    std::vector<measurement::TSegment> lines;
    for (QGraphicsLineItem* line : LinesOf(tool))
        lines.push_back(Segment(line->line().p1(), line->line().p2()));
    return lines;
}

void TSampleView::ClearLines() {
    // Every child of the picture goes, the open line among them, so drawing_ is reset to keep it
    // from dangling.
    for (QGraphicsItem* child : picture_->childItems()) delete child;
    drawing_ = nullptr;
}

// The length of the transform's first column is its scale, and SetZoom keeps the transform a
// uniform scale.
double TSampleView::Zoom() const { return std::hypot(transform().m11(), transform().m12()); }

void TSampleView::SetZoom(double zoom) {
    // Any zoom set from outside, by wheel or button, ends fitting to the window. A request of 40
    // is clamped to kMostZoom (16).
    fitted_ = false;
    zoom = std::clamp(zoom, kLeastZoom, kMostZoom);
    setTransform(QTransform::fromScale(zoom, zoom));
    emit ZoomChanged();
}

void TSampleView::Fit() {
    if (picture_->pixmap().isNull()) return;
    // fitInView sets a transform of its own; SetZoom then clamps it and announces the zoom, and
    // because SetZoom clears fitted_, the flag is set only afterwards.
    fitInView(picture_->sceneBoundingRect(), Qt::KeepAspectRatio);
    SetZoom(Zoom());
    fitted_ = true;
}

void TSampleView::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    if (fitted_) Fit();
}

QPointF TSampleView::ImagePoint(const QPoint& viewPoint) const {
    // View point to scene to picture coordinates: the image pixel under that point at any zoom and
    // turn.
    return picture_->mapFromScene(mapToScene(viewPoint));
}

void TSampleView::StartLine(const QPointF& at) {
    // The new line starts at zero length under the point, as a child of the picture so it turns
    // with it.
    drawing_ = new QGraphicsLineItem(QLineF(at, at), picture_);
    QPen pen(ColourOf(tool_), 2);
    // A cosmetic pen stays 2 screen pixels wide at every zoom.
    pen.setCosmetic(true);
    drawing_->setPen(pen);
    drawing_->setData(kToolKey, int(tool_));
}

void TSampleView::FinishLine(const QPointF& at) {
    QGraphicsLineItem* line = drawing_;
    // drawing_ is cleared before LinesOf runs below, so the new line counts among its tool's lines
    // and the loop has to skip it.
    drawing_ = nullptr;
    line->setLine(QLineF(line->line().p1(), at));
    // A click without a drag draws nothing.
    if (!measurement::IsDrawn(Segment(line->line().p1(), line->line().p2()))) {
        delete line;
        return;
    }
    // The base line and the ruler are one line each: the new one replaces
    // the old.
    if (tool_ != TSampleTool::Downstroke)
        for (QGraphicsLineItem* old : LinesOf(tool_))
            if (old != line) delete old;
    emit LineDrawn(tool_);
}

void TSampleView::mousePressEvent(QMouseEvent* event) {
    // Presses go to the base view while panning, for other buttons, with no picture, or while a
    // line opened from the keyboard is still open.
    if (tool_ == TSampleTool::Pan || event->button() != Qt::LeftButton ||
        picture_->pixmap().isNull() || drawing_ != nullptr) {
        QGraphicsView::mousePressEvent(event);
        return;
    }
    StartLine(ImagePoint(event->position().toPoint()));
    event->accept();
}

void TSampleView::mouseMoveEvent(QMouseEvent* event) {
    if (drawing_ == nullptr) {
        QGraphicsView::mouseMoveEvent(event);
        return;
    }
    // Only the end follows the mouse; the start stays where the press was.
    drawing_->setLine(QLineF(drawing_->line().p1(), ImagePoint(event->position().toPoint())));
    event->accept();
}

void TSampleView::mouseReleaseEvent(QMouseEvent* event) {
    // A release of another button leaves the line open.
    if (drawing_ == nullptr || event->button() != Qt::LeftButton) {
        QGraphicsView::mouseReleaseEvent(event);
        return;
    }
    FinishLine(ImagePoint(event->position().toPoint()));
    event->accept();
}

void TSampleView::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // With a drawing tool and a picture, Enter opens a line at the middle of the viewport, or
    // closes the open one at its current end.
    if (tool_ != TSampleTool::Pan && !picture_->pixmap().isNull() && enter) {
        if (drawing_ == nullptr)
            StartLine(ImagePoint(viewport()->rect().center()));
        else
            FinishLine(drawing_->line().p2());
        event->accept();
        return;
    }
    // With no open line, other keys get the view's own handling, such as scrolling by the arrows.
    if (drawing_ == nullptr) {
        QGraphicsView::keyPressEvent(event);
        return;
    }
    // Escape drops only the open line; kept lines stay.
    if (key == Qt::Key_Escape) {
        delete drawing_;
        drawing_ = nullptr;
        event->accept();
        return;
    }
    // The end of the line moves by screen pixels, whatever the zoom.
    const double step = (event->modifiers() & Qt::ShiftModifier ? 1 : kKeyStep) / Zoom();
    // Indexed by key minus Qt::Key_Left, as Qt numbers Left, Up, Right and Down one after another.
    const QPointF seen[] = {{-step, 0}, {0, -step}, {step, 0}, {0, step}};  // left up right down
    if (key < Qt::Key_Left || key > Qt::Key_Down) {
        QGraphicsView::keyPressEvent(event);
        return;
    }
    // Moved as seen: the picture may be turned.
    const QPointF end = drawing_->line().p2();
    const QPointF moved =
        picture_->mapFromScene(picture_->mapToScene(end) + seen[key - Qt::Key_Left]);
    drawing_->setLine(QLineF(drawing_->line().p1(), moved));
    // Scrolls so the moved end stays in sight.
    ensureVisible(QRectF(picture_->mapToScene(moved), QSizeF(1, 1)));
    event->accept();
}

void TSampleView::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    // Qt reports 120 units per wheel notch: one notch up multiplies the zoom by kZoomStep (1.25),
    // one down divides it.
    const double notches = event->angleDelta().y() / 120.0;
    // A purely horizontal scroll gives no notches and leaves the zoom alone.
    if (notches != 0) SetZoom(Zoom() * std::pow(kZoomStep, notches));
    event->accept();
}
