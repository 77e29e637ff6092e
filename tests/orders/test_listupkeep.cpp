// The upkeep of the phrase lists and of the size measurements, on a real
// encrypted database.
#include "support/OrderDbFixture.h"

#include "core/Blanks.h"
#include "orders/PhraseUpkeep.h"
#include "orders/SizeInfo.h"
#include "orders/db/OrderDatabase.h"

#include <QTest>

using orders::db::PhraseList;
using PhraseKind = orders::phrases::Outcome::Kind;
using SizeKind = orders::sizeinfo::Write::Kind;
using LookupKind = orders::sizeinfo::Lookup::Kind;

// QTest::addColumn and QFETCH carry their values through Qt's meta-type system, so the types used
// as test columns are declared to it.
Q_DECLARE_METATYPE(PhraseList)
Q_DECLARE_METATYPE(PhraseKind)
Q_DECLARE_METATYPE(SizeKind)
Q_DECLARE_METATYPE(LookupKind)

class TestListUpkeep : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs init and cleanup around each data row as well as each plain test, so every row
    // starts on its own database and no row sees another's writes.
    void init();
    void cleanup();

    void phraseUpkeep_data();
    void phraseUpkeep();
    void refusedPhraseWrite_data();
    void refusedPhraseWrite();
    void sizeWrites_data();
    void sizeWrites();
    void sizeLookup_data();
    void sizeLookup();
    void refusedSizeWrite();
    void failedSizeLookup();

private:
    // Reads a list back through orders::phrases::readList, in the order it returns.
    QStringList phraseRows(PhraseList which);
    // "code|身长|胸围|体重|臀围", a NULL as "~".
    QStringList sizeRows();
    // Takes rows in the form sizeRows gives, except that a NULL is not written as "~": a code
    // without any "|" stores a row with NULL measurements. Otherwise all five cells must be there,
    // since they are read by index.
    void storeSizes(const QStringList& rows);
    // Makes later writes on this connection fail while reads go on working, so a test can provoke
    // a refusal and still read the rows back.
    void readOnly();

    // Declared before m_db so that the database, opened from the fixture, is also destroyed before
    // it.
    std::unique_ptr<OrderDbFixture> m_fixture;
    std::unique_ptr<orders::db::OrderDatabase> m_db;
    QString m_error;
};

void TestListUpkeep::init()
{
    m_fixture = std::make_unique<OrderDbFixture>();
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->error()));
    m_db = m_fixture->open();
    QVERIFY(m_db);
}

void TestListUpkeep::cleanup()
{
    // The open database goes first, then the fixture it came from.
    m_db.reset();
    m_fixture.reset();
}

QStringList TestListUpkeep::phraseRows(PhraseList which)
{
    QStringList texts;
    // QVERIFY returns without a value and so cannot be used in a function that returns a list. The
    // error is printed instead, and the caller's comparison shows the mismatch.
    if (!orders::phrases::readList(*m_db, which, &texts, &m_error)) {
        qWarning("%s", qPrintable(m_error));
    }
    return texts;
}

QStringList TestListUpkeep::sizeRows()
{
    orders::db::Rows rows;
    if (!m_db->measurementRows(&rows, &m_error)) {
        qWarning("%s", qPrintable(m_error));
    }
    QStringList out;
    for (const orders::db::Row& row : rows) {
        QStringList cells;
        // Column 2 is the code and 3 to 6 the four measurements. NULL and empty text are kept
        // apart, so a test can tell a row never filled from one saved with empty texts.
        for (int c = 2; c <= 6; ++c) {
            cells.append(row.isNull(c) ? QStringLiteral("~") : row.text(c));
        }
        out.append(cells.join(QLatin1Char('|')));
    }
    return out;
}

void TestListUpkeep::storeSizes(const QStringList& rows)
{
    for (const QString& row : rows) {
        const QStringList cells = row.split(QLatin1Char('|'));
        if (cells.size() == 1) { // the code alone: NULL measurements
            QVERIFY(m_db->insertMeasurementRow(cells.first(), nullptr, &m_error));
        } else {
            QVERIFY(m_db->insertMeasurements(cells[0], {cells[1], cells[2], cells[3], cells[4]},
                                             nullptr, &m_error));
        }
    }
}

void TestListUpkeep::readOnly()
{
    // SQLite's query_only refuses changes to the database on this connection. Test data therefore
    // has to be stored before this call.
    QVERIFY(m_db->execute("PRAGMA query_only = 1", {}, &m_error, "test"));
}

