/*
 * Builds the operator's messages for a save or delete that stopped. Each function words what was
 * not done, substitutes the trimmed keys, and passes the sentence to withReason, which adds the
 * database's reason. The texts state that nothing was kept, so a caller may show them only after
 * the transaction has been undone or was never committed.
 */
#include "orders/SaveFailureText.h"

namespace orders {

namespace {

// An empty reason leaves the sentence as it is, so no heading stands without text behind it.
QString withReason(const QString& what, const QString& dbError)
{
    QString text = what;
    if (!dbError.isEmpty())
        text += QStringLiteral("\n数据库错误：") + dbError;
    return text;
}

} // namespace

QString saveFailureText(const SaveStep& step, const QString& sampleNo, const QString& styleNo,
                        const QString& dbError)
{
    const QString sample = sampleNo.trimmed();
    const QString style = styleNo.trimmed();
    const QString color = step.color.trimmed();
    const QString size = step.size.trimmed();
    QString what;
    // An add and an ask of the same record share one sentence, since for the operator both mean it
    // was not stored.
    switch (step.kind) {
    case SaveStep::Kind::AddMain:
    case SaveStep::Kind::AskMain:
        what = QStringLiteral("Sample No:%1 的订单记录未能保存。").arg(sample);
        break;
    case SaveStep::Kind::AddColor:
        what = QStringLiteral("Style No:%1 的颜色 Color No:%2 未能保存。").arg(style, color);
        break;
    case SaveStep::Kind::AddQuantity:
    case SaveStep::Kind::AskQuantity:
        // The three texts go in through one arg call, so a style number containing "%2" is shown
        // as it is and not replaced by the colour.
        what = QStringLiteral("Style No:%1 Color No:%2 Size:%3 的数量未能保存。")
                   .arg(style, color, size);
        break;
    case SaveStep::Kind::DeleteColor:
        what =
            QStringLiteral("Style No:%1 已不在表中的颜色 Color No:%2 未能删除。").arg(style, color);
        break;
    case SaveStep::Kind::DeleteSize:
        what = QStringLiteral("Style No:%1 已不在表中的尺码 Size:%2 未能删除。").arg(style, size);
        break;
    }
    what = QStringLiteral("保存中断！") + what +
           QStringLiteral("\n整个保存已经撤销，数据库仍是保存前的内容。");
    return withReason(what, dbError);
}

QString saveReadFailureText(const QString& sampleNo, const QString& dbError)
{
    return withReason(
        QStringLiteral("保存中断！无法读取 Sample No:%1 的已存记录，没有写入任何内容。")
            .arg(sampleNo.trimmed()),
        dbError);
}

QString saveNotStoredText(const QString& sampleNo, const QString& dbError)
{
    return withReason(
        QStringLiteral("保存中断！Sample No:%1 的订单没有保存，数据库仍是保存前的内容。")
            .arg(sampleNo.trimmed()),
        dbError);
}

QString deleteFailureText(DeleteStage stage, const QString& sampleNo, const QString& styleNo,
                          const QString& dbError)
{
    QString what;
    // The stage selects the key shown: the order record is named by its sample number, colours and
    // quantities by the style number.
    switch (stage) {
    case DeleteStage::Main:
        what = QStringLiteral("Sample No:%1 的订单记录未能删除。").arg(sampleNo.trimmed());
        break;
    case DeleteStage::Colors:
        what = QStringLiteral("Style No:%1 的颜色未能删除。").arg(styleNo.trimmed());
        break;
    case DeleteStage::Quantities:
        what = QStringLiteral("Style No:%1 的数量未能删除。").arg(styleNo.trimmed());
        break;
    }
    return withReason(QStringLiteral("删除中断！") + what +
                          QStringLiteral("\n订单、颜色和数量都没有删除。"),
                      dbError);
}

} // namespace orders
