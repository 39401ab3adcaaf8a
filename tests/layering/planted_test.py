#!/usr/bin/env python3
"""The floor check catches what it is there for: each row plants one
violation into a copy of the source folders and expects the check to fail
naming it; the untouched copy passes.

Usage: planted_test.py SOURCE_ROOT
"""

import pathlib
import shutil
import subprocess
import sys
import tempfile

CHECK = pathlib.Path(__file__).with_name("check_layers.py")
sys.path.insert(0, str(CHECK.parent))
from check_layers import FOLDERS  # noqa: E402

# name, file, text appended to it, what the check must say
PLANTED = [
    ("QtHeaderInModel", "engine/report.h", "#include <QString>\n",
     "engine/report.h (engine_model) includes <QString>"),
    ("QtLinkOfModel", "settings/CMakeLists.txt",
     "target_link_libraries(settings_model PUBLIC Qt6::Core)\n", "settings_model links Qt6::Core"),
    ("ModelIncludesWindow", "results/resultdocument.cpp", '#include "resultwindow.h"\n',
     "includes results/resultwindow.h (results_ui, floor 6)"),
    ("ToolkitIncludesApp", "toolkit/messages.cpp", '#include "settingswindow.h"\n',
     "toolkit/messages.cpp (toolkit, floor 4) includes app/settingswindow.h"),
    ("WindowIncludesApp", "results/resultwindow.cpp", '#include "windows.h"\n',
     "includes app/windows.h (Veltra, floor 8)"),
    ("WindowBesideWindow", "subject/subjectwindow.cpp", '#include "mainwindow.h"\n',
     "includes questionnaire/mainwindow.h (questionnaire_ui, floor 6)"),
    ("WindowLinksApp", "subject/CMakeLists.txt", "target_link_libraries(subject_ui PUBLIC app_ui)\n",
     "subject_ui (floor 6) links app_ui (floor 7)"),
    ("LibraryWithoutFloor", "questionnaire/CMakeLists.txt",
     "add_library(questionnaire_extra STATIC extra.cpp)\n",
     "questionnaire_extra is not in the table"),
    ("NewHeaderOfModel", "questionnaire/newpart.h", "#include <QWidget>\n#include \"toolkit.h\"\n",
     "questionnaire/newpart.h (questionnaire_model) includes <QWidget>"),
    ("ProgramIncludesModule", "app/main.cpp", '#include "veltan.h"\n',
     "app/main.cpp (Veltra) includes module/veltan.h (veltan): the program and the module share"),
    ("ProgramLinksModule", "app/CMakeLists.txt", "target_link_libraries(Veltra PRIVATE veltan)\n",
     "Veltra links veltan: the program and the module share no code"),
    ("ModuleIncludesProgram", "module/engine.cpp", '#include "answersheet.h"\n',
     "module/engine.cpp (veltan) includes questionnaire/answersheet.h"),
    ("ModuleLibraryBelowItsUser", "platform/bstr/bstr.cpp", '#include "parsek.h"\n',
     "platform/bstr/bstr.cpp (bstr, floor 1) includes platform/parsek/parsek.h (parsek, floor 2)"),
    ("ToolLinksWindow", "tools/veltra-report/CMakeLists.txt",
     "target_link_libraries(veltra_report_cli PUBLIC results_ui)\n",
     "veltra_report_cli (floor 5) links results_ui (floor 6)"),
]


def copy_tree(source, target):
    for folder in FOLDERS:
        (target / folder).mkdir(parents=True, exist_ok=True)
        for path in (source / folder).iterdir():
            if path.is_file():
                shutil.copy(path, target / folder / path.name)


def run_check(root):
    result = subprocess.run([sys.executable, str(CHECK), str(root)], capture_output=True, text=True)
    return result.returncode, result.stdout


def main():
    source = pathlib.Path(sys.argv[1])
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        clean = pathlib.Path(scratch) / "clean"
        clean.mkdir()
        copy_tree(source, clean)
        code, output = run_check(clean)
        if code != 0:
            failures.append(f"Clean: the untouched copy fails:\n{output}")
        for name, file, text, expected in PLANTED:
            root = pathlib.Path(scratch) / name
            shutil.copytree(clean, root)
            with open(root / file, "a", encoding="utf-8") as out:
                out.write(text)
            code, output = run_check(root)
            if code != 1 or expected not in output:
                failures.append(f"{name}: exit {code}, expected '{expected}' in:\n{output}")
    for failure in failures:
        print("FAIL", failure)
    print(f"{len(PLANTED) + 1 - len(failures)} of {len(PLANTED) + 1} cases pass")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
