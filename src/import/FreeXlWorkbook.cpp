/*
 * Reads .xls workbooks through FreeXL, helped by a separate scan of the workbook stream that fills
 * a layout. Opening checks the file's head, scans the layout, opens the FreeXL handle and selects
 * a sheet, and a failure at one of these steps leaves the object closed. The reading methods work
 * on the active sheet and count rows and columns from 1, where FreeXL and the layout count from 0.
 * Error values and truth values come from the layout, other cell texts from FreeXL, with shared
 * texts cached by their address while the handle is open.
 */
#include "import/FreeXlWorkbook.h"

#include "core/Blanks.h"
#include "import/CellText.h"

#include <freexl.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdint>

namespace import {

namespace {

const QString Missing = QStringLiteral("文件不存在");
const QString Unopenable = QStringLiteral("文件无法打开");
const QString Xlsx = QStringLiteral("这是 .xlsx 格式（Excel 2007 及以后）的文件，请在 Excel "
                                    "中另存为“Excel 97-2003 工作簿 (*.xls)”后再导入");
const QString NotXls = QStringLiteral("这不是 Excel 工作簿 (.xls) 文件");
const QString Damaged = QStringLiteral("文件已损坏");
const QString Encrypted = QStringLiteral("工作簿设有打开密码，请在 Excel 中去掉密码、另存后再导入");
const QString NoSheet = QStringLiteral("工作簿中没有工作表");

constexpr std::size_t SharedTextSlots = 4096;

// A text FreeXL gives (UTF-8) cut of its spaces at both ends; most have none,
// and those are not copied again.
QString trimmedText(const char* utf8)
{
    QString text = QString::fromUtf8(utf8);
    // The empty test comes first because front() and back() need at least one character.
    if (text.isEmpty() || text.front() == QLatin1Char(' ') || text.back() == QLatin1Char(' ')) {
        return core::trimBlanks(text);
    }
    return text;
}

} // namespace

QString workbookFailureText(const QString& path, const QString& cause)
{
    // The two-argument arg() fills both places in one pass, so a "%2" inside the path is not
    // replaced by the cause.
    return QStringLiteral("无法读取工作簿“%1”：%2。").arg(QDir::toNativeSeparators(path), cause);
}

FreeXlWorkbook::~FreeXlWorkbook()
{
    close();
}

QString FreeXlWorkbook::checkFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        return Missing;
    }
    QFile file(path);
    // A folder passes the existence test above and is refused here.
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        return Unopenable;
    }
    const QByteArray head = file.read(8);
    if (head.startsWith("PK\x03\x04")) {
        return Xlsx; // or another zip: either way not a workbook of ours
    }
    // A file shorter than eight bytes gives a shorter head, which cannot match and ends here too.
    if (head != QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)) {
        return NotXls;
    }
    return QString();
}

bool FreeXlWorkbook::open(const QString& path, QString* error)
{
    close();
    // Each failure after this point goes through here, so no handle or half-filled layout outlives
    // a failed open.
    auto fail = [&](const QString& cause) {
        close();
        if (error) {
            *error = workbookFailureText(path, cause);
        }
        return false;
    };

    if (const QString cause = checkFile(path); !cause.isEmpty()) {
        return fail(cause);
    }
    switch (scanWorkbookStream(path, &m_layout)) {
    case StreamProblem::None:
        break;
    case StreamProblem::NotCompoundFile:
    case StreamProblem::Damaged:
        return fail(Damaged);
    case StreamProblem::NoWorkbook:
        return fail(NotXls);
    }
    if (m_layout.encrypted) {
        return fail(Encrypted);
    }

    const QByteArray name = QFile::encodeName(path);
    const int opened = freexl_open(name.constData(), &m_handle);
    if (opened != FREEXL_OK) {
        // checkFile() has already found and opened the file, so "not found" from FreeXL is
        // reported as a file that cannot be opened.
        return fail(opened == FREEXL_FILE_NOT_FOUND ? Unopenable : Damaged);
    }
    unsigned int info = 0;
    if (freexl_get_info(m_handle, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK &&
        info == FREEXL_BIFF_OBFUSCATED) {
        return fail(Encrypted);
    }
    if (freexl_get_info(m_handle, FREEXL_BIFF_SHEET_COUNT, &info) != FREEXL_OK || info == 0) {
        return fail(NoSheet);
    }
    m_sheets = int(info);
    // The layout is matched to FreeXL's sheets by position, which only holds when both count the
    // same number. Otherwise it is set aside: cellError() finds nothing, cellText() has no truth
    // values and the used rows come from FreeXL's dimensions.
    m_layoutMatches = m_layout.worksheets.size() == m_sheets;
    // activeWorksheet counts from 0, so 2 selects sheet 3; if that fails, sheet 1 is tried.
    const int saved = m_layoutMatches ? m_layout.activeWorksheet + 1 : 1;
    if (!selectSheet(saved) && !selectSheet(1)) {
        return fail(Damaged);
    }
    return true;
}

void FreeXlWorkbook::close()
{
    if (m_handle) {
        freexl_close(m_handle);
    }
    m_handle = nullptr;
    // The slots are recognised by addresses in FreeXL's memory, which a later workbook may use
    // again for other texts, so they must go with the handle.
    m_sharedTexts.clear();
    m_layout = WorkbookLayout();
    m_layoutMatches = false;
    m_sheets = 0;
    m_active = 0;
    m_rows = 0;
    m_columns = 0;
    m_activeLayout = nullptr;
    m_activeHasTruthValues = false;
}

int FreeXlWorkbook::sheetCount() const
{
    return m_sheets;
}

bool FreeXlWorkbook::selectSheet(int index)
{
    if (!m_handle || index < 1 || index > m_sheets) {
        return false;
    }
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_select_active_worksheet(m_handle, static_cast<unsigned short>(index - 1)) !=
            FREEXL_OK ||
        freexl_worksheet_dimensions(m_handle, &rows, &columns) != FREEXL_OK) {
        // FreeXL may have switched before failing: go back to the sheet we had.
        if (m_active > 0) {
            freexl_select_active_worksheet(m_handle, static_cast<unsigned short>(m_active - 1));
        }
        return false;
    }
    // The members change only after both FreeXL calls succeed, so a failed selection keeps the
    // previous sheet's numbers.
    m_active = index;
    m_rows = rows;
    m_columns = columns;
    // Points into m_layout, so it must be reset whenever the layout is replaced, as close() does.
    m_activeLayout = m_layoutMatches ? &m_layout.worksheets.at(index - 1) : nullptr;
    m_activeHasTruthValues = m_activeLayout && !m_activeLayout->truthValues.isEmpty();
    return true;
}

