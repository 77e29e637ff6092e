#include "app/init.h"

#include "core/DbPassword.h"
#include "core/InstanceLock.h"
#include "core/MessageBoxService.h"
#include "core/ProfileFile.h"
#include "core/ProgramFolder.h"
#include "core/ProgramState.h"
#include "core/Settings.h"
#include "core/TagFormatTable.h"
#include "desktop/FontSubstitution.h"
#include "orders/db/ConnectionString.h"
#include "orders/db/OpenedAhead.h"
#include "windows/frmMain.h"
#include "windows/frmSplash.h"

#include <QFileInfo>

#include <memory>

namespace app::init {

namespace {

StartupHooks defaultHooks()
{
    return StartupHooks{
        [](const std::function<void()>& whileShown) {
            windows::frmSplash splash;
            splash.setWhileShown(whileShown);
            splash.exec();
        },
        [] { return new windows::frmMain; },
    };
}

StartupHooks& hooks()
{
    static StartupHooks h = defaultHooks();
    return h;
}

// Held for the program's life; the system drops it when the process ends.
std::unique_ptr<core::InstanceLock>& instanceLock()
{
    static std::unique_ptr<core::InstanceLock> lock;
    return lock;
}

// False when another instance holds the lock. A lock that cannot be taken at
// all does not keep the program from starting.
bool takeInstanceLock()
{
    auto lock = std::make_unique<core::InstanceLock>();
    const auto result = lock->acquire(core::programFolder() + QStringLiteral("/tolvane.lock"));
    if (result == core::InstanceLock::Result::HeldElsewhere) {
        return false;
    }
    instanceLock() = std::move(lock);
    return true;
}

} // namespace

void setStartupHooks(StartupHooks newHooks)
{
    StartupHooks defaults = defaultHooks();
    hooks().showSplash = newHooks.showSplash ? newHooks.showSplash : defaults.showSplash;
    hooks().createMainForm =
        newHooks.createMainForm ? newHooks.createMainForm : defaults.createMainForm;
}

void resetStartupHooks()
{
    hooks() = defaultHooks();
}

void releaseInstanceLock()
{
    instanceLock().reset();
}

bool Main()
{
    core::init::ProgramState& s = core::init::state();

    if (!takeInstanceLock()) {
        core::msgBox(core::init::programTitle() + QStringLiteral(" 已运行!"),
                     core::init::programTitle());
        return false;
    }
    desktop::substituteFonts();

    s.IniPath = core::programPath(QStringLiteral("bresk.ini"));
    // A settings folder we may not write to leaves the revision unwritten.
    core::Load::writeIni(s.IniPath, QStringLiteral("系统"), QStringLiteral("版本"),
                         core::init::programRevision());

    core::Load::ProfileFile profile;
    profile.load(s.IniPath); // an unreadable file reads as an empty one
    s.LmwPath = core::Load::readIni(profile, QStringLiteral("打印程序"), QStringLiteral("path"));
    s.TagFormatCount = core::init::tagFormatCount(
        core::Load::readIni(profile, QStringLiteral("格式"), QStringLiteral("0")));
    s.TagFormats = core::init::readTagFormats(profile, s.TagFormatCount);

    s.DbPath = core::programPath(QStringLiteral("Data/bresk.db"));
    QString password;
    QString error;
    if (!core::init::readDbPassword(core::programPath(QStringLiteral("dbpassword")), &password,
                                    &error)) {
        core::msgBox(error, core::init::programTitle(), core::MsgButtons::Ok,
                     core::MsgIcon::Critical);
        return false;
    }
    s.ConnStr = orders::db::buildConnectionString(s.DbPath, password);
    password.fill(QChar(0));

    // The key derivation of the encrypted database takes its time while the
    // splash shows anyway; the main window's load takes the connection and
    // tells a failure.
    hooks().showSplash([&s] { orders::db::openAhead(s.ConnStr); });

    if (!QFileInfo(core::resolvePath(s.LmwPath, QStringLiteral("LMW.EXE"))).isFile()) {
        orders::db::dropOpenedAhead();
        core::msgBox(s.LmwPath + QStringLiteral("路径不存在！请确认..."),
                     core::init::programTitle());
        return false;
    }

    windows::frmMain* form = hooks().createMainForm();
    orders::db::dropOpenedAhead(); // one the window did not take
    if (!form) {
        return false;
    }
    form->setAttribute(Qt::WA_DeleteOnClose);
    s.MainForm = form;
    form->show();
    return true;
}

} // namespace app::init
