#pragma once
// Creates every window of the program once, in its fixed order, and wires
// them together. This is the only place that knows every window.

struct TProgram;
class TStarted;
class TMainForm;
class TOptions;
class TInfoChel;
class TAboutProgramm;
class TSovmest;
class TAnaliz;
class TResultAnalized;
class TViewExample;

// The windows of the program; they live until the program ends.
struct TWindows {
    TStarted* Started = nullptr;
    TMainForm* MainForm = nullptr;
    TOptions* Options = nullptr;
    TInfoChel* InfoChel = nullptr;
    TAboutProgramm* AboutProgramm = nullptr;
    TSovmest* Sovmest = nullptr;
    TAnaliz* Analiz = nullptr;
    TResultAnalized* ResultAnalized = nullptr;
    TViewExample* ViewExample = nullptr;
};

// Creates the windows of `program` into `windows`, which must live as long as
// they do: the main window's commands reach the others through it. The start
// window comes first: it knows ProgramDir before the settings window reads
// Options.opt and before the subject window loads its name lists. Nothing is
// shown yet.
void CreateWindows(TProgram& program, TWindows& windows);
