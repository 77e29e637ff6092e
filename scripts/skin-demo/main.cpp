// Shows a skinned window with XPButtons in their four faces and the about
// window, at fixed places, so a screenshot can be taken of the screen.
#include "skin/MemberWindow.h"
#include "skin/SkinnedForm.h"
#include "skin/XPButton.h"
#include "windows/frmAbout.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QFont::insertSubstitution(QStringLiteral("宋体"), QStringLiteral("WenQuanYi Micro Hei"));
    const QFont song(QStringLiteral("宋体"), 9);

    QWidget main;
    main.setWindowTitle(QStringLiteral("澄湾禾岚商品吊牌打印"));
    main.setFixedSize(776, 428);
    skin::setWhiteBack(&main);
    main.move(20, 20);
    new skin::SkinnedForm(&main);

    const QStringList captions = {QStringLiteral("确认"), QStringLiteral("新增"),
                                  QStringLiteral("保存"), QStringLiteral("删除")};
    QList<skin::XPButton*> row;
    for (int i = 0; i < 4; ++i) {
        auto* b = new skin::XPButton(captions.at(i), &main);
        b->setFont(song);
        b->setGeometry(60 + i * 100, 80, 81, 25);
        row << b;
    }
    auto* loss = new skin::XPButton(QStringLiteral("打印数量  \r\n   加损"), &main);
    loss->setFont(song);
    loss->setGeometry(16, 352, 81, 33);
    auto* wide = new skin::XPButton(QStringLiteral("SIZE维护"), &main);
    wide->setFont(song);
    wide->setGeometry(460, 80, 120, 40);
    auto* narrow = new skin::XPButton(QStringLiteral("…"), &main);
    narrow->setFont(song);
    narrow->setGeometry(600, 80, 9, 17);
    auto* label = new QLabel(QStringLiteral("normal / hover / pressed / disabled"), &main);
    label->move(60, 112);

    windows::frmAbout about;
    about.setWebAddress(QStringLiteral("https://example.invalid/"));
    about.move(840, 60);

    main.show();
    about.show();
    // The faces are set after the show, which paints every button normal.
    QTimer::singleShot(0, [&] {
        row.at(1)->PrintB(2);
        row.at(2)->PrintB(3);
        row.at(3)->setEnabled(false);
        // The close image of the about window with its hover picture up.
        QWidget* close = skin::SkinnedForm::of(&about)->Imclose();
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), close->mapToGlobal(QPointF(5, 5)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(close, &move);
    });
    if (argc > 1) {
        QTimer::singleShot(std::atoi(argv[1]), &app, &QApplication::quit);
    }
    return QApplication::exec();
}
