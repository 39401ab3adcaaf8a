// How the sample window copes with a large scan: an A4 page at 600 dpi
// (6000 x 8000 grey pixels). It prints the time to open the file, to render
// the whole view after a pan step at two zooms (the worst case: a pan
// normally repaints only the strip that moves into sight), and to apply a
// contrast change. Run by hand; not a test.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGraphicsView>
#include <QPainter>
#include <QScrollBar>
#include <QSlider>
#include <QTemporaryDir>

#include "samplewindow.h"

namespace {

QString ScanFile() {
    static QTemporaryDir dir;
    static const QString path = [] {
        QImage scan(6000, 8000, QImage::Format_Grayscale8);
        scan.fill(255);
        QPainter painter(&scan);
        painter.setPen(QPen(Qt::black, 6));
        for (int y = 400; y < 7600; y += 240)
            for (int x = 500; x < 5500; x += 90) painter.drawLine(x, y, x + 40, y - 120);
        painter.end();
        const QString file = dir.filePath(QStringLiteral("scan.png"));
        scan.save(file, "PNG", 1);
        return file;
    }();
    return path;
}

TSampleWindow& Window() {
    static TSampleWindow window({});
    static const bool shown = [] {
        window.resize(1000, 700);
        window.show();
        return window.LoadFile(ScanFile());
    }();
    Q_UNUSED(shown);
    return window;
}

void Open(benchmark::State& state) {
    TSampleWindow window({});
    const QString file = ScanFile();
    for (auto _ : state) benchmark::DoNotOptimize(window.LoadFile(file));
}

// One pan step of 40 pixels and a repaint of the whole view, at `zoom`.
void Pan(benchmark::State& state, double zoom) {
    TSampleWindow& window = Window();
    if (zoom == 0) {
        window.FitToWindow();
    } else {
        window.SetZoom(zoom);
    }
    auto* view = window.findChild<QGraphicsView*>(QStringLiteral("SampleView"));
    QScrollBar* bar = view->verticalScrollBar();
    QImage frame(view->viewport()->size(), QImage::Format_RGB32);
    int step = 40;
    for (auto _ : state) {
        if (bar->value() + step > bar->maximum() || bar->value() + step < bar->minimum())
            step = -step;
        bar->setValue(bar->value() + step);
        QPainter painter(&frame);
        view->render(&painter, QRectF(), view->viewport()->rect());
    }
    state.counters["view_width"] = frame.width();
    state.counters["view_height"] = frame.height();
}

void PanAtFit(benchmark::State& state) { Pan(state, 0); }
void PanAt100(benchmark::State& state) { Pan(state, 1); }

void Contrast(benchmark::State& state) {
    auto* slider = Window().findChild<QSlider*>(QStringLiteral("ContrastSlider"));
    int value = 10;
    for (auto _ : state) {
        slider->setValue(value);
        value = value == 10 ? 20 : 10;
    }
    slider->setValue(0);
}

}  // namespace

BENCHMARK(Open)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(PanAtFit)->Unit(benchmark::kMillisecond);
BENCHMARK(PanAt100)->Unit(benchmark::kMillisecond);
BENCHMARK(Contrast)->Unit(benchmark::kMillisecond)->Iterations(4);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
