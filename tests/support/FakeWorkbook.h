#pragma once

#include "import/WorkbookReader.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QStringList>

// A workbook the test lays out: its sheets' used ranges as rows of cell
// texts, the sheet saved as active, and an open that may fail. Any path opens
// it; the paths opened are recorded.
class FakeWorkbook : public import::WorkbookReader
{
public:
    struct Sheet
    {
        int firstRow = 1;                      // where the used range starts
        QList<QStringList> rows;               // from firstRow on; empty: an empty sheet
        QMap<QPair<int, int>, QString> errors; // (row, column): error value
    };

    QList<Sheet> sheets;
    int savedActiveSheet = 1;
    QString openError; // not empty: open() fails with it
    QStringList openedPaths;
    int closes = 0;

    bool isOpen() const { return m_open; }

    bool open(const QString& path, QString* error) override;
    void close() override;
    int sheetCount() const override;
    bool selectSheet(int index) override;
    int activeSheet() const override;
    int usedRowCount() const override;
    int firstUsedRow() const override;
    QString cellError(int row, int column) const override;
    QString cellText(int row, int column) const override;

private:
    bool m_open = false;
    int m_active = 0;
};

// A small-tag row: B sample (with its style, name and price when given),
// F colour, G size, H quantity, L quality line.
QStringList tagRow(const QString& sample, const QString& color, const QString& size,
                   const QString& quantity, const QString& quality = {});

// A small-tag sheet: two heading rows, then the given rows.
FakeWorkbook smallTagBook(const QList<QStringList>& rows);
