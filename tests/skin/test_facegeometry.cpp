// The skin::XPButton face: nine-slice pieces, caption and icon placement.
#include "skin/FaceGeometry.h"

#include <QFont>
#include <QFontMetrics>
#include <QtTest>

// Units differ between the functions tested: slices are in pixels, caption sizes and positions in
// twips at 15 to the pixel, and line runs in the pixels of the font metrics.
class TestFaceGeometry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nineSlices();
    void placement_data();
    void placement();
    void singlePrecision();
    void lossButtonTwoLines();
    void measureUsesWidestLine();
    void blanksAreHalfAnIdeograph_data();
    void blanksAreHalfAnIdeograph();
};

void TestFaceGeometry::nineSlices()
{
    // The loss button, 1215 x 495 twips: 81 x 33 pixels.
    const auto p = skin::faceSlices(81, 33);
    // The order is part of the contract: corners clockwise from the top left, then top, right,
    // left and bottom edge, then the centre.
    const QList<QRect> dest = {{0, 0, 3, 3},  {78, 0, 3, 3},  {78, 30, 3, 3},
                               {0, 30, 3, 3}, {3, 0, 75, 3},  {78, 3, 3, 27},
                               {0, 3, 3, 27}, {3, 30, 75, 3}, {3, 3, 75, 27}};
    // The source image is 18 x 21. Corners are copied at 3 x 3, while the middle stretches from 12
    // to 75 pixels across and from 15 to 27 down.
    const QList<QRect> source = {{0, 0, 3, 3},  {15, 0, 3, 3},  {15, 18, 3, 3},
                                 {0, 18, 3, 3}, {3, 0, 12, 3},  {15, 3, 3, 15},
                                 {0, 3, 3, 15}, {3, 18, 12, 3}, {3, 3, 12, 15}};
    // The union reveals gaps and anything outside the face. Overlaps would not show in it; the
    // exact rectangles compared in the loop exclude those.
    QRegion covered;
    for (int i = 0; i < 9; ++i) {
        QCOMPARE(p[i].dest, dest[i]);
        QCOMPARE(p[i].source, source[i]);
        covered += p[i].dest;
    }
    // The pieces tile the face exactly.
    QCOMPARE(covered, QRegion(0, 0, 81, 33));
    // The narrowest button in the program, 135 twips: pieces stay positive.
    for (const auto& piece : skin::faceSlices(9, 17)) {
        // At 9 pixels wide the two 3-pixel corners leave 3 for the middle.
        QVERIFY(piece.dest.width() > 0 && piece.dest.height() > 0);
    }
}

void TestFaceGeometry::placement_data()
{
    QTest::addColumn<QSizeF>("text");
    QTest::addColumn<bool>("hasIcon");
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("drawIcon");
    QTest::addColumn<QPointF>("icon");
    QTest::addColumn<bool>("drawText");
    QTest::addColumn<QPointF>("textAt");

    // Face 1200 x 600, icon 240 x 240, text 600 x 180 (twips).
    const QSizeF none;
    const QSizeF text(600, 180);
    // An absent caption is passed as a default QSizeF, the same value measureCaption() returns for
    // an empty string.
    QTest::newRow("nothing") << none << false << 0 << false << QPointF() << false << QPointF();
    QTest::newRow("icon only") << none << true << 0 << true << QPointF(480, 180) << false
                               << QPointF();
    QTest::newRow("text only") << text << false << 0 << false << QPointF() << true
                               << QPointF(300, 210);
    // Side by side, the free width is split into three equal gaps: (1200 - 240 - 600) / 3 = 120.
    // The icon starts at 120 and the text at 120 + 240 + 120 = 480.
    QTest::newRow("style 0") << text << true << 0 << true << QPointF(120, 180) << true
                             << QPointF(480, 210);
    // Stacked, the same split applies to the height: (600 - 240 - 180) / 3 = 60, so the icon is at
    // y 60 and the text at 60 + 240 + 60 = 360. Each is centred across.
    QTest::newRow("style 1") << text << true << 1 << true << QPointF(480, 60) << true
                             << QPointF(300, 360);
    QTest::newRow("style 2 draws nothing")
        << text << true << 2 << false << QPointF() << false << QPointF();
    // Text that is too wide stays centred and sticks out equally on both sides: (1200 - 1500) / 2
    // = -150. It is not clamped to 0.
    QTest::newRow("wider than the face")
        << QSizeF(1500, 180) << false << 0 << false << QPointF() << true << QPointF(-150, 210);
}

void TestFaceGeometry::placement()
{
    QFETCH(QSizeF, text);
    QFETCH(bool, hasIcon);
    QFETCH(int, style);
    const skin::CaptionPlacement p =
        skin::placeCaption(QSizeF(1200, 600), text, hasIcon, QSizeF(240, 240), style);
    QTEST(p.drawIcon, "drawIcon");
    QTEST(p.drawText, "drawText");
    // A position is compared only if its part is drawn; otherwise its value is left open.
    if (p.drawIcon) {
        QTEST(p.icon, "icon");
    }
    if (p.drawText) {
        QTEST(p.text, "textAt");
    }
}

