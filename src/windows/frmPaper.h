#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QCloseEvent;
class QLabel;

namespace core {
class Clock;
class IntervalTimer;
} // namespace core

namespace skin {
class SkinnedForm;
}

namespace windows {

// The printer status window "打印机状态": a headline its callers write, and
// below it the current printer's state and job list, refreshed every 2000 ms.
// It unloads itself at the first tick that finds the queue empty. The
// program-wide PaperBusy is true from its load to its unload; the print run
// waits on that flag.
//
// One instance at most. It is loaded by load(), by a write to its headline
// (then it stays hidden unless someone shows it) and by a modal show.
class frmPaper : public QWidget
{
    Q_OBJECT

public:
    ~frmPaper() override;

    // The one instance: made, shown without blocking, its load run, when not
    // loaded; a loaded one is shown (and raised) as it is.
    static frmPaper& load();
    // The one instance, made and its load run when not loaded; not shown.
    static frmPaper& loadHidden();
    // The loaded window or nullptr.
    static frmPaper* loaded();
    // Writes Label1(0); loads the window first when unloaded, without
    // showing it.
    static void setHeadline(const QString& text);
    // Consulted at each timer tick besides the current printer's queue: while
    // it returns true the queue counts as not empty (the print run's label
    // program still running). Empty: no hook.
    static void setPendingJobHook(std::function<bool()> hook);
    // Where Timer1 takes its ticks from; nullptr: the system clock. Takes
    // effect at the next load.
    static void setClock(core::Clock* clock);

    // Enables Timer1 (when it is not running) and the close image again, as
    // the print run does at its end.
    void enableWatch();
    // Shows the window modally and returns once it has unloaded.
    void showModalUntilUnloaded();

    QString headline() const;
    QLabel* Label1() const { return m_label1; } // Label1(0)
    QLabel* Label2() const { return m_label2; }
    skin::SkinnedForm* skin() const { return m_skin; }
    bool timerRunning() const;

Q_SIGNALS:
    void unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    frmPaper();
    void Form_Load();
    void Timer1_Timer();
    void showStatus();
    void unload();

    QLabel* m_label1;
    QLabel* m_label2;
    skin::SkinnedForm* m_skin = nullptr;
    std::unique_ptr<core::IntervalTimer> m_timer1;
    bool m_unloaded = false;
};

} // namespace windows
