#pragma once

#include "import/ImportEditor.h"

#include <QObject>

#include <functional>
#include <memory>

class QEventLoop;

namespace import {
class WorkbookReader;
}

namespace windows {

class frmMain;
class ImportControls;

// One import of the workbook the operator chose, from its start to its end,
// driving the main window's editor as the operator would. The wait for the
// required fields is an event loop of its own, woken only when the operator
// finishes a field (Enter in it, the focus leaving it, a format or phrase
// picked): it takes no time while nobody types, and never saves in the
// middle of a word.
class ImportRun : public QObject, public import::ImportEditor
{
    Q_OBJECT

public:
    enum class Layout
    {
        SmallTag,
        OrderBook
    };

    ImportRun(frmMain& form, ImportControls& controls,
              std::unique_ptr<import::WorkbookReader> book);
    ~ImportRun() override;

    // The import of the program's OrderFile. `allowance` turns an order
    // book's quantity into the one entered.
    void run(Layout layout, const std::function<int(int)>& allowance);

    // The operator finished a field: the wait looks again.
    void wake();
    // Ends the import at its next step, the order on screen not saved.
    void stop();
    bool isWaiting() const { return m_wait != nullptr; }

    // How the editor is driven.
    void startOrder(const import::ImportedOrder& order) override;
    QString quality() const override;
    void setQuality(const QString& text) override;
    void setOrigin(const QString& text) override;
    int sizeMax() const override;
    int colorMax() const override;
    QString size(int column) const override;
    QString color(int row) const override;
    void setSize(int column, const QString& text) override;
    void setColor(int row, const QString& text) override;
    void setQuantity(int row, int column, const QString& text) override;
    void addSizeColumn() override;
    void addColorRow() override;
    bool waitAndSave() override;
    bool progress(int done, int total) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void endImport();
    void placeBar();

    frmMain& m_form;
    ImportControls& m_controls;
    std::unique_ptr<import::WorkbookReader> m_book;
    QEventLoop* m_wait = nullptr;
    bool m_stop = false;
};

} // namespace windows
