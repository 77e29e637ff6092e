#pragma once

#include "windows/LookupLists.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class QCloseEvent;

namespace skin {
class SkinnedForm;
}

namespace orders::flags {
struct Measurements;
}
namespace orders::grid {
struct Extents;
}
namespace orders::db {
class OrderDatabase;
enum class PhraseList;
} // namespace orders::db
namespace tagprint::run {
class PrintRun;
}

namespace import {
class WorkbookReader;
}

namespace windows {

class BarcodePanel;
class ImportControls;
class ImportRun;
class LossPanel;
class MeasureFlagsPanel;
class ModeMenu;
class OrderRecordPanel;
class PhrasePanels;
class PrintOptions;
class PrintRunHost;
class QuantityGridPanel;
class SaveButtons;

// The one main window. Its controls belong to panel objects, one per control
// group, which the window owns and wires: the order record, the mode label
// and its menu, the look-up lists, the quantity grid, the save buttons, the
// measurement flags, the phrase panels, the barcode and print quantity, the
// print options, the loss panel and the import controls. The routines below
// are the window's own; those that run across groups (a new order, the
// query mode, a look-up, a save, a cell's selection) live in the
// frmMain_*.cpp files of their group and reach the controls only through
// the panels.
class frmMain : public QWidget
{
    Q_OBJECT

public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // The skin: caption band, outline, minimise and close images, RMe.
    skin::SkinnedForm* skin() const { return m_skin; }

    // --- order record and modes (frmMain_modes.cpp) ---
    void newOrder();
    void clearOrder();
    void queryMode();
    void showMenu();
    // Selects entry `index` of the format box (-1: none) and runs the format
    // choice, as an operator's pick does; also when the entry was already
    // selected.
    void selectFormat(int index);
    void Combo1_Click();
    bool isQueryMode() const;

    // --- quantity grid (frmMain_grid.cpp) ---
    void resizeGrid();
    void addSizeColumn();
    void addColorRow();
    int testadd() const;

    // --- measurement flags and pop-up (frmMain_flags.cpp) ---
    QString getShowsize();
    void sizePopup(int column);

    // --- cell selection and barcode (frmMain_select.cpp) ---
    QString changebarcode();
    bool selectCell(int col, int row);
    void quantityCellClicked(int row, int column);
    void showBarcodeOption(bool ean13);
    // Moves the focus unless the widget cannot take it (hidden).
    void moveFocus(QWidget* widget);
    // The "错误提示" box, after the focus has moved to `focus` (may be null).
    void errorTip(const QString& text, QWidget* focus);

    // --- the print run (frmMain_print.cpp) ---
    void XPButton6_Click(); // 确认
    void printOne();
    void Check2_Click(); // 打印全部
    bool printRunning() const;
    // The print table's and the size measurements' connection, opened when
    // it is not; null with *error when it cannot be.
    orders::db::OrderDatabase* printDatabase(QString* error);

    // --- look-up and type-ahead (frmMain_lookup.cpp) ---
    void Text1_KeyDown(int key);
    void Text2_KeyDown(int key);
    void Combo2_Click();
    void Combo3_Click();
    void Combo2_KeyDown(int key);
    void Combo3_KeyDown(int key);
    void Combo2_Change();
    void Combo3_Change();
    void Check8_Click();
    void Check10_Click();

    // --- loss allowance (frmMain_loss.cpp) ---
    // The quantity with the allowance of `jsmode`, stopping at the 32-bit
    // limits.
    std::int32_t jscal(const std::int32_t& oridata, const std::int16_t& jsmode) const;
    // Rewrites the shown quantity cells with the allowance and gives their
    // new total in `jsmt`. When a quantity or the total would pass the
    // 32-bit limits it says so, changes nothing and returns false.
    bool jsrep(std::int16_t jsmode, std::int32_t& jsmt);
    void lossSourceChosen(std::int16_t mode, const QString& caption);

    // --- save, save-as and delete (frmMain_save.cpp) ---
    QString checkPrice(const QString& checkstr);
    bool checkvalue();
    void saveOrder();
    void XPButton15_Click(); // save-as
    void XPButton19_Click(); // delete

