#pragma once

#include "tagprint/run/RunPorts.h"

namespace windows {

class frmMain;

// The main window as the print run sees it: its print options, the print
// quantity, the cell selection, the order's boxes and its data cursors.
class PrintRunHost : public tagprint::run::RunHost
{
public:
    explicit PrintRunHost(frmMain& window) : m_window(window) {}

    bool sampleTicked() const override;
    bool allTicked() const override;
    bool editTicked() const override;
    bool paperCheckTicked() const override;
    QString printQuantity() const override;
    bool selectCell(int col, int row) override;
    void setPrintEnabled(bool enabled) override;
    tagprint::run::RecordInputs recordInputs() const override;
    QString formatNumber() const override;
    orders::db::OrderDatabase* database(QString* error) override;
    bool onX11() const override;
    void minimise() override;
    void restore() override;
    QWidget* window() override;

private:
    frmMain& m_window;
};

} // namespace windows
