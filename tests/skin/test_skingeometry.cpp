// The skinned window's layout: slices, image positions and the outline.
#include "skin/SkinGeometry.h"

#include <QtTest>

class TestSkinGeometry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void slicesForMainWindow();
    void imagesLieOverTheAtlasGlyphs();
    void outlineMembership_data();
    void outlineMembership();
    void windowsRectangleRules();
    void ellipseIsInscribed();
    void degenerateSizesGiveNoCrash();
};

void TestSkinGeometry::slicesForMainWindow()
{
    // 776 x 428, the main window.
    const auto s = skin::frameSlices(776, 428);
    const QList<QRect> dest = {{28, 0, 776, 40},  {28, 388, 776, 40}, {0, 0, 45, 428},
                               {762, 0, 14, 428}, {0, 0, 45, 40},     {0, 388, 45, 40},
                               {696, 0, 80, 29},  {716, 393, 60, 35}};
    const QList<QRect> source = {{28, 0, 8, 40},    {46, 91, 8, 40}, {0, 59, 45, 40},
                                 {117, 59, 14, 40}, {0, 0, 45, 40},  {0, 91, 45, 40},
                                 {51, 0, 80, 29},   {71, 96, 60, 35}};
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(s[i].dest, dest[i]);
        QCOMPARE(s[i].source, source[i]);
        // Every source lies inside the atlas.
        QVERIFY(QRect(0, 0, skin::AtlasSize, skin::AtlasSize).contains(s[i].source));
    }
}

void TestSkinGeometry::imagesLieOverTheAtlasGlyphs()
{
    // The top-right slice maps atlas x 51.. onto W - 80..; the images must
    // land on atlas x 77..93 and 100..116, y 8..23, at any width.
    for (const int w : {776, 554, 448, 467, 449, 355, 131}) {
        const skin::Slice corner = skin::frameSlices(w, 300)[6];
        const QPoint offset = corner.source.topLeft() - corner.dest.topLeft();
        QCOMPARE(QRect(skin::miniPosition(w), skin::GlyphSize).translated(offset),
                 QRect(QPoint(77, 8), QPoint(93, 23)));
        QCOMPARE(QRect(skin::closePosition(w), skin::GlyphSize).translated(offset),
                 QRect(QPoint(100, 8), QPoint(116, 23)));
    }
}

void TestSkinGeometry::outlineMembership_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    // Six skinned windows: frmMain, frmPrn, frmprn1, frmPaper, frmSize, frmAbout.
    QTest::newRow("main") << 776 << 428;
    QTest::newRow("printer settings") << 554 << 293;
    QTest::newRow("chooser") << 448 << 310;
    QTest::newRow("status") << 467 << 355;
    QTest::newRow("size") << 449 << 318;
    QTest::newRow("about") << 355 << 182;
}

void TestSkinGeometry::outlineMembership()
{
    QFETCH(int, w);
    QFETCH(int, h);
    const QRegion r = skin::outlineRegion(w, h);
    const auto in = [&](int x, int y) { return r.contains(QPoint(x, y)); };

    // Cut corners.
    QVERIFY(!in(0, 0));
    QVERIFY(!in(w - 1, 0));
    QVERIFY(!in(0, h - 1));
    QVERIFY(!in(w - 1, h - 1));
    QVERIFY(!in(3, 3));
    QVERIFY(!in(w - 4, 3));
    QVERIFY(!in(3, h - 4));
    // The arcs' centres and just inside the curves.
    QVERIFY(in(26, 26));
    QVERIFY(in(8, 8));
    QVERIFY(in(w - 9, 8));
    QVERIFY(in(8, h - 9));
    QVERIFY(in(w - 3, h - 3)); // the small arc under the grip
    // Straight sides, edges included; nothing past them.
    QVERIFY(in(w / 2, 0));
    QVERIFY(in(w / 2, h - 1));
    QVERIFY(in(0, h / 2));
    QVERIFY(in(w - 1, h / 2));
    QVERIFY(in(w - 1, h - 7));
    QVERIFY(in(w - 7, h - 1));
    QVERIFY(!in(w, h / 2));
    QVERIFY(!in(w / 2, h));
    QVERIFY(!in(-1, h / 2));
    QVERIFY(!in(w / 2, -1));
    // The top-right arc's box reaches one pixel past the right edge.
    QCOMPARE((r & QRect(0, 0, w, h)).boundingRect(), QRect(0, 0, w, h));
    QVERIFY(r.boundingRect().right() <= w);
}

void TestSkinGeometry::windowsRectangleRules()
{
    // A rectangle leaves out its right and bottom edges.
    const QRegion r = skin::shapeRegion({skin::Shape::Rectangle, 2, 3, 6, 8});
    QCOMPARE(r.boundingRect(), QRect(QPoint(2, 3), QPoint(5, 7)));
    QVERIFY(skin::shapeRegion({skin::Shape::Rectangle, 5, 5, 5, 9}).isEmpty());
}

void TestSkinGeometry::ellipseIsInscribed()
{
    // The 52 x 52 corner circle: inside its box, touching each side's middle.
    const QRegion e = skin::shapeRegion({skin::Shape::Ellipse, 0, 0, 52, 52});
    QCOMPARE(e.boundingRect(), QRect(0, 0, 52, 52));
    QVERIFY(e.contains(QPoint(0, 26)));
    QVERIFY(e.contains(QPoint(51, 25)));
    QVERIFY(e.contains(QPoint(26, 0)));
    QVERIFY(!e.contains(QPoint(0, 0)));
    QVERIFY(!e.contains(QPoint(7, 7)));
    QVERIFY(e.contains(QPoint(8, 8)));
    // Symmetric: mirrored pixels agree.
    for (int y = 0; y < 52; ++y) {
        for (int x = 0; x < 52; ++x) {
            QCOMPARE(e.contains(QPoint(x, y)), e.contains(QPoint(51 - x, y)));
            QCOMPARE(e.contains(QPoint(x, y)), e.contains(QPoint(x, 51 - y)));
        }
    }
}

void TestSkinGeometry::degenerateSizesGiveNoCrash()
{
    // A minimised or collapsed window still gets a (small) outline.
    for (const QSize s : {QSize(0, 0), QSize(1, 1), QSize(40, 20), QSize(160, 24)}) {
        const QRegion r = skin::outlineRegion(s.width(), s.height());
        QVERIFY(r.boundingRect().right() <= std::max(s.width(), 52));
    }
}

QTEST_GUILESS_MAIN(TestSkinGeometry)
#include "test_skingeometry.moc"
