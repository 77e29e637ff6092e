#pragma once

#include "skin/BalloonTip.h"
#include "skin/XPButtonProperties.h"

#include <QPointer>
#include <QWidget>

class QKeyEvent;
class QMouseEvent;

namespace skin {

class XPButtonFace;

// The program's self-drawn push button. Its face shows one of four state
// pictures (0 disabled, 1 normal, 2 hover, 3 pressed) stretched to its
// size, with the caption centred on it (lines split at CR LF; each further
// line starts at the left edge, so leading blanks indent it).
//
// Windows handle only Click and set only Caption, the enabled state
// (QWidget::setEnabled) and visibility:
//
//     auto* button = new XPButton(QStringLiteral("确认"), this);
//     button->setObjectName(QStringLiteral("XPButton6"));
//     button->setGeometry(x, y, w, h);
//     connect(button, &XPButton::Click, this, &frmMain::onPrint);
//
// Click comes for a press and release of the left button on the face, for
// Enter on the face once the last press on it was with the left button, and
// for Enter typed to the control itself. The font is the widget's font.
class XPButton : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(int Style READ buttonStyle WRITE setButtonStyle)
    Q_PROPERTY(QColor ForeColor READ foreColor WRITE setForeColor)
    Q_PROPERTY(QPixmap Picture READ picture WRITE setPicture)
    Q_PROPERTY(QString MyToolTip READ myToolTip WRITE setMyToolTip)

public:
    explicit XPButton(QWidget* parent = nullptr);
    XPButton(const QString& caption, QWidget* parent);
    ~XPButton() override;

    // The optional icon; with a caption, Style places it (0 left of the
    // caption, 1 above it; any other value draws neither).
    QPixmap picture() const { return m_picture; }
    void setPicture(const QPixmap& New_Picture);
    int buttonStyle() const { return m_style; }
    void setButtonStyle(int New_style);
    // Invalid: the system's button-text colour.
    QColor foreColor() const { return m_foreColor; }
    void setForeColor(const QColor& New_ForeColor);
    QString caption() const { return m_caption; }
    void setCaption(const QString& New_caption);
    // Replaces the balloon tooltip; leaves the face as it is.
    QString myToolTip() const { return m_myToolTip; }
    void setMyToolTip(const QString& New_MyToolTip);

    // Paints the face for state VV (1 normal, or 0 when disabled; 2 and 3
    // as asked, whatever the enabled state), then the caption.
    void PrintB(int VV);
    // Draws the icon and the text on the face, placed as Style says.
    void SetText(const QString& Caption);
    // Attaches a balloon tooltip with sMessage to hTarget, replacing the one
    // this button made before.
    void AssignToolTip(QWidget* hTarget, const QString& sMessage);

    // The stored description: keys matched without regard to case, missing
    // keys take their defaults (a button stored without "enabled" starts
    // disabled, one without "caption" shows "0").
    void readProperties(const QVariantMap& stored);
    QList<std::pair<QString, QVariant>> writeProperties() const;

    XPButtonFace* face() const { return m_face; }
    // The state last painted: 0 to 3.
    int faceState() const { return m_faceState; }
    BalloonTip* balloon() const { return m_balloon; }

Q_SIGNALS:
    void Click();
    // Button: 1 left, 2 right, 4 middle (held buttons for a move); Shift: 1
    // shift, 2 control, 4 alt; X and Y in twips of the face.
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    // A stored property changed: "Picture", "style", "Font", "ForeColor",
    // "Enabled", "caption" or "MyToolTip".
    void propertyChanged(const QString& key);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class XPButtonFace;
    void faceMouseMove(QMouseEvent* event);
    void faceMousePress(QMouseEvent* event);
    void faceMouseRelease(QMouseEvent* event);
    void faceLeave();
    bool faceKeyPress(QKeyEvent* event);
    QFont containerFont() const;

    XPButtonFace* m_face;
    QPointer<BalloonTip> m_balloon;
    QPixmap m_picture;
    int m_style = 0;
    QColor m_foreColor;
    QString m_caption;
    QString m_myToolTip;
    int m_faceState = 1;
    bool m_hoverFlag = false;
    bool m_leftDownFlag = false;
    bool m_pressedOnFace = false;
};

} // namespace skin
