#!/usr/bin/env python3
"""Checks that every dependency of the program's libraries points down.

Each library stands on a floor. A library may include the headers of, and
link, only libraries on lower floors; a library on the same floor is as
forbidden as one above. The models stay free of Qt: no Qt header, no Qt
library. The program and the module veltan with its libraries are two sides
that share no code: no library of one side includes or links one of the
other. The check reads the includes of every file in the folders below and
the add_library / add_executable / target_link_libraries calls of each
folder's CMakeLists.txt.

Usage: check_layers.py [SOURCE_ROOT]   (default: the checkout holding this file)
Prints every violation and exits with 1, or prints a summary and exits with 0.
"""

import pathlib
import re
import sys

# The floors, from the bottom. One row per library: its floor, its name, the
# folder that holds its files, whether it may use Qt, and its side: the
# program's or the module's.
FLOORS = [
    # floor library               folder                 Qt     side
    (0, "platform_model",      "platform",            False, "program"),
    (1, "settings_model",      "settings",            False, "program"),
    (1, "questionnaire_model", "questionnaire",       False, "program"),
    (1, "subject_model",       "subject",             False, "program"),
    (2, "engine_model",        "engine",              False, "program"),
    (2, "cases_model",         "cases",               False, "program"),
    (2, "sample_model",        "sample",              False, "program"),
    (3, "results_model",       "results",             False, "program"),
    (3, "library_model",       "library",             False, "program"),  # the case library
    (3, "measure_model",       "measure",             False, "program"),  # a measured page, the options it points at
    (3, "qtutf8",              "toolkit",             True,  "program"),  # QString and UTF-8
    (4, "toolkit",             "toolkit",             True,  "program"),  # what every window uses
    (4, "comparison_model",    "library",             False, "program"),  # two cases compared, as a result document
    (4, "measure_engine",      "measure",             False, "program"),  # the measuring, on OpenCV; veltra-measure only
    (4, "results_print",       "results",             True,  "program"),  # the result document in Qt, shared with veltra-report
    (5, "engine_ui",           "engine",              True,  "program"),  # the progress window the main window hosts
    (5, "veltra_measure_cli",  "tools/veltra-measure", True,  "program"),  # measures a page from the command line
    (5, "veltra_report_cli",   "tools/veltra-report", True,  "program"),  # the report from the command line
    (6, "questionnaire_ui",    "questionnaire",       True,  "program"),
    (6, "subject_ui",          "subject",             True,  "program"),
    (6, "results_ui",          "results",             True,  "program"),
    (6, "sample_ui",           "sample",              True,  "program"),
    (6, "library_ui",          "library",             True,  "program"),  # the library and comparison windows
    (6, "app_start",           "app",                 True,  "program"),  # the start window's drawing
    (6, "veltra-measure",      "tools/veltra-measure", True,  "program"),
    (6, "veltra-report",       "tools/veltra-report", True,  "program"),
    (7, "app_ui",              "app",                 True,  "program"),  # the shell's own windows
    (7, "startpicture",        "app",                 True,  "program"),  # renders that drawing at build time
    (8, "Veltra",              "app",                 True,  "program"),  # the program: knows every window
    (8, "examplegen",          "tools/examplegen",    True,  "program"),  # draws the example pictures at build time
    # The module veltan and what it expects of the platform.
    (0, "ansistr",             "platform/ansistr",    False, "module"),
    (1, "bstr",                "platform/bstr",       False, "module"),
    (2, "parsek",              "platform/parsek",     False, "module"),
    (2, "strimo",              "platform/strimo",     False, "module"),
    (3, "veltan",              "module",              True,  "module"),
    (4, "veltan-host",         "tools/veltan-host",   False, "module"),  # an example host
]

FLOOR = {name: floor for floor, name, _, _, _ in FLOORS}
QT_ALLOWED = {name: qt for _, name, _, qt, _ in FLOORS}
SIDE = {name: side for _, name, _, _, side in FLOORS}
FOLDERS = sorted({folder for _, _, folder, _, _ in FLOORS})
SOURCE_SUFFIXES = {".h", ".cpp", ".def"}
CMAKE_KEYWORDS = {"STATIC", "SHARED", "OBJECT", "MODULE", "PUBLIC", "PRIVATE", "INTERFACE"}

LOCAL_INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
QT_INCLUDE = re.compile(r"^\s*#\s*include\s*<(Q[^>]*)>", re.M)
CMAKE_CALL = re.compile(r"\b(add_library|add_executable|target_link_libraries)\s*\(([^)]*)\)")


def cmake_calls(path):
    """(command, arguments) of the calls that build and link targets."""
    text = re.sub(r"#[^\n]*", "", path.read_text(encoding="utf-8"))
    for command, arguments in CMAKE_CALL.findall(text):
        yield command, [a for a in arguments.split() if a not in CMAKE_KEYWORDS]