    // --- phrase lists and the size window (frmMain_phrases.cpp) ---
    void phraseButtonClicked(orders::db::PhraseList which); // "..."
    void addPhrase(orders::db::PhraseList which);           // "+"
    void removePhrase(orders::db::PhraseList which);        // "-"
    void showSizeWindow();                                  // SIZE维护

    // --- workbook import (frmMain_import.cpp) ---
    void XPButton13_Click(); // 选择文件
    QString sformat(const QString& ss) const;
    void importSmallTag();
    void importOrderBook();
    // The operator finished a field: a required-field wait looks again.
    void importFieldFinished();
    bool isImporting() const { return m_importRun != nullptr; }
    bool isImportWaiting() const;
    // What opens the chosen workbook (the FreeXL reader unless replaced).
    using WorkbookOpener = std::function<std::unique_ptr<import::WorkbookReader>()>;
    void setWorkbookOpener(WorkbookOpener opener);

    // --- the control groups ---
    OrderRecordPanel& record() const { return *m_record; }
    ModeMenu& modeMenu() const { return *m_menu; }
    LookupLists& lookupLists() const { return *m_lookup; }
    QuantityGridPanel& grid() const { return *m_grid; }
    MeasureFlagsPanel& flags() const { return *m_flags; }
    PhrasePanels& phrases() const { return *m_phrases; }
    BarcodePanel& barcode() const { return *m_barcode; }
    PrintOptions& printOptions() const { return *m_print; }
    ImportControls& importControls() const { return *m_import; }

    // The data cursors of the window. One connection to the order database
    // serves all five roles: rows come back whole, so the roles never overlap.
    // 0: phrases, query lists, Main and Color look-ups, existence tests and
    // deletes, the print table; 1: rows added to Main, the save's clean-up,
    // the print run's SXT; 2: rows added to Color; 3: StySize rows; 4: the
    // pop-up's SXT row.
    orders::db::OrderDatabase& Adodc0() const { return database(); }
    orders::db::OrderDatabase& Adodc1() const { return database(); }
    orders::db::OrderDatabase& Adodc2() const { return database(); }
    orders::db::OrderDatabase& Adodc3() const { return database(); }
    orders::db::OrderDatabase& Adodc4() const { return database(); }
    orders::db::OrderDatabase& database() const;

protected:
    // Closing ends an import first; the copy count goes back to 1.
    void closeEvent(QCloseEvent* event) override;

private:
    void connectPanels();
    void makePrintRun();
    // The print run's part of a close that goes ahead.
    void printRunWindowClosed();
    void runImport(bool smallTag);
    // Closing during an import ends the import first; true when it does.
    bool stopImportForClose();
    void load();
    void openDatabase();
    bool ensureDatabase(QString* error);
    void fillPhraseList(orders::db::PhraseList which);
    bool sizeMeasurements(const QString& sizeCode, orders::flags::Measurements* found);
    void growGrid(bool (*grow)(orders::grid::Extents&));

    std::unique_ptr<orders::db::OrderDatabase> m_db;
    skin::SkinnedForm* m_skin = nullptr;
    // Made in this order, which is the controls' stacking (and the tab order
    // after the order's fields and the grid).
    std::unique_ptr<QuantityGridPanel> m_grid;
    std::unique_ptr<OrderRecordPanel> m_record;
    std::unique_ptr<SaveButtons> m_save;
    std::unique_ptr<LookupLists> m_lookup;
    std::unique_ptr<MeasureFlagsPanel> m_flags;
    std::unique_ptr<PhrasePanels> m_phrases;
    std::unique_ptr<BarcodePanel> m_barcode;
    std::unique_ptr<PrintOptions> m_print;
    std::unique_ptr<LossPanel> m_loss;
    std::unique_ptr<ImportControls> m_import;
    std::unique_ptr<ModeMenu> m_menu;
    std::unique_ptr<PrintRunHost> m_runHost;
    std::unique_ptr<tagprint::run::PrintRun> m_run;
    bool m_deleteAfterRun = false;
    std::unique_ptr<ImportRun> m_importRun; // while an import runs
    WorkbookOpener m_openWorkbook;
    bool m_closeAfterImport = false;
};

} // namespace windows
