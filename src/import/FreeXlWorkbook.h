#pragma once

#include "import/WorkbookReader.h"
#include "import/WorkbookStream.h"

#include <vector>

namespace import {

// The workbook reader over FreeXL, with the workbook stream read once more
// through libgsf for what FreeXL leaves out: the sheet saved as active, the
// used rows as Excel counts them, error and truth values, encryption.
class FreeXlWorkbook final : public WorkbookReader
{
public:
    FreeXlWorkbook() = default;
    ~FreeXlWorkbook() override;
    FreeXlWorkbook(const FreeXlWorkbook&) = delete;
    FreeXlWorkbook& operator=(const FreeXlWorkbook&) = delete;

    bool open(const QString& path, QString* error) override;
    void close() override;
    int sheetCount() const override;
    bool selectSheet(int index) override;
    int activeSheet() const override;
    int usedRowCount() const override;
    int firstUsedRow() const override;
    QString cellText(int row, int column) const override;
    QString cellError(int row, int column) const override;

private:
    // Why the file is no workbook we can read; empty when it may be one.
    static QString checkFile(const QString& path);
    const WorkbookLayout::Worksheet* layoutOfActive() const;
    // A text of the shared-string table, through m_sharedTexts.
    QString sharedText(const char* utf8) const;

    const void* m_handle = nullptr;
    WorkbookLayout m_layout;
    bool m_layoutMatches = false; // the stream's worksheets are FreeXL's
    int m_sheets = 0;
    int m_active = 0;
    unsigned int m_rows = 0;
    unsigned short m_columns = 0;
    // The active sheet's part of m_layout, looked up once per selectSheet().
    const WorkbookLayout::Worksheet* m_activeLayout = nullptr;
    bool m_activeHasTruthValues = false;
    // Shared-string texts by where FreeXL keeps them while the workbook is
    // open: a text that many cells repeat is converted once. A slot holds
    // a text whose place maps to it, and the place of the last other text
    // that came to it.
    struct SharedText
    {
        const char* place = nullptr;
        const char* candidate = nullptr;
        QString text;
    };
    mutable std::vector<SharedText> m_sharedTexts;
};

// The message for a workbook that cannot be read, naming the file.
QString workbookFailureText(const QString& path, const QString& cause);

} // namespace import
