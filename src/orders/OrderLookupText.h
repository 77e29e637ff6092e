#pragma once

#include <QString>

namespace orders {

// A stored quantity as the grid shows it: "5", "2.5", no exponent for the
// counts an order holds.
QString quantityText(double quantity);

// The quality text between the database (lines end in CR LF) and the
// multi-line box (lines end in LF).
QString quaForBox(const QString& stored);
QString quaForStore(const QString& shown);

// True for the Enter key, as Qt reports it from either key or as the code
// 13 that other parts of the window pass to reload an order.
bool isEnterKey(int key);

} // namespace orders
