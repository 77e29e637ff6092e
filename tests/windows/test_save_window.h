#pragma once

// A main window on a fresh encrypted order database, for the look-up and
// save tests: its message boxes are recorded and answered as scripted (an
// answer left unused at the end fails the test), and a connection of the
// test's own reads and writes the rows directly.

#include "core/ProgramState.h"
#include "orders/QuantityGrid.h"
#include "orders/db/OrderDatabase.h"
#include "support/OrderDbFixture.h"
#include "support/ScriptedMessageBoxes.h"
#include "windows/TextBox.h"
#include "windows/frmMain.h"

#include <QApplication>
#include <QComboBox>
#include <QStringList>
#include <QTest>

#include <memory>

class OrderWindow
{
public:
    explicit OrderWindow(const QStringList& formats = defaultFormats())
    {
        core::init::resetState();
        if (!m_fixture.isValid())
            qFatal("test database: %s", qPrintable(m_fixture.error()));
        m_fixture.installState();
        m_db = m_fixture.open();
        if (!m_db)
            qFatal("test database does not open");
        core::init::ProgramState& s = core::init::state();
        s.TagFormatCount = static_cast<std::int16_t>(formats.size());
        s.TagFormats = {core::init::TagFormat{}};
        for (int i = 0; i < formats.size(); ++i)
            s.TagFormats.append(core::init::TagFormat{QString::number(i + 1), formats.at(i)});
        m_window = std::make_unique<windows::frmMain>();
        s.MainForm = m_window.get();
        m_window->show();
        QApplication::setActiveWindow(m_window.get());
        (void)QTest::qWaitForWindowActive(m_window.get());
    }

    ~OrderWindow()
    {
        m_window.reset();
        core::init::resetState();
        // A scripted answer left over is a box that was expected and never came.
        if (!QTest::currentTestFailed())
            QCOMPARE(m_boxes.pending(), 0);
    }

    static QStringList defaultFormats()
    {
        return {QStringLiteral("成人吊牌"), QStringLiteral("UPC吊牌"), QStringLiteral("童装吊牌"),
                QStringLiteral("小吊"), QStringLiteral("小吊牌")};
    }

    windows::frmMain& w() { return *m_window; }
    orders::db::OrderDatabase& db() { return *m_db; }
    ScriptedMessageBoxes& boxes() { return m_boxes; }

    QStringList takeMessages()
    {
        const QStringList texts = m_boxes.texts();
        m_boxes.clear();
        return texts;
    }

    // The record boxes; the format by its name.
    void setRecord(const QString& sample, const QString& style, const QString& format,
                   const QString& price = QStringLiteral("99"),
                   const QString& origin = QStringLiteral("中国"))
    {
        windows::frmMain& f = w();
        f.selectFormat(f.Combo1->findText(format));
        f.Text1->setText(sample);
        f.Text2->setText(style);
        f.Text4->setText(QStringLiteral("衬衫"));
        f.Text3->setText(price);
        f.Text16->setText(origin);
    }

    // Lays the grid out with these sizes and colours and fills the cells
    // (cells[row] lists the row's texts).
    void setGrid(const QStringList& sizes, const QStringList& colors,
                 const QList<QStringList>& cells)
    {
        windows::frmMain& f = w();
        orders::grid::storeExtents({int(sizes.size()) - 1, int(colors.size()) - 1, -1, -1});
        f.resizeGrid();
        for (int c = 0; c < sizes.size(); ++c)
            f.Text5[c]->setText(sizes.at(c));
        for (int r = 0; r < colors.size(); ++r) {
            f.Text6[r]->setText(colors.at(r));
            for (int c = 0; c < cells.value(r).size(); ++c)
                f.quantityCell(r, c)->setText(cells.at(r).at(c));
        }
    }

    // The grid as shown: headers, then one line per colour row
    // "colour: q0 q1 ...".
    QStringList shownGrid()
    {
        windows::frmMain& f = w();
        const orders::grid::Extents e = orders::grid::currentExtents();
        QStringList headers;
        for (int c = 0; c <= e.sizeMax && c < orders::grid::SizeColumns; ++c)
            headers << f.Text5[c]->text();
        QStringList out{headers.join(QLatin1Char(' '))};
        for (int r = 0; r <= e.colorMax && r < orders::grid::ColorRows; ++r) {
            QStringList cells;
            for (int c = 0; c <= e.sizeMax && c < orders::grid::SizeColumns; ++c)
                cells << f.quantityCell(r, c)->text();
            out << f.Text6[r]->text() + QStringLiteral(": ") + cells.join(QLatin1Char(' '));
        }
        return out;
    }

    // Rows of a table as "col1|col2|..." (RecNo left out), in RecNo order.
    QStringList rows(const char* table)
    {
        orders::db::Rows found;
        QString error;
        const QByteArray sql = QByteArray("SELECT * FROM ") + table + " ORDER BY RecNo";
        if (!m_db->select(sql.constData(), {}, &found, &error, "test"))
            qWarning("%s", qPrintable(error));
        QStringList out;
        for (const orders::db::Row& row : std::as_const(found)) {
            QStringList cols;
            for (int i = 1; i < row.size(); ++i)
                cols << row.text(i);
            out << cols.join(QLatin1Char('|'));
        }
        return out;
    }

    void addMain(const QString& sample, const QString& style, const QString& format,
                 const QString& flags = QStringLiteral("0000"))
    {
        QString error;
        if (!m_db->insertMain({sample, style, QStringLiteral("衬衫"), QStringLiteral("99"),
                               QStringLiteral("棉100%"), format, QStringLiteral("中国"), flags},
                              nullptr, &error))
            qWarning("%s", qPrintable(error));
    }

    // A colour with its sizes and quantities, in the given order.
    void addColor(const QString& style, const QString& color, const QStringList& sizes,
                  double firstQuantity = 1)
    {
        QString error;
        m_db->insertColor(style, color, nullptr, &error);
        double q = firstQuantity;
        for (const QString& size : sizes)
            m_db->insertSize(style, color, size, q++, nullptr, &error);
    }

private:
    ScriptedMessageBoxes m_boxes;
    OrderDbFixture m_fixture;
    std::unique_ptr<orders::db::OrderDatabase> m_db;
    std::unique_ptr<windows::frmMain> m_window;
};
