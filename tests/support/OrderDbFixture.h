#pragma once

#include "orders/db/OrderDatabase.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

// A fresh encrypted order database made from data/schema in a temporary
// program folder, removed with the fixture:
//
//   OrderDbFixture db;                       // empty tables
//   OrderDbFixture seeded(OrderDbFixture::Seeded); // with the starting rows
//   QVERIFY2(db.isValid(), qPrintable(db.error()));
//   db.installState();                       // program folder, DbPath, ConnStr
//   auto conn = db.open();                   // a connection of its own
//
// Layout: <programFolder>/dbpassword (mode 600) and <programFolder>/Data/bresk.db.
class OrderDbFixture
{
public:
    enum Content
    {
        Empty,
        Seeded
    };

    explicit OrderDbFixture(Content content = Empty);

    bool isValid() const { return m_valid; }
    QString error() const { return m_error; }

    QString programFolder() const;
    QString dbPath() const;
    QString password() const;
    QString connStr() const;

    // Points the program at this folder: core::setProgramFolder and
    // core::init::state().DbPath and ConnStr.
    void installState() const;

    // A new open connection, or null (with a warning) when it does not open.
    std::unique_ptr<orders::db::OrderDatabase> open() const;

private:
    QTemporaryDir m_dir;
    bool m_valid = false;
    QString m_error;
};
