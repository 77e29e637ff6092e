// A small-tag workbook of 10,000 rows: every row's 13 cells read through the
// import's workbook reader (the cell text rule) and through FreeXL's own
// calls, side by side, with the open and without it.
//
//   bench_workbook [--benchmark_filter=...]    (needs /usr/bin/python3 with xlwt)
#include "BenchSupport.h"
#include "import/FreeXlWorkbook.h"
#include "import/WorkbookStream.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <freexl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The Python script below writes its own literal 10000 rows, so both must change together.
// readAll() compares the row count with Rows, and the items-per-second figures multiply by it.
constexpr int Rows = 10000;
// The script fills columns 0 to 12, and both walks read exactly these 13, whether or not a row has
// a value in each.
constexpr int Columns = 13;

// Rows 1 and 2 are headings; then one row per sample, colour and size, with
// numbers as numbers (sizes, colours, quantities, prices) as an export has.
const char* const Writer = R"(
import sys, xlwt
wb = xlwt.Workbook(); s = wb.add_sheet('small')
s.write(0, 0, u'小吊牌订单'); s.write(1, 1, 'Sample No')
for r in range(2, 2 + 10000):
    i = r - 2
    s.write(r, 0, i)
    if i % 12 == 0:
        s.write(r, 1, 'SP%06d' % (i // 12)); s.write(r, 2, 'ST%05d' % (i // 12))
        s.write(r, 3, u'衬衫'); s.write(r, 4, 129.5)
    s.write(r, 5, i % 4 + 1); s.write(r, 6, ['S', 'M', 'L'][i % 3]); s.write(r, 7, 10 + i % 50)
    s.write(r, 8, ''); s.write(r, 9, 0.25 * i); s.write(r, 10, 'x')
    s.write(r, 11, u'面料:100%%棉 %d' % i); s.write(r, 12, 'end')
wb.save(sys.argv[1])
)";

// The file is written on the first call and shared by every benchmark after that, so all of them
// measure the same workbook. Callers take the path before their timing loop, which keeps the run
// of the Python script out of the measured time.
const QString& workbook()
{
    // Declared before path because the lambda below uses it. Being static, the folder and the file
    // in it last until the program ends.
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath(QStringLiteral("small.xls"));
        benchsupport::writeWorkbook(Writer, file);
        return file;
    }();
    return path;
}

// Reads with the reader's 1-based rows and columns, skipping the two heading rows: with 10,002
// used rows the loop covers rows 3 to 10,002, or 130,000 cells.
void readAll(const import::WorkbookReader& reader, benchmark::State& state)
{
    qsizetype chars = 0;
    const int rows = reader.usedRowCount();
    for (int row = 3; row <= rows; ++row) {
        for (int column = 1; column <= Columns; ++column) {
            chars += reader.cellText(row, column).size();
        }
    }
    // The summed lengths make each cell's text count towards a result the compiler must produce;
    // without this the reads could be dropped as unused.
    benchmark::DoNotOptimize(chars);
    // A workbook of another size would give a time that can't be compared with the others, so the
    // run is marked as an error instead.
    if (rows != Rows + 2) {
        state.SkipWithError("unexpected row count");
    }
}

// The counterpart of readAll() on FreeXL's 0-based indexes: row 2 here is the reader's row 3, and
// 10,002 rows end at index 10,001. The sheet must already be selected on the handle, since the
// dimensions and the cells come from the active sheet.
std::size_t freexlWalk(const void* handle)
{
    unsigned int rows = 0;
    unsigned short columns = 0;
    freexl_worksheet_dimensions(handle, &rows, &columns);
    std::size_t seen = 0;
    for (unsigned int row = 2; row < rows; ++row) {
        for (unsigned short column = 0; column < Columns; ++column) {
            FreeXL_CellValue value;
            if (freexl_get_cell_value(handle, row, column, &value) == FREEXL_OK) {
                // Type and first text byte go into the sum so that each value is really used.
                // Looking at the byte makes the walk follow the text pointer, but the text is
                // neither copied nor converted.
                seen += value.type;
                if (value.type == FREEXL_CELL_TEXT || value.type == FREEXL_CELL_SST_TEXT) {
                    seen += static_cast<unsigned char>(value.value.text_value[0]);
                }
            }
        }
    }
    return seen;
}

void BM_ReaderOpenAndRead(benchmark::State& state)
{
    const QString path = workbook();
    // The reader is built inside the loop, so each pass pays for a new open, all the cells and the
    // reader's destruction.
    for (auto _ : state) {
        import::FreeXlWorkbook reader;
        QString error;
        if (!reader.open(path, &error)) {
            state.SkipWithError("open failed");
            break;
        }
        readAll(reader, state);
    }
    // One pass counts as 10,000 x 13 = 130,000 items, which makes the rate cells per second.
    state.SetItemsProcessed(state.iterations() * Rows * Columns);
}
BENCHMARK(BM_ReaderOpenAndRead)->Unit(benchmark::kMillisecond);

void BM_FreeXlOpenAndWalk(benchmark::State& state)
{
    // FreeXL takes the path as a plain C string; the byte array must outlive the calls that use
    // constData().
    const QByteArray path = workbook().toLocal8Bit();
    for (auto _ : state) {
        const void* handle = nullptr;
        // The order matters: the sheet is selected only once the open has given a handle, and
        // freexlWalk() needs that selection.
        if (freexl_open(path.constData(), &handle) != FREEXL_OK ||
            freexl_select_active_worksheet(handle, 0) != FREEXL_OK) {
            state.SkipWithError("open failed");
            break;
        }
        benchmark::DoNotOptimize(freexlWalk(handle));
        freexl_close(handle);
    }
    state.SetItemsProcessed(state.iterations() * Rows * Columns);
}
BENCHMARK(BM_FreeXlOpenAndWalk)->Unit(benchmark::kMillisecond);

