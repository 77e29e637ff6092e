// The save and the delete against a real database: the questions all come
// first, and a write the database refuses, at any point, leaves the
// database exactly as it was.
#include "support/OrderDbFixture.h"

#include "orders/OrderSave.h"

#include <QTest>

class TestOrderSave : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void refusedWriteAtEveryPointUndoesTheSave();
    void refusedDeleteAtEveryPointUndoesTheDelete();

private:
    // Every row of the three order tables, RecNo included.
    QStringList snapshot();
    // From the next write on, counting rows added, changed or removed in
    // Main, Color and StySize, the n-th is refused (0: none).
    void refuseWrite(int n);

    std::unique_ptr<OrderDbFixture> m_fixture;
    std::unique_ptr<orders::db::OrderDatabase> m_db;
};

void TestOrderSave::init()
{
    m_fixture = std::make_unique<OrderDbFixture>();
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->error()));
    m_db = m_fixture->open();
    QVERIFY(m_db);
    orders::db::OrderDatabase& db = *m_db;
    QVERIFY(db.begin(nullptr));
    QVERIFY(db.insertMain({"A1", "ST9", "衬衫", "99", "", "成人吊牌", "中国", "0000"}, nullptr,
                          nullptr));
    for (const char* color : {"Red", "Blue", "Green"}) {
        QVERIFY(db.insertColor("ST9", color, nullptr, nullptr));
        for (const char* size : {"S", "M", "L"})
            QVERIFY(db.insertSize("ST9", color, size, 1, nullptr, nullptr));
    }
    QVERIFY(db.commit(nullptr));
    QString error;
    QVERIFY2(db.execute("CREATE TABLE writes (n INTEGER, refuseAt INTEGER)", {}, &error, "test") &&
                 db.execute("INSERT INTO writes VALUES (0, 0)", {}, &error, "test"),
             qPrintable(error));
    for (const char* table : {"Main", "Color", "StySize"}) {
        for (const char* op : {"INSERT", "UPDATE", "DELETE"}) {
            const QByteArray sql =
                QByteArray("CREATE TRIGGER count_") + table + "_" + op + " BEFORE " + op + " ON " +
                table +
                " BEGIN UPDATE writes SET n = n + 1; SELECT RAISE(ABORT, 'refused here') "
                "WHERE (SELECT n = refuseAt FROM writes); END";
            QVERIFY2(db.execute(sql.constData(), {}, &error, "test"), qPrintable(error));
        }
    }
}

void TestOrderSave::cleanup()
{
    m_db.reset();
    m_fixture.reset();
}

QStringList TestOrderSave::snapshot()
{
    QStringList out;
    for (const char* sql :
         {"SELECT * FROM Main ORDER BY RecNo", "SELECT * FROM Color ORDER BY RecNo",
          "SELECT * FROM StySize ORDER BY RecNo"}) {
        orders::db::Rows rows;
        QString error;
        if (!m_db->select(sql, {}, &rows, &error, "test"))
            return {error};
        for (const orders::db::Row& row : std::as_const(rows)) {
            QStringList values;
            for (int i = 0; i < row.size(); ++i)
                values << row.text(i);
            out << values.join('|');
        }
    }
    return out;
}

void TestOrderSave::refuseWrite(int n)
{
    QVERIFY(m_db->execute("UPDATE writes SET n = 0, refuseAt = ?", {n}, nullptr, "test"));
}

// An existing order saved with changed, added and removed colours and sizes:
// updates, inserts and deletes in every table.
void TestOrderSave::refusedWriteAtEveryPointUndoesTheSave()
{
    const orders::OrderTexts order{"A1", "ST9", "衬衫", "120", "", "成人吊牌", "中国", "0000"};
    orders::GridTexts grid;
    grid.sizes = {"S", "M", "XL"};
    grid.colors = {"Red", "Navy"};
    grid.cells = {{"5", "6", "7"}, {"8", "9", "10"}};
    const QStringList before = snapshot();
    QStringList firstQuestions;

    int point = 1;
    for (;; ++point) {
        refuseWrite(point);
        QStringList questions;
        QString error;
        const bool saved = orders::saveOrderRows(
            *m_db, order, grid,
            [&questions](const QString& q) {
                questions << q;
                return true;
            },
            &error);
        if (point == 1)
            firstQuestions = questions;
        // The same questions, whatever write is refused afterwards.
        QCOMPARE(questions, firstQuestions);
        if (saved)
            break;
        QVERIFY2(error.contains(QStringLiteral("撤销")) &&
                     error.contains(QStringLiteral("refused here")),
                 qPrintable(error));
        QCOMPARE(snapshot(), before);
    }
    // Main, Red's S and M asked; every row written counted.
    QCOMPARE(firstQuestions.size(), 3);
    QCOMPARE(firstQuestions.first(), QStringLiteral("A1已经存在，是否修改"));
    QVERIFY2(point > 15, qPrintable(QString::number(point)));
    // Then stored whole: Blue and Green gone with their sizes, and L, which
    // the style then holds beyond the grid's three sizes.
    QCOMPARE(snapshot(),
             (QStringList{"1|A1|ST9|衬衫|120||成人吊牌|中国|0000", "1|ST9|Red", "4|ST9|Navy",
                          "1|ST9|Red|S|5", "2|ST9|Red|M|6", "10|ST9|Red|XL|7", "11|ST9|Navy|S|8",
                          "12|ST9|Navy|M|9", "13|ST9|Navy|XL|10"}));
}

void TestOrderSave::refusedDeleteAtEveryPointUndoesTheDelete()
{
    const QStringList before = snapshot();
    int point = 1;
    for (;; ++point) {
        refuseWrite(point);
        QString error;
        if (orders::deleteOrderRows(*m_db, "A1", "ST9", &error))
            break;
        QVERIFY2(error.contains(QStringLiteral("都没有删除")), qPrintable(error));
        QCOMPARE(snapshot(), before);
    }
    QCOMPARE(point, 1 + 3 + 9 + 1); // every row, then no refusal
    QCOMPARE(snapshot(), QStringList());
}

QTEST_GUILESS_MAIN(TestOrderSave)
#include "test_ordersave.moc"