int FreeXlWorkbook::activeSheet() const
{
    return m_active;
}

const WorkbookLayout::Worksheet* FreeXlWorkbook::layoutOfActive() const
{
    return m_active < 1 ? nullptr : m_activeLayout;
}

int FreeXlWorkbook::usedRowCount() const
{
    if (m_active < 1) {
        return 0;
    }
    if (const WorkbookLayout::Worksheet* sheet = layoutOfActive()) {
        // Layout rows 2 to 6 count as 5, and firstUsedRow() then says 3. A sheet with no used rows
        // still counts as one row, starting at row 1.
        return sheet->firstRow < 0 ? 1 : sheet->lastRow - sheet->firstRow + 1;
    }
    return std::max(int(m_rows), 1);
}

int FreeXlWorkbook::firstUsedRow() const
{
    if (m_active < 1) {
        return 0;
    }
    const WorkbookLayout::Worksheet* sheet = layoutOfActive();
    return sheet && sheet->firstRow >= 0 ? sheet->firstRow + 1 : 1;
}

QString FreeXlWorkbook::cellText(int row, int column) const
{
    // The tests for values below 1 must precede the cast, which would turn a negative row into a
    // huge one.
    if (m_active < 1 || row < 1 || column < 1 || unsigned(row) > m_rows || column > m_columns) {
        return QString();
    }
    // A truth value in the layout takes precedence over what FreeXL holds for the cell; the flag
    // spares other sheets the lookup.
    if (m_activeHasTruthValues) {
        const auto& truthValues = m_activeLayout->truthValues;
        const auto found = truthValues.constFind(WorkbookLayout::key(row - 1, column - 1));
        if (found != truthValues.constEnd()) {
            return *found ? QStringLiteral("True") : QStringLiteral("False");
        }
    }
    FreeXL_CellValue value;
    if (freexl_get_cell_value(m_handle, unsigned(row - 1), static_cast<unsigned short>(column - 1),
                              &value) != FREEXL_OK) {
        return QString();
    }
    // The common kinds first, as plain tests: a row's cells vary in kind
    // from column to column and a jump table mispredicts them.
    const unsigned char type = value.type;
    if (type == FREEXL_CELL_NULL) {
        return QString();
    }
    if (type == FREEXL_CELL_SST_TEXT) {
        return sharedText(value.value.text_value);
    }
    if (type == FREEXL_CELL_INT) {
        return wholeNumberText(value.value.int_value);
    }
    if (type == FREEXL_CELL_DOUBLE) {
        return numberText(value.value.double_value);
    }
    if (type == FREEXL_CELL_TEXT || type == FREEXL_CELL_DATE || type == FREEXL_CELL_DATETIME ||
        type == FREEXL_CELL_TIME) {
        return trimmedText(value.value.text_value);
    }
    return QString();
}

QString FreeXlWorkbook::sharedText(const char* utf8) const
{
    if (m_sharedTexts.empty()) {
        m_sharedTexts.resize(SharedTextSlots);
    }
    const auto place = reinterpret_cast<std::uintptr_t>(utf8);
    // Dropping the low three bits spreads addresses aligned to 8 over all slots: address 4104
    // falls in slot 513. Addresses 32768 bytes apart share a slot.
    SharedText& slot = m_sharedTexts[(place >> 3) % SharedTextSlots];
    if (slot.place == utf8) {
        return slot.text;
    }
    // A text takes the slot when it comes the second time running, so a run
    // of one-off texts (one quality line per row) does not push out the
    // repeated ones, and is not kept for nothing.
    if (slot.candidate != utf8) {
        // Three calls in a row for one text note it, store it, then hit. Two new texts alternating
        // in one slot keep replacing the candidate, and neither is stored.
        slot.candidate = utf8;
        return trimmedText(utf8);
    }
    slot.place = utf8;
    slot.text = trimmedText(utf8);
    return slot.text;
}

QString FreeXlWorkbook::cellError(int row, int column) const
{
    const WorkbookLayout::Worksheet* sheet = layoutOfActive();
    if (!sheet || sheet->errors.isEmpty() || row < 1 || column < 1) {
        return QString();
    }
    // A cell without an entry gives an empty text, which callers read as no error.
    return sheet->errors.value(WorkbookLayout::key(row - 1, column - 1));
}

} // namespace import
