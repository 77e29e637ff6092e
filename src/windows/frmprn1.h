#pragma once

#include <QString>
#include <QWidget>

class QCloseEvent;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace skin {
class SkinnedForm;
}

namespace windows {

// The printer and paper chooser "ROForm": a printer (it decides only which
// papers are offered), the orientation of the current printer, and a paper
// of the chosen printer, whose number becomes ChosenPaper, the paper the
// paper lists select first. Closed with the skin's close image; closing
// saves nothing.
//
// One instance at most, shown without modality from the printer settings
// window. Opened from a settings window that is itself modal (before a print
// job), it is modal too, over it, so the operator can use it; it stays open
// when the settings window closes.
class frmprn1 : public QWidget
{
    Q_OBJECT

public:
    ~frmprn1() override;

    // The one chooser, made and loaded when not loaded, shown and raised;
    // modal when asked (an open chooser without modality turns modal).
    static frmprn1& showChooser(bool modal);
    static frmprn1* loaded();

    void FillPrinterCombo();
    void FillPaperCombo(const QString& printerName, const QString& port);
    void SelectComboPaper(int n);

    // A selection set from code raises the combo's click, at once, as the
    // operator's choice does; typing into a combo raises nothing.
    void setListIndex(int combo, int index);
    void cboPrinter_Click(int index);
    void Option1_Click();
    void Option2_Click();

    QComboBox* cboPrinter(int index) const { return m_cboPrinter[index]; }
    QLineEdit* Text1() const { return m_text1; }
    QRadioButton* Option1() const { return m_option1; }
    QRadioButton* Option2() const { return m_option2; }
    skin::SkinnedForm* skin() const { return m_skin; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    frmprn1();
    void unload();

    QLabel* m_label1;
    QComboBox* m_cboPrinter[2];
    QLabel* m_label2;
    QRadioButton* m_option1;
    QRadioButton* m_option2;
    QLabel* m_label3;
    QLineEdit* m_text1;
    skin::SkinnedForm* m_skin = nullptr;
    bool m_unloaded = false;
};

} // namespace windows
