#include "import/WorkbookStream.h"

#include "import/CellText.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-utils.h>

#include <QFile>

#include <array>
#include <memory>
#include <vector>

namespace import {

namespace {

// BIFF record types.
constexpr std::uint16_t Bof = 0x0809;
constexpr std::uint16_t Eof = 0x000A;
constexpr std::uint16_t FilePass = 0x002F;
constexpr std::uint16_t Window1 = 0x003D;
constexpr std::uint16_t BoundSheet = 0x0085;
constexpr std::uint16_t Formula = 0x0006;
constexpr std::uint16_t BoolErr = 0x0205;
constexpr std::uint16_t MulRk = 0x00BD;
constexpr std::uint16_t MulBlank = 0x00BE;

// What a record of a worksheet tells the scan, looked up by its type: a
// sheet has a hundred thousand cell records and a chain of comparisons per
// record would cost more than the rest of the scan.
enum class CellKind : std::uint8_t
{
    None,
    Plain,        // a cell, or a run of cells of one row (MULRK, MULBLANK)
    ErrorOrTruth, // BOOLERR: an error or truth value
    FormulaCell   // a formula, whose cached result may be one
};

constexpr std::size_t KindTableSize = 0x300;
constexpr auto Kinds = [] {
    std::array<CellKind, KindTableSize> kinds{};
    for (std::uint16_t type :
         {0x0201 /* BLANK */, 0x0203 /* NUMBER */, 0x0204 /* LABEL */, 0x027E /* RK */,
          0x00FD /* LABELSST */, 0x00D6 /* RSTRING */, int(MulRk), int(MulBlank)}) {
        kinds[type] = CellKind::Plain;
    }
    kinds[BoolErr] = CellKind::ErrorOrTruth;
    kinds[Formula] = CellKind::FormulaCell;
    return kinds;
}();

CellKind cellKind(std::uint16_t type)
{
    return type < KindTableSize ? Kinds[type] : CellKind::None;
}

struct GObjectUnref
{
    void operator()(void* object) const
    {
        if (object) {
            g_object_unref(object);
        }
    }
};
template <typename T> using GPtr = std::unique_ptr<T, GObjectUnref>;

std::uint16_t u16(const std::uint8_t* p)
{
    return std::uint16_t(p[0] | (p[1] << 8));
}
std::uint32_t u32(const std::uint8_t* p)
{
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}

struct StreamBytes
{
    std::unique_ptr<std::uint8_t[]> data;
    std::size_t size = 0;
};

bool readStream(const QString& path, StreamBytes* bytes, StreamProblem* problem)
{
    static const bool ready = [] {
        gsf_init();
        // A damaged file makes libgsf complain on the terminal; it is
        // reported to the operator from the failed read instead.
        g_log_set_handler(
            "libgsf:msole", GLogLevelFlags(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING),
            [](const gchar*, GLogLevelFlags, const gchar*, gpointer) {}, nullptr);
        return true;
    }();
    Q_UNUSED(ready);

    // Read whole: libgsf reads a file on disk in many small seeks.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *problem = StreamProblem::Damaged;
        return false;
    }
    const QByteArray content = file.readAll();
    GPtr<GsfInput> input(gsf_input_memory_new(reinterpret_cast<const guint8*>(content.constData()),
                                              content.size(), FALSE));
    if (!input) {
        *problem = StreamProblem::Damaged;
        return false;
    }
    GError* error = nullptr;
    GPtr<GsfInfile> ole(gsf_infile_msole_new(input.get(), &error));
    if (error) {
        g_error_free(error);
    }
    if (!ole) {
        *problem = StreamProblem::NotCompoundFile;
        return false;
    }
    GPtr<GsfInput> stream(gsf_infile_child_by_name(ole.get(), "Workbook"));
    if (!stream) {
        stream.reset(gsf_infile_child_by_name(ole.get(), "Book")); // Excel 5 and 95
    }
    if (!stream) {
        *problem = StreamProblem::NoWorkbook;
        return false;
    }
    const gsf_off_t size = gsf_input_size(stream.get());
    if (size < 4 || size > gsf_off_t(1) << 31) {
        *problem = StreamProblem::Damaged;
        return false;
    }
    // Every byte is overwritten by the read: no need to clear them first.
    bytes->size = std::size_t(size);
    bytes->data = std::make_unique_for_overwrite<std::uint8_t[]>(bytes->size);
    if (!gsf_input_read(stream.get(), bytes->size, bytes->data.get())) {
        *problem = StreamProblem::Damaged;
        return false;
    }
    return true;
}

void noteCell(WorkbookLayout::Worksheet& sheet, int row)
{
    if (sheet.firstRow < 0 || row < sheet.firstRow) {
        sheet.firstRow = row;
    }
    if (row > sheet.lastRow) {
        sheet.lastRow = row;
    }
}

// The value part of a BOOLERR record, or the cached result of a FORMULA.
void noteSpecial(WorkbookLayout::Worksheet& sheet, int row, int column, bool isError,
                 std::uint8_t value)
{
    const std::uint32_t key = WorkbookLayout::key(row, column);
    if (isError) {
        sheet.errors.insert(key, errorValueText(value));
    } else {
        sheet.truthValues.insert(key, value != 0);
    }
}

void noteCellRecord(WorkbookLayout::Worksheet& sheet, std::uint16_t type, const std::uint8_t* data,
                    std::uint16_t size)
{
    const CellKind kind = cellKind(type);
    if (kind == CellKind::None || size < 6) {
        return;
    }
    // Every cell record, MULRK and MULBLANK too, begins with its row.
    const int row = u16(data);
    noteCell(sheet, row);
    if (kind == CellKind::Plain) {
        return;
    }
    const int column = u16(data + 2);
    if (kind == CellKind::ErrorOrTruth && size >= 8) {
        noteSpecial(sheet, row, column, data[7] != 0, data[6]);
    } else if (kind == CellKind::FormulaCell && size >= 14 && u16(data + 12) == 0xFFFF &&
               (data[6] == 1 || data[6] == 2)) {
        noteSpecial(sheet, row, column, data[6] == 2, data[8]);
    }
}

} // namespace