void TestListUpkeep::phraseUpkeep_data()
{
    // "adding" picks add or remove, and "after" is the whole list expected in stored order, so a
    // stray or moved phrase fails the row too.
    QTest::addColumn<PhraseList>("which");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<bool>("adding");
    QTest::addColumn<QString>("text");
    QTest::addColumn<PhraseKind>("kind");
    QTest::addColumn<QStringList>("after");

    const auto Q = PhraseList::Quality;
    const auto O = PhraseList::Origin;
    const QStringList cotton{"cotton"};
    QTest::newRow("already stored adds nothing")
        << Q << cotton << true << "cotton" << PhraseKind::AlreadyStored << cotton;
    QTest::newRow("stored trimmed")
        << Q << QStringList() << true << "  cotton  " << PhraseKind::Added << cotton;
    // The spelling stored first wins: adding "Cotton" leaves "cotton" as it was.
    QTest::newRow("letter case is no difference")
        << Q << cotton << true << "Cotton" << PhraseKind::AlreadyStored << cotton;
    // SQLite's own NOCASE folds only ASCII letters, so this row fails if the comparison is left to
    // it.
    QTest::newRow("full-width letters fold too")
        << O << QStringList{QStringLiteral("Ａ区")} << true << QStringLiteral("ａ区")
        << PhraseKind::AlreadyStored << QStringList{QStringLiteral("Ａ区")};
    // The stored phrase is the beginning of the new one; only whole phrases count as equal.
    QTest::newRow("added at the end")
        << O << QStringList{QStringLiteral("中国")} << true << QStringLiteral("中国浙江")
        << PhraseKind::Added << QStringList{QStringLiteral("中国"), QStringLiteral("中国浙江")};
    // An apostrophe would end a quoted SQL literal, so this row and the removal below hold only if
    // the text reaches the database as a value.
    QTest::newRow("apostrophe and quote") << Q << QStringList() << true << "it's \"A\""
                                          << PhraseKind::Added << QStringList{"it's \"A\""};
    QTest::newRow("blank adds nothing")
        << Q << cotton << true << "   " << PhraseKind::Blank << cotton;
    // Remove acts only on a single match. With two equal phrases it reports NotRemoved, the same
    // kind as for an unknown one.
    QTest::newRow("stored twice removes neither")
        << Q << QStringList{"silk", "silk"} << false << "silk" << PhraseKind::NotRemoved
        << QStringList{"silk", "silk"};
    QTest::newRow("last removed, trimmed and case free")
        << Q << QStringList{"silk"} << false << " SILK " << PhraseKind::Removed << QStringList();
    QTest::newRow("unknown removes nothing") << O << QStringList{"silk"} << false << "wool"
                                             << PhraseKind::NotRemoved << QStringList{"silk"};
    QTest::newRow("apostrophe removed") << Q << QStringList{"it's", "wool"} << false << "it's"
                                        << PhraseKind::Removed << QStringList{"wool"};
    QTest::newRow("blank removes nothing")
        << Q << cotton << false << "  " << PhraseKind::Blank << cotton;
}

void TestListUpkeep::phraseUpkeep()
{
    QFETCH(PhraseList, which);
    QFETCH(QStringList, stored);
    QFETCH(bool, adding);
    QFETCH(QString, text);
    QFETCH(PhraseKind, kind);
    QFETCH(QStringList, after);
    for (const QString& phrase : stored) {
        QVERIFY(m_db->insertPhrase(which, phrase, nullptr, &m_error));
    }
    // The other list is never touched.
    const PhraseList other =
        which == PhraseList::Quality ? PhraseList::Origin : PhraseList::Quality;
    // The same text goes into the other list, so an operation that looked at or changed both would
    // show. Adding "  cotton  " must still give Added, and removing " SILK " must leave "SILK"
    // here.
    QVERIFY(m_db->insertPhrase(other, text, nullptr, &m_error));

    const orders::phrases::Outcome out = adding ? orders::phrases::add(*m_db, which, text)
                                                : orders::phrases::remove(*m_db, which, text);
    QCOMPARE(out.kind, kind);
    // Finding nothing to do is no error: AlreadyStored, NotRemoved and Blank come without a
    // message too.
    QVERIFY2(out.message.isEmpty(), qPrintable(out.message));
    QCOMPARE(phraseRows(which), after);
    // The text went in untrimmed but reads back trimmed; for a blank text the list holds one empty
    // phrase.
    QCOMPARE(phraseRows(other), QStringList{core::trimBlanks(text)});
    // A blank text ends the call without a list, so out.list counts only when listRead is set.
    QCOMPARE(out.listRead, kind != PhraseKind::Blank);
    if (out.listRead) {
        QCOMPARE(out.list, after);
    }
}

