/*
 * Checks the EAN-13 and UPC-A drawing from the digits up to the pixels. First the data rules are
 * tried alone: isValid and withCheckDigit take the digits without the check digit, 12 for EAN-13
 * and 11 for UPC-A. Then paint draws into an in-memory image, which is compared with a white one
 * for refused data, read back by the external zbarimg program, or searched pixel by pixel for the
 * leading digit. The slots share no state, since each builds its own image and painter.
 */
#include "tagprint/BarcodePainter.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using tagprint::barcode::Type;

// The data tables carry Type in a QVariant, which needs the enum known to Qt's metatype system.
// The macro has to stand at global scope, outside any namespace.
Q_DECLARE_METATYPE(tagprint::barcode::Type)

class TestBarcodePainter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void checkDigit_data();
    void checkDigit();
    void invalidDataDrawsNothing_data();
    void invalidDataDrawsNothing();
    void drawnBarsDecode_data();
    void drawnBarsDecode();
    void digitsFollowTheWidth_data();
    void digitsFollowTheWidth();
};

void TestBarcodePainter::checkDigit_data()
{
    QTest::addColumn<Type>("type");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("full");
    // Weights 1 and 3 alternate from the left: 4+0+0+18+3+24+1+9+3+9+9+9 = 89, and 1 more reaches
    // 90, so the check digit is 1.
    QTest::newRow("EAN-13") << Type::Ean13 << "400638133393"
                            << "4006381333931";
    QTest::newRow("EAN-13 check 0") << Type::Ean13 << "978014300723"
                                    << "9780143007234";
    // UPC-A starts with weight 3 instead of 1: 0+3+18+0+0+0+6+9+3+4+15 = 58, so the check digit is
    // 2.
    QTest::newRow("UPC-A") << Type::UpcA << "03600029145"
                           << "036000291452";
    // A sum of 0 is already a multiple of ten. The check digit must come out as the single digit
    // 0, not as 10.
    QTest::newRow("UPC-A zeros") << Type::UpcA << "00000000000"
                                 << "000000000000";
}

void TestBarcodePainter::checkDigit()
{
    QFETCH(Type, type);
    QFETCH(QString, data);
    QFETCH(QString, full);
    QVERIFY(tagprint::barcode::isValid(type, data));
    QCOMPARE(tagprint::barcode::withCheckDigit(type, data), full);
}

void TestBarcodePainter::invalidDataDrawsNothing_data()
{
    QTest::addColumn<Type>("type");
    QTest::addColumn<QString>("data");
    QTest::newRow("empty") << Type::Ean13 << "";
    QTest::newRow("EAN-13 short") << Type::Ean13 << "40063813339";
    // The full 13 digits are refused even though the last one is right: callers pass the code
    // without its check digit.
    QTest::newRow("EAN-13 with check digit") << Type::Ean13 << "4006381333931";
    QTest::newRow("EAN-13 letter") << Type::Ean13 << "40063813339A";
    // This is the text changebarcode returns for a bad style number, so a message handed on as
    // data must not become bars.
    QTest::newRow("message text") << Type::Ean13 << "请检查STYLE NO";
    QTest::newRow("UPC-A long") << Type::UpcA << "036000291452";
    // Eleven characters, the right length for UPC-A, so the refusal has to come from looking at
    // the characters themselves.
    QTest::newRow("UPC-A blank inside") << Type::UpcA << "0360002 145";
    // Also eleven characters. QChar::isDigit says yes to these, so a check built on it would let
    // them through; ASCII digits are required.
    QTest::newRow("fullwidth digits") << Type::UpcA << "０３６０００２９１４５";
}

void TestBarcodePainter::invalidDataDrawsNothing()
{
    QFETCH(Type, type);
    QFETCH(QString, data);
    QVERIFY(!tagprint::barcode::isValid(type, data));
    QVERIFY(tagprint::barcode::withCheckDigit(type, data).isEmpty());
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QVERIFY(!tagprint::barcode::paint(painter, QRectF(0, 0, 200, 100), type, data));
    // The painter is ended before the image is read, so that nothing it still holds back is missed
    // by the comparison.
    painter.end();
    QImage white(200, 100, QImage::Format_RGB32);
    white.fill(Qt::white);
    QCOMPARE(image, white);
}

void TestBarcodePainter::drawnBarsDecode_data()
{
    QTest::addColumn<Type>("type");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("decoded");
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<qreal>("scale");
    QTest::newRow("EAN-13") << Type::Ean13 << "690123456789"
                            << "EAN-13:6901234567892" << QRectF(40, 30, 500, 220) << 1.0;
    QTest::newRow("EAN-13 narrow, offset")
        << Type::Ean13 << "209100120380"
        << "EAN-13:2091001203802" << QRectF(150, 90, 260, 90) << 1.0;
    // A painter that draws in millimetres at 10 pixels each, as the tags do.
    QTest::newRow("EAN-13 in millimetres")
        << Type::Ean13 << "690123456789"
        << "EAN-13:6901234567892" << QRectF(4, 3, 50, 22) << 10.0;
    // zbar reports UPC-A as EAN-13 with a leading 0 unless told otherwise.
    QTest::newRow("UPC-A") << Type::UpcA << "03600029145"
                           << "UPC-A:036000291452" << QRectF(40, 30, 500, 220) << 1.0;
}

