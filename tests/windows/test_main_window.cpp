#include "MainWindowHarness.h"

#include "core/ProgramState.h"
#include "orders/db/OrderDatabase.h"
#include "windows/BarcodeX.h"
#include "windows/ClickLabel.h"
#include "windows/TextBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadState();
    void openFailureIsToldOnceAndTheLoadGoesOn();
    void formatChoice_data();
    void formatChoice();
    void noFormatsNoImportButton();
    void newOrderResetsTheRecordOnly();
    void queryModeOnAnEmptyTable();
    void queryModeListsEveryRow();
    void queryModeWhenMainCannotBeRead();
    void menuStaysOpenUntilAButton();
};

namespace {

void addOrder(orders::db::OrderDatabase& db, const QString& sample, const QString& style)
{
    orders::db::MainRecord record;
    record.SampleNo = sample;
    record.StyleNo = style;
    record.StyleName = QStringLiteral("name");
    record.Price = QStringLiteral("99");
    record.PrtStyle = QStringLiteral("成人吊牌");
    QString error;
    QVERIFY2(db.insertMain(record, nullptr, &error), qPrintable(error));
}

QStringList items(const QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i) {
        out << box->itemText(i);
    }
    return out;
}

QStringList items(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i) {
        out << list->item(i)->text();
    }
    return out;
}

} // namespace

void TestMainWindow::loadState()
{
    MainWindowHarness h(standardFormats());
    QString error;
    QVERIFY(h.db().insertPhrase(orders::db::PhraseList::Quality, QStringLiteral("面料:棉"), nullptr,
                                &error));
    QVERIFY(h.db().insertPhrase(orders::db::PhraseList::Quality, QStringLiteral("A级"), nullptr,
                                &error));
    QVERIFY(h.db().insertPhrase(orders::db::PhraseList::Origin, QStringLiteral("中国"), nullptr,
                                &error));
    windows::frmMain& w = h.open();
    QVERIFY(h.takeMessages().isEmpty());

    QCOMPARE(w.Label0->text(), QStringLiteral("新增"));
    QCOMPARE(items(w.Combo1), standardFormats());
    QCOMPARE(w.Combo1->currentIndex(), -1);
    QVERIFY(w.Combo1->currentText().isEmpty());
    QCOMPARE(items(w.List1), (QStringList{"面料:棉", "A级"}));
    QCOMPARE(items(w.List2), QStringList{"中国"});

    QVERIFY(!w.XPButton6->isEnabled());
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             w.XPButton1, w.XPButton2, w.XPButton14, w.XPButton16, w.XPButton19, w.Frame2, w.Frame3,
             w.XPButton13, w.Gbar, w.Gbar0, w.Combo2, w.Combo3, w.Frame4, w.showsize, w.Frame5,
             w.Label17}) {
        QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
    }
    QVERIFY(w.Text1->isVisible());
    QCOMPARE(w.Gbar->pos(), w.Text1->pos());
    QCOMPARE(w.Gbar0->geometry(), QRect(w.Gbar->pos() + QPoint(1, 5), QSize(0, w.Gbar0->height())));
    QCOMPARE(w.showsize->text(), QStringLiteral("0000"));
    QCOMPARE(w.XPButton18->caption(), QStringLiteral("打印数量  \r\n   加损"));
    QCOMPARE(w.Label15->text(), QStringLiteral("0"));
    QVERIFY(w.Label17->text().isEmpty());
    QVERIFY(w.Option2->isChecked());
    QVERIFY(w.Check4->isChecked());
    QVERIFY(!w.Check5->isChecked() && !w.Check6->isChecked() && !w.Check9->isChecked() &&
            !w.Check7->isChecked());
    QCOMPARE(w.size(), QSize(776, 428));
    QCOMPARE(w.Text1->geometry(), QRect(416, 48, 145, 25)); // 6240,720 2175x375 twips
    QCOMPARE(w.Label8->text(), QString());
}

