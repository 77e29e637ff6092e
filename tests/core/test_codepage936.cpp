/*
 * Checks conversion between QString and code page 936 bytes, and the cutting of such bytes to a
 * length. Both directions go on past what they can't convert and report it through the ok flag;
 * the failure tests preset it to true, so a flag left untouched shows.
 */
#include "core/CodePage936.h"

#include <QTest>

class TestCodePage936 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTrip();
    void badBytesDoNotStop();
    void unconvertibleBecomesQuestionMark();
    void cutsAtCharacterBoundary_data();
    void cutsAtCharacterBoundary();
};

void TestCodePage936::roundTrip()
{
    const QString text = QStringLiteral("格式 小吊 UPC 童装 €");
    bool ok = false;
    const QByteArray bytes = core::toCodePage936(text, &ok);
    QVERIFY(ok);
    QCOMPARE(bytes.left(4), QByteArray("\xb8\xf1\xca\xbd"));
    QCOMPARE(core::fromCodePage936(bytes, &ok), text);
    QVERIFY(ok);
}

void TestCodePage936::badBytesDoNotStop()
{
    bool ok = true;
    // The literal is split because b after \xff would be read as another hex digit. The last of
    // the four bytes is a lead byte with nothing after it.
    const QString text = core::fromCodePage936(QByteArray("a\xff"
                                                          "b\xb8",
                                                          4),
                                               &ok);
    QVERIFY(!ok);
    QVERIFY(text.startsWith(QLatin1Char('a')));
    QVERIFY(text.contains(QLatin1Char('b')));
}

void TestCodePage936::unconvertibleBecomesQuestionMark()
{
    bool ok = true;
    // The emoji is two QChars, a surrogate pair, yet gives one question mark.
    QCOMPARE(core::toCodePage936(QStringLiteral("a😀b"), &ok), QByteArray("a?b"));
    QVERIFY(!ok);
}

void TestCodePage936::cutsAtCharacterBoundary_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("length");
    // The letter takes 1 byte and each Chinese character 2; a limit of 4 would split the second,
    // so 3 bytes stay.
    QTest::newRow("inside a character") << QStringLiteral("a格式") << 4 << 3;
    QTest::newRow("on a boundary") << QStringLiteral("a格式") << 5 << 5;
    QTest::newRow("shorter") << QStringLiteral("ab") << 10 << 2;
    QTest::newRow("zero") << QStringLiteral("ab") << 0 << 0;
}

void TestCodePage936::cutsAtCharacterBoundary()
{
    QFETCH(QString, text);
    QFETCH(int, max);
    QFETCH(int, length);
    QCOMPARE(core::cutCodePage936(core::toCodePage936(text), max).size(), length);
}

QTEST_APPLESS_MAIN(TestCodePage936)
#include "test_codepage936.moc"
