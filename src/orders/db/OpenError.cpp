/*
 * Turns the cause of a failed open into the message shown to the operator, with the path in the
 * platform's separators. Causes with a known remedy return their own text, and the rest share a
 * general one at the end.
 */
#include "orders/db/OpenError.h"

#include <QDir>

namespace orders::db {

QString describeOpenError(OpenError error, const QString& file, const QString& detail)
{
    const QString name = QDir::toNativeSeparators(file);
    switch (error) {
    case OpenError::None:
        return {};
    // Names no file, because open() has not yet learned the path when this cause arises.
    case OpenError::BadConnectionString:
        return QStringLiteral("订单数据库的连接设置不完整，无法打开。\n请重新安装程序。");
    case OpenError::Missing:
        return QStringLiteral("找不到订单数据库：\n%1\n"
                              "请从备份恢复该文件，或重新运行安装步骤以创建新的数据库。")
            .arg(name);
    case OpenError::ReadOnly:
        return QStringLiteral("订单数据库是只读的，订单无法保存：\n%1\n"
                              "请让该文件和它所在的文件夹可以写入，然后重新启动程序。")
            .arg(name);
    case OpenError::WrongPassword:
        return QStringLiteral("数据库密码不对，无法打开订单数据库：\n%1\n"
                              "请确认程序文件夹中 dbpassword 文件里的密码。"
                              "如果密码无误，则该文件已损坏，请从备份恢复。")
            .arg(name);
    case OpenError::NotADatabase:
        return QStringLiteral("该文件不是本程序的订单数据库：\n%1\n"
                              "请用订单数据库的备份替换它，或重新运行安装步骤。")
            .arg(name);
    case OpenError::Damaged:
        return QStringLiteral("订单数据库已损坏：\n%1\n请从备份恢复该文件。").arg(name);
    case OpenError::NoEncryption:
        return QStringLiteral("数据库程序库不支持加密，无法打开订单数据库：\n%1\n"
                              "请按安装说明重新安装程序（需要 SQLCipher）。")
            .arg(name);
    case OpenError::Other:
        break;
    }
    QString text = QStringLiteral("无法打开订单数据库：\n%1").arg(name);
    // Added after the path has been filled in, so a "%1" inside a file name is not taken for the
    // detail's place.
    if (!detail.isEmpty())
        text += QStringLiteral("\n（%1）").arg(detail);
    return text;
}

} // namespace orders::db