void TestMainWindow::openFailureIsToldOnceAndTheLoadGoesOn()
{
    MainWindowHarness h(standardFormats());
    QString broken = core::init::state().ConnStr;
    broken.replace(QStringLiteral("Password="), QStringLiteral("Password=wrong"));
    h.boxes().acceptNext();
    windows::frmMain& w = h.open(broken);

    const QStringList messages = h.takeMessages();
    QCOMPARE(messages.size(), 1);
    QVERIFY(!messages.first().isEmpty());
    QVERIFY(!messages.first().contains(QStringLiteral("wrong")));
    QCOMPARE(w.List1->count(), 0);
    QCOMPARE(w.Combo1->count(), standardFormats().size());
    QVERIFY(w.Text7[0]->isVisible());
    QVERIFY(!w.XPButton6->isEnabled());
}

void TestMainWindow::formatChoice_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("importShown");
    QTest::addColumn<bool>("upc");
    QTest::addColumn<QString>("barcode");
    QTest::newRow("adult") << 0 << true << false << "112134560503";
    QTest::newRow("UPC in the name") << 1 << true << true << "00009123456";
    QTest::newRow("blank name") << 3 << false << false << "112134560503";
}

void TestMainWindow::formatChoice()
{
    QFETCH(int, index);
    QFETCH(bool, importShown);
    QFETCH(bool, upc);
    QFETCH(QString, barcode);
    MainWindowHarness h(standardFormats());
    windows::frmMain& w = h.window();
    w.Text2->setText(QStringLiteral("C912XA3456"));
    w.Text6[0]->setText(QStringLiteral("05"));
    w.Text5[0]->setText(QStringLiteral("M"));
    // Start from the other option, so that the choice changes it.
    (upc ? w.Option2 : w.Option1)->setChecked(true);

    w.selectFormat(index);
    QCOMPARE(w.XPButton13->isVisible(), importShown);
    QCOMPARE(w.Option1->isChecked(), upc);
    QCOMPARE(w.Option2->isChecked(), !upc);
    // The option's click builds the barcode data.
    QCOMPARE(w.Label8->text(), barcode);
    QCOMPARE(w.BarcodeX1->dataText(), barcode);
    QCOMPARE(w.BarcodeX1->barcodeType(), upc ? windows::BarcodeX::UpcA : windows::BarcodeX::Ean13);
    QVERIFY(w.BarcodeX1->drawsBars());

    // Nothing hides the import button again.
    w.selectFormat(3);
    QCOMPARE(w.XPButton13->isVisible(), importShown);
}

void TestMainWindow::noFormatsNoImportButton()
{
    MainWindowHarness h;
    windows::frmMain& w = h.window();
    QCOMPARE(w.Combo1->count(), 0);
    w.selectFormat(-1);
    w.selectFormat(0); // not an entry: refused
    QVERIFY(!w.XPButton13->isVisible());
}

void TestMainWindow::newOrderResetsTheRecordOnly()
{
    MainWindowHarness h(standardFormats());
    windows::frmMain& w = h.window();
    w.selectFormat(0);
    w.Text1->setText(QStringLiteral("A1"));
    w.Text2->setText(QStringLiteral("C912XA3456"));
    w.Text3->setText(QStringLiteral("99"));
    w.Text4->setText(QStringLiteral("衬衫"));
    w.Text14->setPlainText(QStringLiteral("棉"));
    w.Text16->setText(QStringLiteral("中国"));
    w.addSizeColumn();
    w.Text5[0]->setText(QStringLiteral("M"));
    w.Text6[0]->setText(QStringLiteral("05"));
    w.Text7[0]->setText(QStringLiteral("7"));
    QVERIFY(w.selectCell(0, 0));
    w.Check5->setChecked(true);
    w.ID->setText(QStringLiteral("12"));
    QVERIFY(w.XPButton6->isEnabled());

    w.showMenu();
    clickButton(w.XPButton1);

    QCOMPARE(w.Label0->text(), QStringLiteral("新增"));
    QVERIFY(!w.XPButton1->isVisible());
    QVERIFY(w.Text1->isVisible());
    QVERIFY(w.Text1->hasFocus());
    for (const QString& text : {w.Combo1->currentText(), w.Text1->text(), w.Text2->text(),
                                w.Text3->text(), w.Text4->text(), w.Text14->toPlainText(),
                                w.Text16->text(), w.Text5[0]->text(), w.Text7[0]->text()}) {
        QVERIFY(text.isEmpty());
    }
    QCOMPARE(w.Combo1->currentIndex(), -1);
    QVERIFY(!w.Text5[1]->isVisible());
    QCOMPARE(core::init::state().SelRow, 0);
    QCOMPARE(core::init::state().SelCol, 0);
    QVERIFY(!w.XPButton6->isEnabled());
    QCOMPARE(w.BarcodeX1->dataText(), QStringLiteral("000000000000"));
    // Left as they were.
    QCOMPARE(w.Label8->text(), QStringLiteral("112134560503"));
    QCOMPARE(w.Text20->text(), QStringLiteral("7"));
    QVERIFY(w.Check5->isChecked());
    QCOMPARE(w.showsize->text(), QStringLiteral("1000"));
    QCOMPARE(w.ID->text(), QStringLiteral("12"));
    QVERIFY(!w.XPButton19->isVisible());
}

