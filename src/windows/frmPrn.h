#pragma once

#include <QString>
#include <QWidget>

class QCloseEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace skin {
class SkinnedForm;
class XPButton;
} // namespace skin

namespace windows {

class ClickLabel;

// The printer settings window "打印机设置": the default printer and the
// installed printers, the default printer's papers, the current printer's
// orientation and copy count, the print dialog, and the printer and paper
// chooser. Every change is written when it is made; closing saves nothing.
//
// One instance at most. The main window's menu shows it without modality
// (showModeless); the print run shows it modally and waits until it unloads
// (showModalUntilUnloaded). A modal request while the window is open from the
// menu makes that same window modal and fills it again, so the operator sees
// the present settings before the job.
class frmPrn : public QWidget
{
    Q_OBJECT

public:
    ~frmPrn() override;

    // The one instance, loaded (not shown) when not loaded.
    static frmPrn& instance();
    static frmPrn* loaded();
    // The menu's way: shows the window without modality, or raises it when
    // it is open.
    static frmPrn& showModeless();

    void prninit();
    // A second way of filling the window from the spooler's forms and the
    // profile's printer list; nothing calls it.
    void prninit1();
    // Modal show; returns when the window unloads.
    void showModalUntilUnloaded();
    bool isShownModally() const;

    // The load steps; several handlers run them again to fill the window.
    void loadSteps();
    void FillPrinterList();
    void FillPaperList(const QString& printerName, const QString& port);
    void SelectDefaultPaper(int n);
    void ApplyForm(const QString& formName);

    // The event handlers, as the controls raise them.
    void Label1_Click();
    void List1_DblClick();
    void List2_DblClick();
    void Option1_Click(int index);
    void XPButton1_Click();
    void XPButton2_Click();
    void XPButton3_Click();
    void XPButton4_Click();
    void XPButton5_Click();
    void XPButton6_Click();
    void XPButton7_Click();

    // How many times the paper list was filled since the load (tests).
    int paperFills() const { return m_paperFills; }
    skin::SkinnedForm* skin() const { return m_skin; }

Q_SIGNALS:
    void unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmPrn();
    void unload();
    QString selectedPaperName() const;
    void setOption(int index);

    ClickLabel* m_label1;
    QLabel* m_label2;
    QLabel* m_label3;
    QRadioButton* m_option1[2];
    QGroupBox* m_frame1;
    QGroupBox* m_frame2;
    QListWidget* m_list1;
    QListWidget* m_list2;
    ClickLabel* m_pictures[3]; // XPButton1, XPButton2, XPButton3
    QLineEdit* m_text1;
    skin::XPButton* m_xpButton4;
    skin::XPButton* m_xpButton5;
    skin::XPButton* m_xpButton6;
    skin::XPButton* m_xpButton7;
    skin::SkinnedForm* m_skin = nullptr;
    int m_paperFills = 0;
    bool m_unloaded = false;
};

} // namespace windows
