/*
 * Runs the start-up in a fixed order and fills the shared program state on the way: instance lock,
 * fonts, settings, database password, splash, label program check, main window. A failed step ends
 * the start with false, and the steps after it do not run. The splash and the main form come from
 * replaceable hooks, which live in a function-local static like the lock, so both are made on
 * first use.
 */
#include "startup/init.h"

#include "orders/db/ConnectionString.h"
#include "orders/frmMain.h"
#include "platform/InstanceLock.h"
#include "platform/MessageBoxService.h"
#include "platform/ProgramFolder.h"
#include "startup/DbPassword.h"
#include "startup/FontSubstitution.h"
#include "startup/ProfileFile.h"
#include "startup/ProgramState.h"
#include "startup/Settings.h"
#include "startup/TagFormatTable.h"
#include "startup/frmSplash.h"

#include <QFileInfo>

#include <memory>

namespace init {

namespace {

StartupHooks defaultHooks()
{
    return StartupHooks{
        [] {
            frmSplash splash;
            splash.exec();
        },
        [] { return new frmMain; },
    };
}

StartupHooks& hooks()
{
    static StartupHooks h = defaultHooks();
    return h;
}

// Held for the program's life; the system drops it when the process ends.
std::unique_ptr<platform::InstanceLock>& instanceLock()
{
    static std::unique_ptr<platform::InstanceLock> lock;
    return lock;
}

// False when another instance holds the lock. A lock that cannot be taken at
// all does not keep the program from starting.
bool takeInstanceLock()
{
    // The lock is kept in a local until the result is known; when another instance holds it, this
    // object is destroyed on return and the static stays as it was.
    auto lock = std::make_unique<platform::InstanceLock>();
    const auto result = lock->acquire(platform::programFolder() + QStringLiteral("/tolvane.lock"));
    if (result == platform::InstanceLock::Result::HeldElsewhere) {
        return false;
    }
    instanceLock() = std::move(lock);
    return true;
}

} // namespace

void setStartupHooks(StartupHooks newHooks)
{
    // An empty hook falls back to its default, so a caller may replace just one: setting only
    // showSplash still creates a real frmMain.
    StartupHooks defaults = defaultHooks();
    hooks().showSplash = newHooks.showSplash ? newHooks.showSplash : defaults.showSplash;
    hooks().createMainForm =
        newHooks.createMainForm ? newHooks.createMainForm : defaults.createMainForm;
}

void resetStartupHooks()
{
    hooks() = defaultHooks();
}

QString programTitle()
{
    return QStringLiteral("tolvane");
}

QString programRevision()
{
    return QStringLiteral(TOLVANE_VERSION).section(QLatin1Char('.'), 3, 3);
}

void releaseInstanceLock()
{
    instanceLock().reset();
}

std::int32_t swallowMsg(std::int32_t, std::int32_t, std::int32_t, std::int32_t)
{
    return 1;
}

bool Main()
{
    ProgramState& s = state();

    // Comes before the settings are written, so a second instance leaves the file alone.
    if (!takeInstanceLock()) {
        platform::msgBox(programTitle() + QStringLiteral(" 已运行!"), programTitle());
        return false;
    }
    substituteFonts();

    s.IniPath = platform::programPath(QStringLiteral("bresk.ini"));
    // A settings folder we may not write to leaves the revision unwritten.
    Load::writeIni(s.IniPath, QStringLiteral("系统"), QStringLiteral("版本"), programRevision());

    // Loaded after the revision is written, so the profile reflects the file as this start leaves
    // it.
    Load::ProfileFile profile;
    profile.load(s.IniPath); // an unreadable file reads as an empty one
    s.LmwPath = Load::readIni(profile, QStringLiteral("打印程序"), QStringLiteral("path"));
    s.TagFormatCount =
        tagFormatCount(Load::readIni(profile, QStringLiteral("格式"), QStringLiteral("0")));
    // Needs the count set just above.
    s.TagFormats = readTagFormats(profile, s.TagFormatCount);

    s.DbPath = platform::programPath(QStringLiteral("Data/bresk.db"));
    QString password;
    QString error;
    if (!readDbPassword(platform::programPath(QStringLiteral("dbpassword")), &password, &error)) {
        platform::msgBox(error, programTitle(), platform::MsgButtons::Ok,
                         platform::MsgIcon::Critical);
        return false;
    }
    s.ConnStr = orderdb::buildConnectionString(s.DbPath, password);
    password.fill(QChar(0));

    hooks().showSplash();

    // isFile is false for a missing path and for a folder alike; the check runs only once the
    // splash has closed.
    if (!QFileInfo(platform::resolvePath(s.LmwPath, QStringLiteral("LMW.EXE"))).isFile()) {
        platform::msgBox(s.LmwPath + QStringLiteral("路径不存在！请确认..."), programTitle());
        return false;
    }

    frmMain* form = hooks().createMainForm();
    if (!form) {
        return false;
    }
    // Qt deletes the form when it closes, so nothing else may delete it after that.
    form->setAttribute(Qt::WA_DeleteOnClose);
    s.MainForm = form;
    form->show();
    return true;
}

} // namespace init
