/*
 * Runs a main window for a test and gives the test ways to fill and read it. Construction resets
 * the global program state, lets the database fixture install its own and opens a connection for
 * the test's rows. The window is made later, by open() or by the first call that needs it, so rows
 * its load should see must go in before that. The helpers find controls by object name, fill or
 * read the record and the grid, and return tables as text. Destruction drops the window before the
 * state is reset.
 */
#include "MainWindowHarness.h"

#include "core/ProgramState.h"
#include "orders/QuantityGrid.h"
#include "skin/XPButtonFace.h"
#include "windows/OrderRecordPanel.h"
#include "windows/QuantityGridPanel.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>

MainWindowHarness::MainWindowHarness(const QStringList& formats, OrderDbFixture::Content content)
    : m_formats(formats), m_fixture(content)
{
    // The reset comes before installState(), or it would wipe out what the fixture puts into the
    // state.
    core::init::resetState();
    if (!m_fixture.isValid()) {
        qFatal("test database: %s", qPrintable(m_fixture.error()));
    }
    m_fixture.installState();
    m_connection = m_fixture.open();
    if (!m_connection) {
        qFatal("test database does not open");
    }
}

MainWindowHarness::~MainWindowHarness()
{
    // The window goes first, while the state, the connection and the fixture still exist; member
    // order alone would destroy it only after the reset below.
    m_window.reset();
    core::init::resetState();
    // A scripted answer left over is a box that was expected and never came.
    if (!QTest::currentTestFailed()) {
        // Skipped after a failure, since a test that stopped early may not have reached its last
        // boxes.
        QCOMPARE(m_boxes.pending(), 0);
    }
}

windows::frmMain& MainWindowHarness::open(const QString& connStr)
{
    core::init::ProgramState& s = core::init::state();
    // Null means "keep the fixture's string"; an empty but non-null string does replace it, so a
    // test can pass one.
    if (!connStr.isNull()) {
        s.ConnStr = connStr;
    }
    s.TagFormatCount = static_cast<std::int16_t>(m_formats.size());
    // Entry 0 is a blank filler, so format n stands at index n while the count leaves the filler
    // out: five formats give a count of 5 and a list of 6.
    s.TagFormats = {core::init::TagFormat{}};
    for (int i = 0; i < m_formats.size(); ++i) {
        s.TagFormats.append(core::init::TagFormat{QString::number(i + 1), m_formats.at(i)});
    }
    // The load runs inside this step, so the state it reads must be complete by here. MainForm can
    // only be set afterwards.
    m_window = std::make_unique<windows::frmMain>();
    s.MainForm = m_window.get();
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    if (!QTest::qWaitForWindowActive(m_window.get())) {
        qWarning("main window did not become active");
    }
    return *m_window;
}

QStringList MainWindowHarness::takeMessages()
{
    // Copied out before the clear, which would otherwise empty the list to be returned.
    const QStringList texts = m_boxes.texts();
    m_boxes.clear();
    return texts;
}

void MainWindowHarness::missingControl(const QString& name, const char* type, int found)
{
    // qFatal ends the process, which is why control() can take first() afterwards without another
    // check.
    qFatal("the main window has %d controls of type %s named \"%s\", not one", found, type,
           qPrintable(name));
}

void MainWindowHarness::click(const QString& name)
{
    clickButton(control<windows::CommandButton>(name));
}

windows::TextBox* MainWindowHarness::sizeBox(int column)
{
    return control<windows::TextBox>(QStringLiteral("Text5(%1)").arg(column));
}

windows::TextBox* MainWindowHarness::colorBox(int row)
{
    return control<windows::TextBox>(QStringLiteral("Text6(%1)").arg(row));
}

windows::TextBox* MainWindowHarness::quantityBox(int row, int column)
{
    // Each grid row is a control array of its own: row 1, column 0 is "Text8(0)".
    return control<windows::TextBox>(QStringLiteral("Text%1(%2)").arg(7 + row).arg(column));
}

void MainWindowHarness::setRecord(const QString& sample, const QString& style,
                                  const QString& format, const QString& price,
                                  const QString& origin)
{
    windows::frmMain& f = window();
    // selectFormat gets the zero-based position in the combo box, -1 when the name isn't in the
    // list. findText matches the whole text, so 小吊 does not pick 小吊牌.
    f.selectFormat(control<QComboBox>(QStringLiteral("Combo1"))->findText(format));
    windows::OrderRecordPanel& record = f.record();
    record.setSampleNo(sample);
    record.setStyleNo(style);
    record.setStyleName(QStringLiteral("衬衫"));
    record.setPrice(price);
    record.setOrigin(origin);
}