def is_qt(item):
    return item.startswith(("Qt6::", "Qt5::", "Qt::"))


class Tree:
    def __init__(self, root):
        self.root = root
        self.owner = {}  # path relative to root -> library
        self.links = {}  # library -> linked items
        self.problems = []
        for folder in FOLDERS:
            self.read_folder(folder)

    def read_folder(self, folder):
        directory = self.root / folder
        here = [name for _, name, f, _, _ in FLOORS if f == folder]
        if not (directory / "CMakeLists.txt").exists():
            self.problems.append(f"{folder}/: the folder of {', '.join(here)} is missing; "
                                 "update the table")
            return
        files = sorted(p for p in directory.iterdir() if p.suffix in SOURCE_SUFFIXES)
        found = set()
        for command, arguments in cmake_calls(directory / "CMakeLists.txt"):
            if not arguments:
                continue
            if arguments[0] not in here:
                if command != "target_link_libraries":
                    self.problems.append(f"{folder}/CMakeLists.txt: {arguments[0]} is not in the "
                                         "table; give it a floor")
                continue
            library, rest = arguments[0], arguments[1:]
            if command == "target_link_libraries":
                self.links.setdefault(library, []).extend(rest)
                continue
            found.add(library)
            for source in rest:
                self.owner[f"{folder}/{source}"] = library
        for library in here:
            if library not in found:
                self.problems.append(f"{folder}/CMakeLists.txt: the library {library} of the "
                                     "table is not built there; update the table")
        # A header belongs to the library of its own .cpp, else to the lowest
        # library whose files include it, else to the folder's lowest library.
        includes = {p.name: LOCAL_INCLUDE.findall(p.read_text(encoding="utf-8")) for p in files}
        for path in files:
            key = f"{folder}/{path.name}"
            twin = f"{folder}/{path.stem}.cpp"
            if key not in self.owner and path.suffix != ".cpp" and twin in self.owner:
                self.owner[key] = self.owner[twin]
        changed = True
        while changed:
            changed = False
            for path in files:
                key = f"{folder}/{path.name}"
                if key in self.owner:
                    continue
                users = [self.owner[f"{folder}/{user}"] for user, names in includes.items()
                         if path.name in names and f"{folder}/{user}" in self.owner]
                if users:
                    self.owner[key] = min(users, key=FLOOR.get)
                    changed = True
        for path in files:
            self.owner.setdefault(f"{folder}/{path.name}", min(here, key=FLOOR.get))

    def library_of_include(self, name, near):
        """The library of the header `name` included from the folder `near`:
        a header of that folder first, else the first folder holding one."""
        for folder in [near] + FOLDERS:
            library = self.owner.get(f"{folder}/{name}")
            if library is not None:
                return library, f"{folder}/{name}"
        return None, None

    def check(self):
        for key, library in sorted(self.owner.items()):
            path = self.root / key
            if not path.exists():
                continue
            text = path.read_text(encoding="utf-8")
            if not QT_ALLOWED[library]:
                for header in QT_INCLUDE.findall(text):
                    self.problems.append(f"{key} ({library}) includes <{header}>: "
                                         "a model library stays free of Qt")
            for name in LOCAL_INCLUDE.findall(text):
                used, where = self.library_of_include(name, key.rpartition("/")[0])
                if used is None or used == library:
                    continue
                if SIDE[used] != SIDE[library]:
                    self.problems.append(
                        f"{key} ({library}) includes {where} ({used}): the program and the "
                        "module share no code")
                elif FLOOR[used] >= FLOOR[library]:
                    self.problems.append(
                        f"{key} ({library}, floor {FLOOR[library]}) includes {where} "
                        f"({used}, floor {FLOOR[used]}): dependencies point down only")
        for library, items in sorted(self.links.items()):
            for item in items:
                if is_qt(item) and not QT_ALLOWED[library]:
                    self.problems.append(f"{library} links {item}: "
                                         "a model library stays free of Qt")
                elif item in FLOOR and item != library and SIDE[item] != SIDE[library]:
                    self.problems.append(f"{library} links {item}: "
                                         "the program and the module share no code")
                elif item in FLOOR and item != library and FLOOR[item] >= FLOOR[library]:
                    self.problems.append(
                        f"{library} (floor {FLOOR[library]}) links {item} "
                        f"(floor {FLOOR[item]}): dependencies point down only")
        return self.problems


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parents[2])
    problems = Tree(root.resolve()).check()
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} dependencies break the floors (see FLOORS in {__file__})")
        return 1
    print(f"{len(FLOORS)} libraries on {len(set(FLOOR.values()))} floors; "
          "every dependency points down")
    return 0


if __name__ == "__main__":
    sys.exit(main())