void TestMainWindow::queryModeOnAnEmptyTable()
{
    MainWindowHarness h(standardFormats());
    windows::frmMain& w = h.window();
    w.showMenu();
    clickButton(w.XPButton2);
    QVERIFY(h.takeMessages().isEmpty());
    QCOMPARE(w.Label0->text(), QStringLiteral("查询"));
    QVERIFY(w.isQueryMode());
    QVERIFY(!w.Text1->isVisible());
    QVERIFY(w.Combo2->isVisible() && w.Combo3->isVisible());
    QCOMPARE(w.Combo2->count(), 0);
    QCOMPARE(w.Combo3->count(), 0);
    QVERIFY(w.XPButton19->isVisible());
    QVERIFY(!w.XPButton2->isVisible());
    QCOMPARE(w.BarcodeX1->dataText(), QStringLiteral("000000000000"));
}

void TestMainWindow::queryModeListsEveryRow()
{
    MainWindowHarness h(standardFormats());
    addOrder(h.db(), QStringLiteral("B-2"), QStringLiteral("Y100"));
    addOrder(h.db(), QStringLiteral("A-1"), QStringLiteral("Z100"));
    addOrder(h.db(), QStringLiteral("C-3"), QStringLiteral("Y100"));
    windows::frmMain& w = h.window();
    w.Combo2->setEditText(QStringLiteral("old"));
    w.queryMode();
    QCOMPARE(items(w.Combo2), (QStringList{"A-1", "B-2", "C-3"}));
    QCOMPARE(items(w.Combo3), (QStringList{"Y100", "Y100", "Z100"}));
    QVERIFY(w.Combo2->currentText().isEmpty());
    QVERIFY(w.Combo3->currentText().isEmpty());
    QCOMPARE(w.Combo2->currentIndex(), -1);
}

void TestMainWindow::queryModeWhenMainCannotBeRead()
{
    MainWindowHarness h(standardFormats());
    QString broken = core::init::state().ConnStr;
    broken.replace(QStringLiteral("Password="), QStringLiteral("Password=wrong"));
    h.boxes().acceptNext();
    windows::frmMain& w = h.open(broken);
    h.takeMessages();
    h.boxes().acceptNext();
    w.queryMode();
    const auto shown = h.boxes().shown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().title, QStringLiteral("错误提示"));
    QCOMPARE(w.Combo2->count(), 0);
    QVERIFY(w.XPButton19->isVisible());
}

void TestMainWindow::menuStaysOpenUntilAButton()
{
    MainWindowHarness h(standardFormats());
    windows::frmMain& w = h.window();
    QTest::mouseClick(w.Label0, Qt::LeftButton);
    QTest::mouseClick(w.Label0, Qt::LeftButton);
    for (QWidget* button : {w.XPButton1, w.XPButton2, w.XPButton14, w.XPButton16}) {
        QVERIFY(button->isVisible());
    }
    clickButton(w.XPButton14);
    for (QWidget* button : {w.XPButton1, w.XPButton2, w.XPButton14, w.XPButton16}) {
        QVERIFY(!button->isVisible());
    }
    QCOMPARE(w.Label0->text(), QStringLiteral("新增"));
}

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
