/*
 * Lays out the about window's three labels and makes one of them a link. The constructor installs
 * the window as event filter on that label; a left release inside it leads through eventFilter to
 * openWebAddress. setWebAddress keeps the stored address, the label's text, its width and its
 * visibility in step, so a new address should go through it.
 */
#include "windows/frmAbout.h"

#include "skin/MemberWindow.h"
#include "skin/SkinnedForm.h"
#include "windows/Twips.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMouseEvent>
#include <QUrl>

namespace windows {

namespace {

// Twips to pixels; a label is at least as high as its font needs.
QRect twipsRect(const QLabel* label, int left, int top, int width, int height)
{
    const QRect place = windows::twipsRect(left, top, width, height);
    return {place.topLeft(),
            QSize(place.width(), std::max(place.height(), label->fontMetrics().height()))};
}

} // namespace

frmAbout::frmAbout(QWidget* parent)
    : QWidget(parent), m_lblTitle(new QLabel(this)), m_lblDescription(new QLabel(this)),
      m_label2(new QLabel(this))
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("关于"));
    setFixedSize(355, 182);
    skin::setWhiteBack(this);
    skin::centreOnScreen(this);

    m_lblTitle->setObjectName(QStringLiteral("lblTitle"));
    m_lblTitle->setText(QStringLiteral("澄湾禾岚商品吊牌打印 1.0"));
    m_lblTitle->setGeometry(twipsRect(m_lblTitle, 1080, 960, 3075, 195));

    m_lblDescription->setObjectName(QStringLiteral("lblDescription"));
    m_lblDescription->setText(QStringLiteral("服装吊牌订单的录入、导入与打印"));
    m_lblDescription->setGeometry(twipsRect(m_lblDescription, 1110, 1260, 3015, 165));

    m_label2->setObjectName(QStringLiteral("Label2"));
    QFont linkFont(QStringLiteral("宋体"), 9);
    linkFont.setUnderline(true);
    m_label2->setFont(linkFont);
    QPalette linkPal = m_label2->palette();
    linkPal.setColor(QPalette::WindowText, QColor(0, 0, 255));
    m_label2->setPalette(linkPal);
    m_label2->setToolTip(QStringLiteral("写作者写信"));
    m_label2->setCursor(Qt::PointingHandCursor);
    // The font must be set before this call, because twipsRect measures the label's current font
    // to find the least height.
    m_label2->setGeometry(twipsRect(m_label2, 1110, 1500, 1635, 225));
    m_label2->installEventFilter(this);
    // Comes after the geometry, since setWebAddress works from the label's position and height.
    setWebAddress(QString());

    m_skin = new skin::SkinnedForm(this);
}

void frmAbout::setWebAddress(const QString& address)
{
    // Trimming makes an address of blanks alone count as empty, which hides the link.
    m_webAddress = address.trimmed();
    m_label2->setText(m_webAddress);
    // Long addresses get the room they need, up to the window's right margin.
    const int room = width() - m_label2->x() - 20;
    const int wanted = m_label2->fontMetrics().horizontalAdvance(m_webAddress) + 2;
    // The width stays between twips(1635) and the room left. The inner max keeps the upper bound
    // from falling below the lower one, which std::clamp does not allow.
    m_label2->resize(std::clamp(wanted, twips(1635), std::max(room, twips(1635))),
                     m_label2->height());
    m_label2->setVisible(!m_webAddress.isEmpty());
}

void frmAbout::openWebAddress()
{
    if (m_webAddress.isEmpty()) {
        return;
    }
    // fromUserInput accepts an address typed without a scheme and supplies one. Text that gives no
    // valid URL opens nothing.
    const QUrl url = QUrl::fromUserInput(m_webAddress);
    if (url.isValid()) {
        QDesktopServices::openUrl(url);
    }
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_label2 && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // A click ends on the link: a press there released elsewhere is none.
        if (m_label2->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
            openWebAddress();
        }
        // A left release is consumed even when it falls outside the label; other events go on as
        // usual.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace windows