StreamProblem scanWorkbookStream(const QString& path, WorkbookLayout* layout)
{
    *layout = WorkbookLayout();
    StreamBytes bytes;
    StreamProblem problem = StreamProblem::None;
    if (!readStream(path, &bytes, &problem)) {
        return problem;
    }
    const std::uint8_t* data = bytes.data.get();
    const std::size_t end = bytes.size;
    if (u16(data) != Bof) {
        return StreamProblem::Damaged;
    }

    // The globals: sheets in tab order with where their substreams start.
    struct Tab
    {
        std::uint32_t start;
        bool worksheet;
    };
    std::vector<Tab> tabs;
    int activeTab = -1;
    std::size_t pos = 0;
    for (;;) {
        if (pos + 4 > end) {
            return StreamProblem::Damaged;
        }
        const std::uint16_t type = u16(data + pos);
        const std::uint16_t size = u16(data + pos + 2);
        const std::uint8_t* body = data + pos + 4;
        if (pos + 4 + size > end) {
            return StreamProblem::Damaged;
        }
        pos += 4 + size;
        if (type == Eof) {
            break;
        }
        if (type == FilePass) {
            layout->encrypted = true;
            return StreamProblem::None;
        }
        if (type == Window1 && size >= 12 && activeTab < 0) {
            activeTab = u16(body + 10);
        } else if (type == BoundSheet && size >= 6) {
            tabs.push_back({u32(body), body[5] == 0});
        }
    }

    QHash<std::uint32_t, int> sheetAt; // substream start -> worksheet index
    int worksheets = 0;
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        if (tabs[i].worksheet) {
            if (int(i) == activeTab) {
                layout->activeWorksheet = worksheets;
            }
            sheetAt.insert(tabs[i].start, worksheets++);
        }
    }
    layout->worksheets.resize(worksheets);

    // The substreams; charts inside a sheet nest their own BOF .. EOF.
    int depth = 0;
    WorkbookLayout::Worksheet* current = nullptr;
    while (pos + 4 <= end) {
        const std::uint16_t type = u16(data + pos);
        const std::uint16_t size = u16(data + pos + 2);
        if (pos + 4 + size > end) {
            return StreamProblem::Damaged;
        }
        const std::uint8_t* body = data + pos + 4;
        if (type == Bof) {
            if (depth == 0) {
                const int index = sheetAt.value(std::uint32_t(pos), -1);
                current = index >= 0 ? &layout->worksheets[index] : nullptr;
            }
            ++depth;
        } else if (type == Eof) {
            depth = depth > 0 ? depth - 1 : 0;
            if (depth == 0) {
                current = nullptr;
            }
        } else if (depth == 1 && current) {
            noteCellRecord(*current, type, body, size);
        }
        pos += 4 + size;
    }
    return StreamProblem::None;
}

} // namespace import