// The two above in turns, each pair under the same load of a shared machine:
// "ratio" is the median over the pairs of the reader's time over FreeXL's.
void BM_ReaderOverFreeXl(benchmark::State& state)
{
    const QString path = workbook();
    const QByteArray localPath = path.toLocal8Bit();
    std::vector<double> ratios;
    // Flipped after each pair so that neither side gains from always running second, for example
    // on a file already in the system's cache.
    bool readerFirst = false;
    for (auto _ : state) {
        using Clock = std::chrono::steady_clock;
        double reader = 0;
        double freexl = 0;
        for (int turn = 0; turn < 2; ++turn) {
            const auto start = Clock::now();
            // With readerFirst false, turn 0 compares true with false and runs FreeXL, then turn 1
            // compares false with false and runs the reader. The next pair runs the other way
            // round.
            if ((turn == 0) == readerFirst) {
                import::FreeXlWorkbook workbookReader;
                QString error;
                if (!workbookReader.open(path, &error)) {
                    state.SkipWithError("open failed");
                    return;
                }
                readAll(workbookReader, state);
                // Closed by hand before the clock is read, because FreeXL's turn includes its
                // close too; the destructor would run only after the time was taken.
                workbookReader.close();
                reader = std::chrono::duration<double>(Clock::now() - start).count();
            } else {
                const void* handle = nullptr;
                if (freexl_open(localPath.constData(), &handle) != FREEXL_OK ||
                    freexl_select_active_worksheet(handle, 0) != FREEXL_OK) {
                    state.SkipWithError("open failed");
                    return;
                }
                benchmark::DoNotOptimize(freexlWalk(handle));
                freexl_close(handle);
                freexl = std::chrono::duration<double>(Clock::now() - start).count();
            }
        }
        readerFirst = !readerFirst;
        ratios.push_back(reader / freexl);
        // The benchmark uses manual time, so this is the time it reports: the reader's turn alone.
        // FreeXL's turn shows only through the ratio.
        state.SetIterationTime(reader);
    }
    std::sort(ratios.begin(), ratios.end());
    // For an even number of pairs this takes the upper of the two middle values: four ratios give
    // index 2. Sorting first is what makes the middle element the median, and one disturbed pair
    // hardly moves it.
    state.counters["ratio"] = ratios.empty() ? 0 : ratios[ratios.size() / 2];
}
BENCHMARK(BM_ReaderOverFreeXl)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_ReaderCellsOnly(benchmark::State& state)
{
    import::FreeXlWorkbook reader;
    QString error;
    // Opened once, ahead of the loop, so the passes time the cell reads alone.
    if (!reader.open(workbook(), &error)) {
        state.SkipWithError("open failed");
        return;
    }
    for (auto _ : state) {
        readAll(reader, state);
    }
    state.SetItemsProcessed(state.iterations() * Rows * Columns);
}
BENCHMARK(BM_ReaderCellsOnly)->Unit(benchmark::kMillisecond);

void BM_FreeXlCellsOnly(benchmark::State& state)
{
    const QByteArray path = workbook().toLocal8Bit();
    const void* handle = nullptr;
    if (freexl_open(path.constData(), &handle) != FREEXL_OK ||
        freexl_select_active_worksheet(handle, 0) != FREEXL_OK) {
        state.SkipWithError("open failed");
        return;
    }
    // Each pass walks the same open handle, which is closed only after the last one.
    for (auto _ : state) {
        benchmark::DoNotOptimize(freexlWalk(handle));
    }
    freexl_close(handle);
    state.SetItemsProcessed(state.iterations() * Rows * Columns);
}
BENCHMARK(BM_FreeXlCellsOnly)->Unit(benchmark::kMillisecond);

// The open alone, both ways: what the reader adds to FreeXL's own open.
void BM_ReaderOpenOnly(benchmark::State& state)
{
    const QString path = workbook();
    // The time includes the reader's destruction at the end of each pass, as the FreeXL version
    // below includes freexl_close().
    for (auto _ : state) {
        import::FreeXlWorkbook reader;
        QString error;
        if (!reader.open(path, &error)) {
            state.SkipWithError("open failed");
            break;
        }
    }
}
BENCHMARK(BM_ReaderOpenOnly)->Unit(benchmark::kMillisecond);

void BM_FreeXlOpenOnly(benchmark::State& state)
{
    const QByteArray path = workbook().toLocal8Bit();
    // Selecting the sheet is counted as part of the open, since no cell can be read before it.
    for (auto _ : state) {
        const void* handle = nullptr;
        if (freexl_open(path.constData(), &handle) != FREEXL_OK ||
            freexl_select_active_worksheet(handle, 0) != FREEXL_OK) {
            state.SkipWithError("open failed");
            break;
        }
        freexl_close(handle);
    }
}
BENCHMARK(BM_FreeXlOpenOnly)->Unit(benchmark::kMillisecond);

// The reader's own share of the open: the workbook stream read through libgsf.
void BM_ScanOnly(benchmark::State& state)
{
    const QString path = workbook();
    // Each pass scans into a new layout, so none starts with the results of the one before.
    for (auto _ : state) {
        import::WorkbookLayout layout;
        benchmark::DoNotOptimize(import::scanWorkbookStream(path, &layout));
    }
}
BENCHMARK(BM_ScanOnly)->Unit(benchmark::kMillisecond);

} // namespace

// No workbook exists yet at this point; the first benchmark that runs creates it.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
