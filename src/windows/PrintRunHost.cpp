/*
 * Answers the print run from the main window's panels and the shared program state, and passes the
 * run's requests back to them. Nothing is cached here, so each call sees the ticks and texts of
 * that moment. The window is held by reference and must outlive this object.
 */
#include "windows/PrintRunHost.h"

#include "core/ProgramState.h"
#include "orders/OrderLookupText.h"
#include "orders/db/OrderDatabase.h"
#include "windows/BarcodePanel.h"
#include "windows/OrderRecordPanel.h"
#include "windows/PrintOptions.h"
#include "windows/frmMain.h"

#include <QGuiApplication>

namespace windows {

bool PrintRunHost::sampleTicked() const
{
    return m_window.printOptions().sample();
}

bool PrintRunHost::allTicked() const
{
    return m_window.printOptions().all();
}

bool PrintRunHost::editTicked() const
{
    return m_window.printOptions().edit();
}

bool PrintRunHost::paperCheckTicked() const
{
    return m_window.printOptions().paperCheck();
}

QString PrintRunHost::printQuantity() const
{
    return m_window.barcode().printQuantity();
}

bool PrintRunHost::selectCell(int col, int row)
{
    return m_window.selectCell(col, row);
}

void PrintRunHost::setPrintEnabled(bool enabled)
{
    m_window.printOptions().setConfirmEnabled(enabled);
}

tagprint::run::RecordInputs PrintRunHost::recordInputs() const
{
    // The order's texts are read once, so these fields come from a single reading; size, colour
    // and quantity come from the program state instead of the boxes.
    const orders::OrderTexts order = m_window.record().texts();
    const core::init::ProgramState& s = core::init::state();
    tagprint::run::RecordInputs in;
    in.styleNo = order.StyleNo;
    in.styleName = order.StyleName;
    in.price = order.Price;
    // The quality text alone is converted, because texts() gives it with the line ends of its box.
    in.quality = orders::quaForStore(order.Qua);
    in.origin = order.chandi;
    in.barcode = m_window.barcode().code();
    in.flags = m_window.record().flags();
    in.size = s.CurSize;
    in.color = s.CurColor;
    in.quantity = s.CurQty;
    return in;
}

QString PrintRunHost::formatNumber() const
{
    // List position p is row p + 1 of the format table.
    const int row = m_window.record().formatIndex() + 1;
    const QList<core::init::TagFormat>& formats = core::init::state().TagFormats;
    // Row 0 is never read. With three rows in the table, position 1 gives row 2, while position 2
    // gives row 3 and so an empty string, as does an index of -1.
    return row >= 1 && row < formats.size() ? formats.at(row).number : QString();
}

orders::db::OrderDatabase* PrintRunHost::database(QString* error)
{
    return m_window.printDatabase(error);
}

bool PrintRunHost::onX11() const
{
    const QString platform = QGuiApplication::platformName();
    // A Wayland session counts when DISPLAY is set, since an X server such as XWayland can then be
    // reached; the prefix test also takes names like "wayland-egl".
    return platform == QLatin1String("xcb") || (platform.startsWith(QLatin1String("wayland")) &&
                                                !qEnvironmentVariableIsEmpty("DISPLAY"));
}

// A window the operator closed during the run is not brought back.
void PrintRunHost::minimise()
{
    if (m_window.isVisible()) {
        m_window.showMinimized();
    }
}

void PrintRunHost::restore()
{
    // Qt still counts a minimised window as visible, so this holds after minimise() and fails only
    // for a hidden or closed one.
    if (m_window.isVisible()) {
        m_window.showNormal();
    }
}

QWidget* PrintRunHost::window()
{
    return &m_window;
}

} // namespace windows