void TestListUpkeep::refusedPhraseWrite_data()
{
    QTest::addColumn<bool>("adding");
    QTest::addColumn<QString>("text");
    // Each text has to lead to a real write: "wool" is not stored yet, and "silk" is stored
    // exactly once. Adding "silk" would end as AlreadyStored with nothing to refuse.
    QTest::newRow("add") << true << "wool";
    QTest::newRow("remove") << false << "silk";
}

void TestListUpkeep::refusedPhraseWrite()
{
    QFETCH(bool, adding);
    QFETCH(QString, text);
    QVERIFY(m_db->insertPhrase(PhraseList::Quality, "silk", nullptr, &m_error));
    readOnly();
    const orders::phrases::Outcome out =
        adding ? orders::phrases::add(*m_db, PhraseList::Quality, text)
               : orders::phrases::remove(*m_db, PhraseList::Quality, text);
    QCOMPARE(out.kind, PhraseKind::Failed);
    QVERIFY(!out.listRead);
    // What was not stored, and why.
    QVERIFY2(out.message.contains(QStringLiteral("“%1”没有").arg(text)), qPrintable(out.message));
    // The reason must name the read-only state, while the database password must not appear in the
    // message.
    QVERIFY2(out.message.contains(QStringLiteral("只读")), qPrintable(out.message));
    QVERIFY(!out.message.contains(m_fixture->password()));
    QCOMPARE(phraseRows(PhraseList::Quality), QStringList{"silk"});
}

void TestListUpkeep::sizeWrites_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<bool>("saving");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<SizeKind>("kind");
    QTest::addColumn<QStringList>("after");

    const QStringList m110{QStringLiteral("110|身长:110cm|胸围:56cm|体重:19kg|臀围:60cm")};
    // The empty third text must replace the stored weight: 体重:19kg becomes an empty cell in
    // saved110 instead of being kept.
    const QStringList typed{" 身长:112cm ", "胸围:57cm", "", "臀围:61cm"};
    const QString saved110 = QStringLiteral("110|身长:112cm|胸围:57cm||臀围:61cm");
    QTest::newRow("new code stored trimmed")
        << QStringList() << true << " 110 " << typed << SizeKind::Added << QStringList{saved110};
    QTest::newRow("stored code changes its texts, adds no row")
        << m110 << true << "110" << typed << SizeKind::Changed << QStringList{saved110};
    // Only the four texts change; the code keeps its stored spelling, XL.
    QTest::newRow("letter case is no difference")
        << QStringList{"XL|a|b|c|d"} << true << "xl" << QStringList{"1", "2", "3", "4"}
        << SizeKind::Changed << QStringList{"XL|1|2|3|4"};
    // Emptying all four texts is a change and not a deletion, and the single blank is trimmed to
    // empty.
    QTest::newRow("four empty texts keep the row")
        << m110 << true << "110" << QStringList{"", " ", "", ""} << SizeKind::Changed
        << QStringList{"110||||"};
    // After a save the untouched measurements are empty texts and no longer NULL, or they would
    // read back as "~".
    QTest::newRow("NULL measurements filled")
        << QStringList{"90"} << true << "90" << QStringList{"a", "", "", ""} << SizeKind::Changed
        << QStringList{"90|a|||"};
    // M and m are the same code here, and the row stored first is the one used.
    QTest::newRow("first of two rows changed")
        << QStringList{"M|1|1|1|1", "m|2|2|2|2"} << true << "M" << QStringList{"3", "3", "3", "3"}
        << SizeKind::Changed << QStringList{"M|3|3|3|3", "m|2|2|2|2"};
    QTest::newRow("blank code refused")
        << m110 << true << "   " << typed << SizeKind::BlankCode << m110;
    QTest::newRow("delete trimmed")
        << m110 << false << " 110 " << QStringList() << SizeKind::Deleted << QStringList();
    QTest::newRow("delete unknown deletes nothing")
        << m110 << false << "120" << QStringList() << SizeKind::NotStored << m110;
    // Being first counts for more than exact spelling: deleting "m" takes the M row and leaves m.
    QTest::newRow("delete the first of two rows")
        << QStringList{"M|1|1|1|1", "m|2|2|2|2"} << false << "m" << QStringList()
        << SizeKind::Deleted << QStringList{"m|2|2|2|2"};
}

void TestListUpkeep::sizeWrites()
{
    QFETCH(QStringList, stored);
    QFETCH(bool, saving);
    QFETCH(QString, code);
    QFETCH(QStringList, texts);
    QFETCH(SizeKind, kind);
    QFETCH(QStringList, after);
    storeSizes(stored);
    // Only the chosen branch is evaluated, so delete rows may leave texts empty, while save rows
    // need four entries.
    const orders::sizeinfo::Write done =
        saving ? orders::sizeinfo::save(*m_db, code, {texts[0], texts[1], texts[2], texts[3]})
               : orders::sizeinfo::remove(*m_db, code);
    QCOMPARE(done.kind, kind);
    // A blank code is the one outcome here that carries a message; NotStored stays silent.
    QCOMPARE(done.message.isEmpty(), kind != SizeKind::BlankCode);
    QCOMPARE(sizeRows(), after);
}

