#pragma once

#include <QString>
#include <QWidget>

class QLabel;
namespace skin {
class SkinnedForm;
}

namespace windows {

// The about window: the product title, a description line and the maker's
// web address, which opens with the desktop's handler when clicked. A
// skinned window; no operation of the program opens it.
class frmAbout : public QWidget
{
    Q_OBJECT

public:
    explicit frmAbout(QWidget* parent = nullptr);

    // The maker's web address; empty (the default) hides the link.
    QString webAddress() const { return m_webAddress; }
    void setWebAddress(const QString& address);

    QLabel* lblTitle() const { return m_lblTitle; }
    QLabel* lblDescription() const { return m_lblDescription; }
    QLabel* Label2() const { return m_label2; }
    skin::SkinnedForm* skin() const { return m_skin; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openWebAddress();

    QLabel* m_lblTitle;
    QLabel* m_lblDescription;
    QLabel* m_label2;
    skin::SkinnedForm* m_skin = nullptr;
    QString m_webAddress;
};

} // namespace windows
