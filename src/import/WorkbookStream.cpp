#include "import/WorkbookStream.h"

#include "import/CellText.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-utils.h>

#include <QFile>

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

bool isSingleCell(std::uint16_t type)
{
    switch (type) {
    case 0x0201: // BLANK
    case 0x0203: // NUMBER
    case 0x0204: // LABEL
    case 0x027E: // RK
    case 0x00FD: // LABELSST
    case 0x00D6: // RSTRING
    case BoolErr:
    case Formula:
        return true;
    default:
        return false;
    }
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

bool readStream(const QString& path, std::vector<std::uint8_t>* bytes, StreamProblem* problem)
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
    bytes->resize(std::size_t(size));
    if (!gsf_input_read(stream.get(), std::size_t(size), bytes->data())) {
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
    if ((type == MulRk || type == MulBlank) && size >= 6) {
        noteCell(sheet, u16(data));
        return;
    }
    if (!isSingleCell(type) || size < 6) {
        return;
    }
    const int row = u16(data);
    const int column = u16(data + 2);
    noteCell(sheet, row);
    if (type == BoolErr && size >= 8) {
        noteSpecial(sheet, row, column, data[7] != 0, data[6]);
    } else if (type == Formula && size >= 14 && u16(data + 12) == 0xFFFF &&
               (data[6] == 1 || data[6] == 2)) {
        noteSpecial(sheet, row, column, data[6] == 2, data[8]);
    }
}

} // namespace

StreamProblem scanWorkbookStream(const QString& path, WorkbookLayout* layout)
{
    *layout = WorkbookLayout();
    std::vector<std::uint8_t> bytes;
    StreamProblem problem = StreamProblem::None;
    if (!readStream(path, &bytes, &problem)) {
        return problem;
    }
    const std::uint8_t* data = bytes.data();
    const std::size_t end = bytes.size();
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
    int current = -1;
    while (pos + 4 <= end) {
        const std::uint16_t type = u16(data + pos);
        const std::uint16_t size = u16(data + pos + 2);
        if (pos + 4 + size > end) {
            return StreamProblem::Damaged;
        }
        const std::uint8_t* body = data + pos + 4;
        if (type == Bof) {
            if (depth == 0) {
                current = sheetAt.value(std::uint32_t(pos), -1);
            }
            ++depth;
        } else if (type == Eof) {
            depth = depth > 0 ? depth - 1 : 0;
            if (depth == 0) {
                current = -1;
            }
        } else if (depth == 1 && current >= 0) {
            noteCellRecord(layout->worksheets[current], type, body, size);
        }
        pos += 4 + size;
    }
    return StreamProblem::None;
}

} // namespace import