void MainWindowHarness::setGrid(const QStringList& sizes, const QStringList& colors,
                                const QList<QStringList>& cells)
{
    windows::frmMain& f = window();
    // Extents hold the highest index, not the count: two sizes and one colour are stored as 1 and
    // 0. They are stored before resizeGrid() so that the boxes exist when the texts are set.
    orders::grid::storeExtents({int(sizes.size()) - 1, int(colors.size()) - 1, -1, -1});
    f.resizeGrid();
    windows::QuantityGridPanel& grid = f.grid();
    for (int c = 0; c < sizes.size(); ++c) {
        grid.setSize(c, sizes.at(c));
    }
    for (int r = 0; r < colors.size(); ++r) {
        grid.setColor(r, colors.at(r));
        // value(r) gives an empty list for a row that isn't there, so `cells` may be shorter than
        // `colors`, or empty to leave the quantities alone.
        for (int c = 0; c < cells.value(r).size(); ++c) {
            grid.setCell(r, c, cells.at(r).at(c));
        }
    }
}

QStringList MainWindowHarness::shownGrid()
{
    const windows::QuantityGridPanel& grid = window().grid();
    const orders::grid::Extents e = orders::grid::currentExtents();
    QStringList headers;
    // The extents are inclusive, hence <=; the second bound keeps the index inside the grid's
    // fixed number of columns.
    for (int c = 0; c <= e.sizeMax && c < orders::grid::SizeColumns; ++c) {
        headers << grid.size(c);
    }
    QStringList out{headers.join(QLatin1Char(' '))};
    for (int r = 0; r <= e.colorMax && r < orders::grid::ColorRows; ++r) {
        QStringList cells;
        for (int c = 0; c <= e.sizeMax && c < orders::grid::SizeColumns; ++c) {
            cells << grid.cell(r, c);
        }
        // Sizes S and M with one colour "red" and quantities 1 and 2 come out as "S M" and "red: 1
        // 2".
        out << grid.color(r) + QStringLiteral(": ") + cells.join(QLatin1Char(' '));
    }
    return out;
}

QStringList MainWindowHarness::rows(const char* table)
{
    orders::db::Rows found;
    QString error;
    // The table name goes into the SQL as it stands, so it has to be a plain name written in the
    // test.
    const QByteArray sql = QByteArray("SELECT * FROM ") + table + " ORDER BY RecNo";
    if (!m_connection->select(sql.constData(), {}, &found, &error, "test")) {
        qWarning("%s", qPrintable(error));
    }
    QStringList out;
    for (const orders::db::Row& row : std::as_const(found)) {
        QStringList cols;
        // Starts at 1 to leave out RecNo, which therefore has to be the table's first column.
        for (int i = 1; i < row.size(); ++i) {
            cols << row.text(i);
        }
        out << cols.join(QLatin1Char('|'));
    }
    return out;
}

void MainWindowHarness::addMain(const QString& sample, const QString& style, const QString& format,
                                const QString& flags)
{
    QString error;
    // Name, price, composition and origin are fixed; a test varies the other four. A failed insert
    // only warns, and shows up later as a missing row.
    if (!m_connection->insertMain({sample, style, QStringLiteral("衬衫"), QStringLiteral("99"),
                                   QStringLiteral("棉100%"), format, QStringLiteral("中国"), flags},
                                  nullptr, &error)) {
        qWarning("%s", qPrintable(error));
    }
}

void MainWindowHarness::addColor(const QString& style, const QString& color,
                                 const QStringList& sizes, double firstQuantity)
{
    QString error;
    if (!m_connection->insertColor(style, color, nullptr, &error)) {
        qWarning("%s", qPrintable(error));
    }
    double q = firstQuantity;
    for (const QString& size : sizes) {
        // The quantity goes up by one per size, so each cell can be told apart: sizes S, M, L from
        // 1 get 1, 2, 3. It also goes up when an insert fails.
        if (!m_connection->insertSize(style, color, size, q++, nullptr, &error)) {
            qWarning("%s", qPrintable(error));
        }
    }
}

void clickButton(windows::CommandButton* button)
{
    // The events go to the face, the child that is drawn and clicked, not to the button around it.
    // The pointer is moved onto it first, as a real one would be.
    QTest::mouseMove(button->face(), QPoint(3, 3));
    QTest::mouseClick(button->face(), Qt::LeftButton, {}, QPoint(3, 3));
}

QStringList standardFormats()
{
    return {QStringLiteral("成人吊牌"), QStringLiteral("UPC吊牌"), QStringLiteral("童装吊牌"),
            QStringLiteral("   "), QStringLiteral("小吊")};
}

QStringList orderFormats()
{
    return {QStringLiteral("成人吊牌"), QStringLiteral("UPC吊牌"), QStringLiteral("童装吊牌"),
            QStringLiteral("小吊"), QStringLiteral("小吊牌")};
}