void TestFaceGeometry::singlePrecision()
{
    // Thirds of an odd width: the float result, not the double one.
    const skin::CaptionPlacement p =
        skin::placeCaption(QSizeF(1000, 300), QSizeF(300, 150), true, QSizeF(240, 240), 0);
    const float gap = (1000.0f - 240.0f - 300.0f) / 3.0f;
    QCOMPARE(p.icon.x(), static_cast<qreal>(gap));
    QCOMPARE(p.text.x(), static_cast<qreal>(240.0f + 2.0f * gap));
    // Guards the test itself: 460 / 3 must differ between float and double, or the comparisons
    // above could not tell them apart.
    QVERIFY(p.icon.x() != (1000.0 - 240.0 - 300.0) / 3.0);
}

void TestFaceGeometry::lossButtonTwoLines()
{
    // "打印数量  " CR LF "   加损" on the 1215 x 495 twips loss button, in a
    // font whose blank is 6 px, ideograph 12 px and line 14 px: the first
    // line (60 px = 900 twips) is the widest, two lines 420 twips high.
    const QString caption = QStringLiteral("打印数量  \r\n   加损");
    // Splitting removes the CR LF but keeps trailing and leading blanks, which count towards the
    // width.
    QCOMPARE(skin::captionLines(caption),
             QStringList({QStringLiteral("打印数量  "), QStringLiteral("   加损")}));
    const skin::CaptionPlacement p =
        skin::placeCaption(QSizeF(1215, 495), QSizeF(900, 420), false, QSizeF(), 0);
    QVERIFY(p.drawText);
    // (1215 - 900) / 2 = 157.5 and (495 - 420) / 2 = 37.5; half twips are kept, not rounded.
    QCOMPARE(p.text, QPointF(157.5, 37.5));
}

void TestFaceGeometry::measureUsesWidestLine()
{
    const QFont font(QStringLiteral("DejaVu Sans"), 9);
    const QFontMetrics m(font);
    const QSizeF one = skin::measureCaption(m, QStringLiteral("Wide line"));
    const QSizeF two = skin::measureCaption(m, QStringLiteral("Wide line\r\nab"));
    QCOMPARE(two.width(), one.width());
    QCOMPARE(two.height(), 2 * one.height());
    QCOMPARE(one.height(), qreal(m.height() * core::TwipsPerPixel));
    QCOMPARE(skin::measureCaption(m, QString()), QSizeF());
}

void TestFaceGeometry::blanksAreHalfAnIdeograph_data()
{
    // The loss button's caption keeps its indents in any font: its blanks
    // count half an ideograph each, in units of an ideograph here.
    QTest::addColumn<QString>("font");
    QTest::newRow("CJK font") << "WenQuanYi Micro Hei";
    QTest::newRow("Latin font") << "DejaVu Sans";
}

void TestFaceGeometry::blanksAreHalfAnIdeograph()
{
    QFETCH(QString, font);
    const QFontMetrics m(QFont(font, 9));
    // The advance of one CJK ideograph is the unit for the checks below, so they hold in either
    // font whatever width it gives its own blank.
    const qreal ideograph = m.horizontalAdvance(QChar(0x4E00));
    QVERIFY(ideograph > 0);
    QCOMPARE(skin::blankAdvance(m), ideograph / 2);

    const QList<skin::LineRun> second = skin::lineRuns(m, QStringLiteral("   加损"));
    // Leading blanks form no run of their own; they only shift the text, by 3 x 0.5 = 1.5
    // ideographs.
    QCOMPARE(second.size(), 1);
    QCOMPARE(second.at(0).x, 1.5 * ideograph);
    QCOMPARE(second.at(0).text, QStringLiteral("加损"));

    const QList<skin::LineRun> inner = skin::lineRuns(m, QStringLiteral("a  b"));
    // Inner blanks split the line, and the second run starts after "a" plus two half ideographs.
    QCOMPARE(inner.size(), 2);
    QCOMPARE(inner.at(1).x, m.horizontalAdvance(QStringLiteral("a")) + ideograph);

    const QString caption = QStringLiteral("打印数量  \r\n   加损");
    // The two trailing blanks add one ideograph, which keeps this line the wider of the two.
    const qreal first = m.horizontalAdvance(QStringLiteral("打印数量")) + ideograph;
    QCOMPARE(skin::lineAdvance(m, QStringLiteral("打印数量  ")), first);
    QCOMPARE(skin::measureCaption(m, caption),
             QSizeF(first * core::TwipsPerPixel, 2.0 * m.height() * core::TwipsPerPixel));
}

// Fonts and their metrics need a GUI application object, so the guiless main would not do here.
QTEST_MAIN(TestFaceGeometry)
#include "test_facegeometry.moc"
