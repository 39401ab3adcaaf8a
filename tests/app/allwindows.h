/*
 * A fixture that builds one of each window over a single TProgram whose ProgramDir is a temporary
 * directory, so whatever the windows read or write stays inside it. The main window is made first
 * and put into program.MainWindow before any secondary window exists. Tests find windows by name
 * through Window and open them through Open, and kNames gives data-driven tests the same eight
 * names. The subject window's confirmation callback only counts confirmations.
 */
#pragma once
// Every window of the program made once, wired enough to open each as its
// command does; the main window is shown.

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>
#include <map>
#include <memory>

#include "aboutwindow.h"
#include "compatibilitywindow.h"
#include "examplewindow.h"
#include "mainwindow.h"
#include "program.h"
#include "resultwindow.h"
#include "samplewindow.h"
#include "settingswindow.h"
#include "subjectwindow.h"

// What the main window's commands need of the result window: nothing here.
class TNoResults : public TResultCommands {
    void BuildResultDocument() override {}
    void ShowResultWindow() override {}
    void PrintResultDocument() override {}
    void SaveResultPdf() override {}
    void PreviewResultDocument() override {}
};

struct TWindowsUnderTest {
    // The names Window accepts. They must match the keys of its map one for one, because any name
    // missing there makes at() throw.
    static constexpr const char* kNames[] = {"MainWindow",    "Settings", "Subject", "About",
                                             "Compatibility", "Result",   "Viewer",  "Sample"};

    TWindowsUnderTest() {
        program.ProgramDir = dir.path().toStdString() + "/";
        // TNoResults makes the main window's result commands do nothing.
        main = std::make_unique<TMainWindow>(program, std::make_unique<TNoResults>());
        program.MainWindow = main.get();
        options = std::make_unique<TSettingsWindow>(program, nullptr);
        options->ensurePolished();  // its controls, made as when it is first shown
        // The callback captures this, which is safe because the fixture owns the subject window
        // and outlives it.
        subject = std::make_unique<TSubjectWindow>(program, [this] { ++confirmed; });
        about = std::make_unique<TAboutWindow>(program);
        compatibility = std::make_unique<TCompatibilityWindow>(program);
        result = std::make_unique<TResultWindow>(program);
        // The viewer's size callback always answers 1024×768.
        viewer = std::make_unique<TExampleWindow>(program, [] { return QSize(1024, 768); });
        sample = std::make_unique<TSampleWindow>(TSampleLinks{});
        main->show();
    }

    QWidget* Window(const QString& name) const {
        const std::map<QString, QWidget*> windows{
            {"MainWindow", main.get()},
            {"Settings", options.get()},
            {"Subject", subject.get()},
            {"About", about.get()},
            {"Compatibility", compatibility.get()},
            {"Result", result.get()},
            {"Viewer", viewer.get()},
            {"Sample", sample.get()},
        };
        // at() throws std::out_of_range on an unknown name. The map is rebuilt on each call.
        return windows.at(name);
    }

    // Opens a secondary window as its command does and makes it active.
    void Open(const QString& name) {
        // The viewer opens on a file, so a 40×30 white BMP is written into the temporary directory
        // first. A failing QVERIFY returns from Open before setActiveWindow is reached.
        if (name == QLatin1String("Viewer")) {
            QImage picture(40, 30, QImage::Format_RGB32);
            picture.fill(Qt::white);
            const QString path = dir.filePath(QStringLiteral("0101.bmp"));
            QVERIFY(picture.save(path, "BMP"));
            QVERIFY(viewer->OpenExampleViewer(path));
        } else if (name == QLatin1String("Sample")) {
            sample->Open();
        } else {
            // Only secondary windows may reach this branch, because the cast is unchecked.
            static_cast<TSecondaryWindow*>(Window(name))->Open();
        }
        // Activation lets key clicks sent to the window reach it.
        QApplication::setActiveWindow(Window(name));
    }

    // These are declared before the windows, so they are destroyed after them. The windows hold
    // the program by reference, and the directory is removed with the fixture.
    QTemporaryDir dir;
    TProgram program;
    int confirmed = 0;
    std::unique_ptr<TMainWindow> main;
    std::unique_ptr<TSettingsWindow> options;
    std::unique_ptr<TSubjectWindow> subject;
    std::unique_ptr<TAboutWindow> about;
    std::unique_ptr<TCompatibilityWindow> compatibility;
    std::unique_ptr<TResultWindow> result;
    std::unique_ptr<TExampleWindow> viewer;
    std::unique_ptr<TSampleWindow> sample;
};
