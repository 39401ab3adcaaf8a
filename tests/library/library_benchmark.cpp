// The speed of the case library over a library made by library_generate
// (scripts/library_benchmark.sh makes one and runs this). The library is
// named by VELTRA_LIBRARY_DB. Targets with 100,000 cases: the first rows of
// the window within 200 ms, a search as you type within 50 ms.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>

#include "caselibrary.h"

namespace {

// The rows the library window asks for first.
constexpr int kFirstRows = 100;

std::string LibraryPath() {
    const char* path = std::getenv("VELTRA_LIBRARY_DB");
    return path != nullptr ? path : "";
}

TCaseLibrary& Library() {
    static std::unique_ptr<TCaseLibrary> library = TCaseLibrary::Open(LibraryPath()).Library;
    if (!library) {
        std::cerr << "no library at VELTRA_LIBRARY_DB\n";
        std::exit(1);
    }
    return *library;
}

// What the window does when it opens: the library opened, the rows counted
// and the first screenful read.
void OpenAndFirstRows(benchmark::State& state) {
    for (auto _ : state) {
        TCaseLibrary::TOpened opened = TCaseLibrary::Open(LibraryPath());
        const int count = opened.Library->Count({});
        benchmark::DoNotOptimize(count);
        benchmark::DoNotOptimize(opened.Library->Entries({}, 0, kFirstRows));
    }
}

// One keystroke of the search: the count and the first rows for the text so far.
void Search(benchmark::State& state, TLibraryFilter filter) {
    TCaseLibrary& library = Library();
    int found = 0;
    for (auto _ : state) {
        found = library.Count(filter);
        benchmark::DoNotOptimize(library.Entries(filter, 0, kFirstRows));
    }
    state.counters["found"] = found;
}

// Looking at every file the library names, as it does after opening.
void CheckFiles(benchmark::State& state) {
    TCaseLibrary& library = Library();
    for (auto _ : state) benchmark::DoNotOptimize(library.CheckFiles());
}

const char* const kTyped[] = {
    "с", "см", "смир", "смирнова", "смирнова а", "смирнова анна", "ёмкий", "партнёр год"};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("OpenAndFirstRows", OpenAndFirstRows)
        ->Unit(benchmark::kMillisecond);
    for (const char* typed : kTyped)
        benchmark::RegisterBenchmark((std::string("Search/") + typed).c_str(), Search,
                                     TLibraryFilter{.Text = typed})
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Filter/OptionChecked", Search,
                                 TLibraryFilter{.Checked = OptionId::RB1_3})
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Filter/FemaleSelf2020", Search,
                                 TLibraryFilter{.From = "2020-01-01",
                                                .To = "2020-12-31",
                                                .Gender = TGender::Female,
                                                .Perspective = TPerspective::Self})
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Filter/TextAndOption", Search,
                                 TLibraryFilter{.Text = "ив", .Checked = OptionId::RB7_1})
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("CheckFiles", CheckFiles)->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
