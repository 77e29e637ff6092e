/*
 * Converts quantities and multi-line texts between stored and displayed form, and recognises the
 * Enter key.
 */
#include "orders/OrderLookupText.h"

#include <Qt>

namespace orders {

QString quantityText(double quantity)
{
    return QString::number(quantity, 'g', 15);
}

QString quaForBox(const QString& stored)
{
    QString text = stored;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

QString quaForStore(const QString& shown)
{
    // Existing CR LF pairs are reduced to LF first; otherwise the next step would turn them into
    // CR CR LF.
    QString text = quaForBox(shown);
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

bool isEnterKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == 13;
}

} // namespace orders
