#pragma once

#include "windows/CommandButton.h"
#include "windows/LookupLists.h"

#include <QWidget>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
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

namespace windows {

class BarcodePanel;
class ClickLabel;
class ImportControls;
class LossPanel;
class MeasureFlagsPanel;
class ModeMenu;
class PhrasePanels;
class PrintOptions;
class QuantityGridPanel;
class SaveButtons;
class TextBox;

// The one main window: the order record, the mode label and its menu, the
// quantity grid, the measurement flags, the phrase panels, the barcode and
// print panel, the import button and the loss panel. The definitions are
// split by control group over the frmMain_*.cpp files; the controls are
// public so the look-up, save, print and import code can reach them.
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

    // --- cell selection and barcode (tagprint/frmMain_select.cpp) ---
    QString changebarcode();
    bool selectCell(int col, int row);
    void quantityCellClicked(int row, int column);
    void showBarcodeOption(bool ean13);
    // Moves the focus unless the widget cannot take it (hidden).
    void moveFocus(QWidget* widget);
    // The "错误提示" box, after the focus has moved to `focus` (may be null).
    void errorTip(const QString& text, QWidget* focus);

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

    // --- save, save-as and delete (frmMain_save.cpp) ---
    QString checkPrice(const QString& checkstr);
    bool checkvalue();
    void saveOrder();
    void XPButton15_Click(); // save-as
    void XPButton19_Click(); // delete

    // --- order record (Main's columns) ---
    QComboBox* Combo1 = nullptr; // tag format
    QLabel* Label9 = nullptr;
    TextBox* Text1 = nullptr; // SampleNo
    QLabel* Label1 = nullptr;
    QLabel* ID = nullptr;     // RecNo
    TextBox* Text2 = nullptr; // StyleNo
    QLabel* Label2 = nullptr;
    TextBox* Text4 = nullptr; // StyleName
    QLabel* Label5 = nullptr;
    TextBox* Text3 = nullptr; // Price
    QLabel* Label3 = nullptr;
    QPlainTextEdit* Text14 = nullptr; // Qua
    QLabel* Label4 = nullptr;
    CommandButton* XPButton8 = nullptr; // "..." quality phrases
    TextBox* Text16 = nullptr;          // chandi
    QLabel* Label10 = nullptr;
    CommandButton* XPButton9 = nullptr; // "..." origin phrases
    TextBox* showsize = nullptr;        // SXT, the measurement flags (hidden)
    QLabel* Label16 = nullptr;          // version

    // The control groups.
    QuantityGridPanel& grid() const { return *m_grid; }
    LookupLists& lookupLists() const { return *m_lookup; }
    MeasureFlagsPanel& flags() const { return *m_flags; }
    BarcodePanel& barcode() const { return *m_barcode; }
    ModeMenu& modeMenu() const { return *m_menu; }
    PhrasePanels& phrases() const { return *m_phrases; }
    PrintOptions& printOptions() const { return *m_print; }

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

private:
    void openDatabase();
    bool ensureDatabase(QString* error);
    void fillPhraseList(orders::db::PhraseList which);
    bool fillQueryList(LookupLists::List which, QString* error);
    bool sizeMeasurements(const QString& sizeCode, orders::flags::Measurements* found);
    void growGrid(bool (*grow)(orders::grid::Extents&));
    void createRecord();
    void connectLookup();
    void load();

    std::unique_ptr<orders::db::OrderDatabase> m_db;
    skin::SkinnedForm* m_skin = nullptr;
    std::unique_ptr<QuantityGridPanel> m_grid;
    std::unique_ptr<SaveButtons> m_save;
    std::unique_ptr<LookupLists> m_lookup;
    std::unique_ptr<MeasureFlagsPanel> m_flags;
    std::unique_ptr<PhrasePanels> m_phrases;
    std::unique_ptr<BarcodePanel> m_barcode;
    std::unique_ptr<PrintOptions> m_print;
    std::unique_ptr<LossPanel> m_loss;
    std::unique_ptr<ImportControls> m_import;
    std::unique_ptr<ModeMenu> m_menu;
};

} // namespace windows