void TestListUpkeep::sizeLookup_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<LookupKind>("kind");
    QTest::addColumn<QStringList>("values");
    // Shared by the row with NULL measurements and the unknown code, so only the kind tells Found
    // from NotFound.
    const QStringList none{"", "", "", ""};
    QTest::newRow("trimmed") << " 110 " << LookupKind::Found
                             << QStringList{"身长:110cm", "胸围:56cm", "体重:19kg", "臀围:60cm"};
    QTest::newRow("letter case free")
        << "xl" << LookupKind::Found << QStringList{"1", "2", "3", "4"};
    QTest::newRow("NULL measurements read empty") << "90" << LookupKind::Found << none;
    // "m" matches both M and m, and the values must come from M, which is stored first.
    QTest::newRow("first of two rows")
        << "m" << LookupKind::Found << QStringList{"M1", "M2", "M3", "M4"};
    QTest::newRow("unknown") << "130" << LookupKind::NotFound << none;
}

void TestListUpkeep::sizeLookup()
{
    QFETCH(QString, code);
    QFETCH(LookupKind, kind);
    QFETCH(QStringList, values);
    // One set of rows serves every lookup. The order matters: M stands before m for the lookup,
    // and the code list below expects this same sequence.
    storeSizes({QStringLiteral("110|身长:110cm|胸围:56cm|体重:19kg|臀围:60cm"), "XL|1|2|3|4", "90",
                "M|M1|M2|M3|M4", "m|m1|m2|m3|m4"});
    const orders::sizeinfo::Lookup found = orders::sizeinfo::lookUp(*m_db, code);
    QCOMPARE(found.kind, kind);
    const orders::db::Measurements& v = found.values;
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    QCOMPARE((QStringList{v.BodyLength, v.Chest, v.Weight, v.Hip}), values);

    QStringList codes;
    QVERIFY(orders::sizeinfo::sizeCodes(*m_db, &codes, &m_error));
    // Codes come back in stored order, unsorted, with M and m both listed although a lookup treats
    // them as equal.
    QCOMPARE(codes, (QStringList{"110", "XL", "90", "M", "m"}));
}

void TestListUpkeep::refusedSizeWrite()
{
    const QStringList m110{"110|a|b|c|d"};
    storeSizes(m110);
    readOnly();
    // 110 is stored and 120 is not, so both ways of saving are refused, the change of a row and
    // the adding of one.
    for (const QString& code : {QStringLiteral("110"), QStringLiteral("120")}) {
        const orders::sizeinfo::Write done =
            orders::sizeinfo::save(*m_db, code, {"1", "2", "3", "4"});
        QCOMPARE(done.kind, SizeKind::Failed);
        QVERIFY2(done.message.contains(QStringLiteral("Size:%1 的尺寸信息没有保存").arg(code)),
                 qPrintable(done.message));
        QVERIFY2(done.message.contains(QStringLiteral("只读")), qPrintable(done.message));
    }
    // The message must name the trimmed code, 110, and not the text as passed in.
    const orders::sizeinfo::Write done = orders::sizeinfo::remove(*m_db, " 110 ");
    QCOMPARE(done.kind, SizeKind::Failed);
    QVERIFY2(done.message.contains(QStringLiteral("Size:110 的尺寸信息没有删除")),
             qPrintable(done.message));
    // Neither the refused saves nor the refused delete may have altered the stored row.
    QCOMPARE(sizeRows(), m110);
}

void TestListUpkeep::failedSizeLookup()
{
    storeSizes({"110|a|b|c|d"});
    // With its table renamed the lookup's query cannot run. The row is stored first, since that
    // needs the table, and the result must be Failed and not NotFound, which would pass an error
    // off as an unknown code.
    QVERIFY(m_db->execute("ALTER TABLE SXT RENAME TO SXT_gone", {}, &m_error, "test"));
    const orders::sizeinfo::Lookup found = orders::sizeinfo::lookUp(*m_db, " 110 ");
    QCOMPARE(found.kind, LookupKind::Failed);
    QVERIFY2(found.message.contains(QStringLiteral("Size:110 的尺寸信息未能读取")),
             qPrintable(found.message));
    QVERIFY(found.values.BodyLength.isEmpty());
}

// Runs the tests under a QCoreApplication, without a GUI. The .moc include below is needed because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestListUpkeep)
#include "test_listupkeep.moc"
