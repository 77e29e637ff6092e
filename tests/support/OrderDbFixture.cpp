/*
 * Builds a temporary program folder and creates the order database in it, all in the constructor.
 * A step that fails sets m_error and ends the work, so m_valid turns true only when
 * createDatabase() succeeds; check isValid() before using the rest. The paths and the connection
 * string are derived from the temporary folder, and installState() and open() build on them.
 */
#include "support/OrderDbFixture.h"

#include "support/TestPaths.h"

#include "core/ProgramFolder.h"
#include "core/ProgramState.h"
#include "orders/db/ConnectionString.h"
#include "orders/db/DatabaseMaker.h"

#include <QDir>
#include <QFile>

namespace {
// A test password with the characters a connection string must carry whole.
const QString TestPassword = QStringLiteral("k7pq;2wm'4\"vz=8x");
} // namespace

OrderDbFixture::OrderDbFixture(Content content)
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder: ") + m_dir.errorString();
        return;
    }
    if (!QDir(m_dir.path()).mkpath(QStringLiteral("Data"))) {
        m_error = QStringLiteral("cannot make the Data folder");
        return;
    }
    QFile passwordFile(programFolder() + QStringLiteral("/dbpassword"));
    // The rights are narrowed before the password is written, so it does not lie in a file with
    // wider ones. The && chain stops at the first failure, which errorString() then describes.
    if (!passwordFile.open(QIODevice::WriteOnly) ||
        !passwordFile.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        passwordFile.write(TestPassword.toUtf8() + '\n') < 0) {
        m_error = QStringLiteral("cannot write dbpassword: ") + passwordFile.errorString();
        return;
    }
    // Closing flushes the buffered line to disk before the database is made.
    passwordFile.close();
    m_valid = orders::db::createDatabase(
        dbPath(), TestPassword, testpaths::sourceDir() + QStringLiteral("/data/schema"),
        content == Seeded ? orders::db::Seed::StartingRows : orders::db::Seed::None, &m_error);
}

QString OrderDbFixture::programFolder() const
{
    return m_dir.path();
}

QString OrderDbFixture::dbPath() const
{
    return m_dir.path() + QStringLiteral("/Data/bresk.db");
}

QString OrderDbFixture::password() const
{
    return TestPassword;
}

QString OrderDbFixture::connStr() const
{
    // Built by the program's own function and not joined by hand, because the test password holds
    // a semicolon, both quotes and an equals sign, which would break up a plain list of key=value
    // pairs.
    return orders::db::buildConnectionString(dbPath(), TestPassword);
}

void OrderDbFixture::installState() const
{
    core::setProgramFolder(programFolder());
    core::init::state().DbPath = dbPath();
    core::init::state().ConnStr = connStr();
}

std::unique_ptr<orders::db::OrderDatabase> OrderDbFixture::open() const
{
    auto db = std::make_unique<orders::db::OrderDatabase>();
    // Kept local, so a connection that does not open leaves error() and isValid() as the
    // constructor set them.
    QString error;
    if (!db->open(connStr(), &error)) {
        qWarning("OrderDbFixture: %s", qPrintable(error));
        return nullptr;
    }
    return db;
}