void TestBarcodePainter::drawnBarsDecode()
{
    QFETCH(Type, type);
    QFETCH(QString, data);
    QFETCH(QString, decoded);
    QFETCH(QRectF, rect);
    QFETCH(qreal, scale);
    const QString zbarimg = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    // Without the decoder the row is skipped as a whole, the search for ink outside the rectangle
    // included.
    if (zbarimg.isEmpty()) {
        QSKIP("zbarimg (zbar-tools) is not installed");
    }
    QImage image(580, 280, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    QVERIFY(tagprint::barcode::paint(painter, rect, type, data));
    painter.end();
    // The rectangle in pixels. For the millimetre row (4, 3, 50, 22) at scale 10 gives (40, 30,
    // 500, 220), the same place as the first row and inside the 580 by 280 image.
    const QRectF drawn(rect.topLeft() * scale, rect.size() * scale);
    // Nothing is drawn outside the rectangle.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // One pixel of slack on each side allows for antialiased edges. With x from 40 to 540,
            // columns 39 to 541 may hold ink.
            if (!drawn.adjusted(-1, -1, 1, 1).contains(QPointF(x, y))) {
                QVERIFY2(image.pixel(x, y) == qRgb(255, 255, 255),
                         qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
            }
        }
    }
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("code.png"));
    QVERIFY(image.save(png));
    if (qEnvironmentVariableIsSet("TOLVANE_KEEP_IMAGES")) {
        // The row's name goes into the file name, so the rows do not overwrite one another's
        // picture.
        image.save(QStringLiteral("/tmp/barcode-%1.png").arg(QTest::currentDataTag()));
    }
    QProcess zbar;
    zbar.start(zbarimg, {QStringLiteral("-q"), QStringLiteral("-Supca.enable"),
                         QStringLiteral("-Supca.disable=0"), png});
    QVERIFY(zbar.waitForFinished(30000));
    // zbarimg prints one line per symbol as type:digits. Comparing the whole output also fails if
    // a second symbol is read.
    QCOMPARE(QString::fromLatin1(zbar.readAllStandardOutput()).trimmed(), decoded);
}

void TestBarcodePainter::digitsFollowTheWidth_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::newRow("tag's shape") << QRectF(40, 30, 500, 220);
    // The main window's barcode control: wide and low.
    QTest::newRow("barcode control") << QRectF(4, 2, 225, 61);
    QTest::newRow("tall") << QRectF(40, 10, 240, 260);
}

// The leading digit of an EAN-13 stands left of the first guard bar; it must
// be there, inside the rectangle, and as large as the bars' width asks.
void TestBarcodePainter::digitsFollowTheWidth()
{
    QFETCH(QRectF, rect);
    QImage image(580, 280, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QVERIFY(tagprint::barcode::paint(painter, rect, Type::Ean13, QStringLiteral("112134560503")));
    painter.end();
    // Half grey is the limit, so faint edge pixels count as paper.
    const auto ink = [&](int x, int y) { return qGray(image.pixel(x, y)) < 128; };

    // A row 30% down crosses the bars well above the digits at the foot, so the first ink met from
    // the left is the guard bar and not the leading digit.
    const int barRow = int(rect.top() + rect.height() * 0.3);
    int guard = int(rect.left());
    while (guard < int(rect.right()) && !ink(guard, barRow))
        ++guard;
    QVERIFY(guard < int(rect.right()));

    // The bounds start inside out, so the first ink pixel sets all three; bottom still at -1
    // afterwards means no ink was found.
    int top = image.height();
    int bottom = -1;
    int left = image.width();
    for (int y = 0; y < image.height(); ++y) {
        // The columns left of the guard bar are searched over the full image height, so ink that
        // strays above or below the rectangle enters the bounds too.
        for (int x = 0; x < guard; ++x) {
            if (ink(x, y)) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
            }
        }
    }
    QVERIFY2(bottom >= 0, "no leading digit");
    QVERIFY(left >= rect.left() - 1);
    QVERIFY(bottom <= rect.bottom() + 1);
    // A digit of zint's layout is about a sixteenth of the symbol's width high.
    const qreal height = bottom - top + 1;
    // The limit lies below a sixteenth (0.0625) to leave room for the shape of the glyph. A width
    // of 500 asks for 22.5, so 23 rows of pixels; a width of 225 asks for 10.125, so 11.
    QVERIFY2(height >= rect.width() * 0.045,
             qPrintable(QStringLiteral("digit %1 px high").arg(height)));
}

QTEST_MAIN(TestBarcodePainter)
#include "test_barcodepainter.moc"
