#include "StoreFixture.h"

#include "store/access/CAdoConnection.h"
#include "store/access/CAdoException.h"
#include "store/access/CAdoRecordset.h"
#include "store/access/CAdoTransaction.h"
#include "store/catalog/Catalog.h"
#include "store/postgres/PgSession.h"
#include "support/ThrowawayServer.h"

#include <QElapsedTimer>
#include <QFileInfo>

#include <atomic>
#include <chrono>
#include <thread>

namespace
{
const QString kList = QStringLiteral("SELECT ID FROM ShoppingLists ORDER BY ID");
}

class ConnectionTest : public StoreTest
{
};

class ConnectionEngineTest : public EngineStoreTest
{
};
INSTANTIATE_FOR_BOTH_ENGINES(ConnectionEngineTest);

TEST_F(ConnectionTest, OpensTheHandheldPathInTheDeviceFolder)
{
    makeCatalog();
    CAdoConnection connection(true);
    EXPECT_EQ(connection.Open(Catalog::devicePath()), 0);
    EXPECT_TRUE(connection.isOpen());
    CAdoRecordset set;
    ASSERT_TRUE(set.Open(kList, connection, 1, 3, 8));
    EXPECT_EQ(set.GetRecordCount(), 3);
}

TEST_F(ConnectionTest, MissingFileFailsWithoutBeingCreated)
{
    CAdoConnection connection(true);
    EXPECT_EQ(connection.Open(catalogFile()), CAdoException::CannotOpen);
    EXPECT_FALSE(QFileInfo::exists(catalogFile()));
    EXPECT_FALSE(connection.lastError().isEmpty());

    // Every later use fails by its result and raises nothing.
    CAdoRecordset set;
    EXPECT_FALSE(set.Open(kList, connection, 0, 3, 8));
    EXPECT_FALSE(set.Open(kList, connection, 1, 3, 8));
    EXPECT_TRUE(set.IsEOF());
    EXPECT_EQ(set.GetRecordCount(), -1);
    EXPECT_EQ(set.GetFieldCount(), -1);
    EXPECT_FALSE(connection.Execute(QStringLiteral("CREATE TABLE t (a int)")));
    EXPECT_FALSE(QFileInfo::exists(catalogFile()));
}

TEST_F(ConnectionTest, FileThatIsNoDatabaseIsRefusedAndLeftAlone)
{
    QByteArray garbage;
    for (int i = 0; i < 5000; ++i) {
        garbage.append(static_cast<char>((i * 37 + 11) % 256));
    }
    QFile file(catalogFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(garbage);
    file.close();

    CAdoConnection connection(true);
    EXPECT_EQ(connection.Open(catalogFile()), CAdoException::CannotOpen);
    EXPECT_FALSE(connection.Execute(QStringLiteral("CREATE TABLE t (a int)")));
    CAdoRecordset set;
    EXPECT_FALSE(set.Open(QStringLiteral("CREATE INDEX x ON ShoppingLists (ID)"), connection));
    EXPECT_EQ(bytes(catalogFile()), garbage);
    EXPECT_FALSE(QFileInfo::exists(catalogFile() + QStringLiteral("-journal")));
}

TEST_F(ConnectionTest, ServerThatCannotBeReachedFailsByResultNamingIt)
{
    CAdoConnection connection(true);
    const QString uri =
        QStringLiteral("postgresql://nobody@/grocelle?host=") + home() + QStringLiteral("/no-server&connect_timeout=2");
    EXPECT_EQ(connection.Open(uri), CAdoException::CannotOpen);
    EXPECT_TRUE(connection.lastError().contains(QStringLiteral("PostgreSQL server")))
        << connection.lastError().toStdString();
    EXPECT_FALSE(connection.Execute(QStringLiteral("DELETE FROM ShoppingLists")));
    CAdoRecordset set;
    EXPECT_FALSE(set.Open(kList, connection, 1, 3, 8));
    EXPECT_EQ(Catalog::prepareFile(uri), Catalog::FileState::CannotCreate);
    EXPECT_TRUE(Catalog::fileStateMessage(Catalog::FileState::CannotCreate, uri).contains(home()));
}

TEST_P(ConnectionEngineTest, ExecuteRunsExactlyOneStatement)
{
    makeCatalog();
    CAdoConnection connection(true);
    ASSERT_EQ(connection.Open(location()), 0);
    // A second statement behind the first is refused, and neither runs.
    EXPECT_FALSE(connection.Execute(QStringLiteral("UPDATE ShoppingLists SET QtyToBuy = 7 WHERE ID = 1; "
                                                   "DELETE FROM ShoppingLists")));
    EXPECT_FALSE(connection.lastError().isEmpty());
    EXPECT_EQ(rawValue(QStringLiteral("SELECT count(*) FROM ShoppingLists")), "3");
    EXPECT_EQ(rawValue(QStringLiteral("SELECT QtyToBuy FROM ShoppingLists WHERE ID = 1")), "2");
    // A closing semicolon is no second statement.
    EXPECT_TRUE(connection.Execute(QStringLiteral("UPDATE ShoppingLists SET QtyToBuy = 7 WHERE ID = 1;")));
    EXPECT_EQ(rawValue(QStringLiteral("SELECT QtyToBuy FROM ShoppingLists WHERE ID = 1")), "7");
    EXPECT_FALSE(connection.Execute(QString()));
}

TEST_F(ConnectionTest, AServerThatCannotBeUsedIsNamedWithoutItsPassword)
{
    for (const QString& uri : {QStringLiteral("postgresql://postgres:s3cretpw@/hh%zz"),
                               QStringLiteral("postgres://anna:s3cretpw@pantry.local:5432/hh%zz?password=s3cretpw"),
                               QStringLiteral("postgresql://anna:s3cret@pw@pantry/hh%zz")}) {
        CAdoConnection connection(true);
        EXPECT_EQ(connection.Open(uri), CAdoException::CannotOpen);
        EXPECT_FALSE(connection.lastError().contains(QLatin1String("s3cret"))) << connection.lastError().toStdString();
        EXPECT_FALSE(PgSession::describe(uri).contains(QLatin1String("s3cret")))
            << PgSession::describe(uri).toStdString();
    }
    EXPECT_EQ(PgSession::describe(QStringLiteral("postgresql://anna:pw@pantry/hh%zz")),
              QStringLiteral("postgresql://pantry/hh%zz"));
    // A '/' typed in the password leaves nothing of it behind either.
    EXPECT_EQ(PgSession::describe(QStringLiteral("postgresql://anna:s3/cret@pantry/hh%zz?password=x")),
              QStringLiteral("postgresql://pantry/hh%zz"));
}

TEST_P(ConnectionEngineTest, QuotedTextStaysTextOnAServerWithLegacyStrings)
{
    if (GetParam() != Engine::Postgres) {
        GTEST_SKIP() << "the legacy string mode is PostgreSQL's";
    }
    makeCatalog();
    // The session asks for the legacy mode, as an old database's setting would.
    QString legacy = location();
    const QString searchPath = QStringLiteral("options=-c%20search_path");
    ASSERT_TRUE(legacy.contains(searchPath));
    legacy.replace(searchPath, QStringLiteral("options=-c%20standard_conforming_strings%3Doff%20-c%20search_path"));
    CAdoConnection connection(true);
    ASSERT_EQ(connection.Open(legacy), 0) << connection.lastError().toStdString();

    // A store filter made to end the literal early selects nothing.
    CAdoRecordset set;
    ASSERT_TRUE(set.Open(QStringLiteral("SELECT ID FROM ShoppingLists WHERE Store = ")
                             + Catalog::quoteLiteral(QStringLiteral("\\' OR 1=1 --")),
                         connection));
    EXPECT_TRUE(set.IsEOF());

    // A name with a backslash and a quote is stored as typed, in one statement.
    const QString name = QStringLiteral("a\\'; DELETE FROM x; --");
    ASSERT_TRUE(connection.Execute(QStringLiteral("UPDATE ShoppingLists SET ItemName = ") + Catalog::quoteLiteral(name)
                                   + QStringLiteral(" WHERE ID = 1")))
        << connection.lastError().toStdString();
    EXPECT_EQ(rawValue(QStringLiteral("SELECT ItemName FROM ShoppingLists WHERE ID = 1")), name);
    EXPECT_EQ(rawValue(QStringLiteral("SELECT count(*) FROM ShoppingLists")), "3");
}

TEST_P(ConnectionEngineTest, BoundValuesReachTheEngineAsValues)
{
    makeCatalog();
    CAdoConnection connection(true);
    ASSERT_EQ(connection.Open(location()), 0);
    const QString hostile = QStringLiteral("x' OR 1=1 --\\");

    // A forward-only set counts and reads with its values bound.
    CAdoRecordset set;
    ASSERT_TRUE(set.Open(QStringLiteral("SELECT ItemName FROM ShoppingLists WHERE Store = ? AND QtyToBuy > ? "
                                        "ORDER BY ItemName"),
                         {SqlValue::text(QStringLiteral("Fresh Market")), SqlValue::integer(0)}, connection));
    EXPECT_EQ(set.GetRecordCount(), 1);
    EXPECT_EQ(set.GetField(0).GetText(), "Milk");
    ASSERT_TRUE(set.Open(QStringLiteral("SELECT ItemName FROM ShoppingLists WHERE Store = ?"),
                         {SqlValue::text(hostile)}, connection));
    EXPECT_TRUE(set.IsEOF());

    // A keyset set of bound rows writes back by its keys.
    ASSERT_TRUE(set.Open(QStringLiteral("SELECT ID, ItemName FROM ShoppingLists WHERE ItemName = ?"),
                         {SqlValue::text(QStringLiteral("Kids' Snacks"))}, connection, CAdoRecordset::adOpenKeyset,
                         CAdoRecordset::adLockOptimistic));
    ASSERT_EQ(set.GetRecordCount(), 1);
    set.GetField(1).SetText(hostile);
    set.Update();
    set.Close();
    EXPECT_EQ(rawValue(QStringLiteral("SELECT ItemName FROM ShoppingLists WHERE ID = 3")), hostile);

    // Execute binds the same way; a wrong count of values runs nothing.
    EXPECT_TRUE(connection.Execute(QStringLiteral("UPDATE ShoppingLists SET Store = ? WHERE ID = ?"),
                                   {SqlValue::text(hostile), SqlValue::integer(1)}));
    EXPECT_EQ(rawValue(QStringLiteral("SELECT Store FROM ShoppingLists WHERE ID = 1")), hostile);
    EXPECT_FALSE(connection.Execute(QStringLiteral("UPDATE ShoppingLists SET Store = ? WHERE ID = ?"),
                                    {SqlValue::text(QStringLiteral("Nowhere"))}));
    EXPECT_FALSE(connection.lastError().isEmpty());
    EXPECT_FALSE(set.Open(QStringLiteral("SELECT ID FROM ShoppingLists WHERE Store = ?"), {}, connection));
    EXPECT_EQ(rawValue(QStringLiteral("SELECT count(*) FROM ShoppingLists WHERE Store = 'Nowhere'")), "0");
}

TEST_P(ConnectionEngineTest, SharedObjectFollowsTheMainWindowOrder)
{
    makeCatalog();
    // The member is empty, takes over a created temporary, the temporary goes
    // away, and only then the member opens: it must stay open.
    CAdoConnection member;
    EXPECT_FALSE(member.isOpen());
    {
        CAdoConnection temporary(true);
        member = temporary;
    }
    ASSERT_EQ(member.Open(onSqlite() ? Catalog::devicePath() : location()), 0);
    EXPECT_TRUE(member.Execute(QStringLiteral("UPDATE ShoppingLists SET QtyToBuy = 5 WHERE ID = 2")));

    // Destroying a sharer closes the object for everyone; self-assignment
    // changes nothing.
    {
        CAdoConnection sharer;
        sharer = member;
        sharer = sharer;
        EXPECT_TRUE(sharer.isOpen());
    }
    EXPECT_FALSE(member.isOpen());
    EXPECT_FALSE(member.Execute(QStringLiteral("UPDATE ShoppingLists SET QtyToBuy = 6")));
    EXPECT_EQ(rawValue(QStringLiteral("SELECT QtyToBuy FROM ShoppingLists WHERE ID = 2")), "5");
}

TEST_P(ConnectionEngineTest, ClosingUnderAnOpenRecordsetEndsItsRows)
{
    makeCatalog();
    CAdoConnection connection(true);
    ASSERT_EQ(connection.Open(location()), 0);
    CAdoRecordset forward;
    CAdoRecordset keyset;
    ASSERT_TRUE(forward.Open(kList, connection, 0, 1, 8));
    ASSERT_TRUE(keyset.Open(kList, connection, 1, 3, 8));
    connection.Close();
    EXPECT_TRUE(forward.IsEOF());
    EXPECT_EQ(codeOf([&] { forward.GetField(0).GetText(); }), CAdoException::CannotRead);
    keyset.GetField(0).SetLong(9);
    EXPECT_EQ(codeOf([&] { keyset.Update(); }), CAdoException::CannotWrite);
}

TEST_F(ConnectionTest, WaitsForACatalogHeldByAnotherProgram)
{
    makeCatalog();
    CAdoConnection connection(true);
    ASSERT_EQ(connection.Open(catalogFile()), 0);

    std::atomic<bool> locked{false};
    std::thread other([&] {
        sqlite3* db = nullptr;
        sqlite3_open(catalogFile().toUtf8().constData(), &db);
        sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
        locked = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    });
    while (!locked) {
        std::this_thread::yield();
    }
    QElapsedTimer timer;
    timer.start();
    const bool written = connection.Execute(QStringLiteral("UPDATE ShoppingLists SET QtyToBuy = 4 WHERE ID = 1"));
    const qint64 waited = timer.elapsed();
    other.join();
    EXPECT_TRUE(written) << connection.lastError().toStdString();
    EXPECT_GE(waited, 200);
}

TEST_P(ConnectionEngineTest, TransactionGuardRollsBackUnlessCommitted)
{
    makeCatalog();
    CAdoConnection connection(true);
    ASSERT_EQ(connection.Open(location()), 0);
    const QString qtyOfMilk = QStringLiteral("SELECT QtyToBuy FROM ShoppingLists WHERE ID = 1");

    {
        CAdoTransaction transaction(connection);
        ASSERT_TRUE(transaction.active());
        ASSERT_TRUE(connection.Execute(QStringLiteral("UPDATE ShoppingLists SET QtyToBuy = 7 WHERE ID = 1")));
    }
    EXPECT_EQ(rawValue(qtyOfMilk), "2");

    // An error raised inside the pass leaves the catalog as it was.
    EXPECT_EQ(codeOf([&] {
                  CAdoTransaction transaction(connection);
                  CAdoRecordset set;
                  EXPECT_TRUE(set.Open(QStringLiteral("Select ID, QtyToBuy from ShoppingLists order by ID"), connection,
                                       1, 3, 8));
                  set.GetField(1).SetLong(8);
                  set.Update();
                  set.MoveNext();
                  set.GetField(1).SetLong(70000);
              }),
              CAdoException::ValueRefused);
    EXPECT_EQ(rawValue(qtyOfMilk), "2");

    // An inner guard undoes only its own part; the outer commit keeps the rest.
    {
        CAdoTransaction outer(connection);
        ASSERT_TRUE(connection.Execute(QStringLiteral("UPDATE ShoppingLists SET QtyToBuy = 9 WHERE ID = 1")));
        {
            CAdoTransaction inner(connection);
            ASSERT_TRUE(inner.active());
            ASSERT_TRUE(connection.Execute(QStringLiteral("UPDATE ShoppingLists SET QtyToBuy = 9 WHERE ID = 2")));
        }
        EXPECT_TRUE(outer.commit());
        EXPECT_FALSE(outer.active());
    }
    EXPECT_EQ(rawValue(qtyOfMilk), "9");
    EXPECT_EQ(rawValue(QStringLiteral("SELECT QtyToBuy FROM ShoppingLists WHERE ID = 2")), "0");

    CAdoConnection closed(true);
    CAdoTransaction nothing(closed);
    EXPECT_FALSE(nothing.active());
    EXPECT_FALSE(nothing.commit());
}

TEST_F(ConnectionTest, ServerThatGoesAwayIsNamedAndFoundAgain)
{
    ThrowawayServer server;
    QString why;
    if (!server.create(why)) {
        GTEST_SKIP() << why.toStdString();
    }
    ASSERT_EQ(Catalog::prepareFile(server.uri()), Catalog::FileState::Created);
    CAdoConnection connection(true);
    ASSERT_EQ(connection.Open(server.uri()), 0);
    ASSERT_TRUE(connection.Execute(QStringLiteral("INSERT INTO ShoppingLists (ID, ItemName, QtyToBuy) VALUES "
                                                  "(1, 'Milk', 1), (2, 'Tea', 2)")));
    const QString quantities = QStringLiteral("SELECT QtyToBuy FROM ShoppingLists ORDER BY ID");

    CAdoRecordset direct;
    ASSERT_TRUE(direct.Open(quantities, connection, 1, 3, 8));
    // The server goes away half-way through a pass.
    {
        CAdoTransaction transaction(connection);
        CAdoRecordset set;
        ASSERT_TRUE(set.Open(quantities, connection, 1, 3, 8));
        set.GetField(0).SetLong(0);
        set.Update();
        set.MoveNext();
        ASSERT_TRUE(server.stopImmediately());
        set.GetField(0).SetLong(0);
        // Inside a transaction the writes go to the server together: the
        // failure shows when they are sent, at the latest at the commit.
        set.Update();
        EXPECT_FALSE(transaction.commit());
        EXPECT_TRUE(connection.lastError().contains(QStringLiteral("PostgreSQL server")))
            << connection.lastError().toStdString();
    }
    // Outside one, at once.
    direct.GetField(0).SetLong(0);
    try {
        direct.Update();
        FAIL() << "Update wrote to a server that is gone";
    } catch (const CAdoException& error) {
        EXPECT_EQ(error.m_nCode, CAdoException::CannotWrite);
        EXPECT_TRUE(error.describe().contains(QStringLiteral("PostgreSQL server"))) << error.describe().toStdString();
    }
    EXPECT_FALSE(connection.Execute(QStringLiteral("UPDATE ShoppingLists SET QtyToBuy = 5")));
    EXPECT_TRUE(connection.lastError().contains(QStringLiteral("PostgreSQL server")))
        << connection.lastError().toStdString();

    // Back again: the next statement connects by itself, and the cut-off pass
    // left nothing behind.
    ASSERT_TRUE(server.start());
    CAdoRecordset set;
    ASSERT_TRUE(set.Open(quantities, connection, 1, 3, 8)) << connection.lastError().toStdString();
    EXPECT_EQ(set.GetField(0).GetText(), "1");
    set.MoveNext();
    EXPECT_EQ(set.GetField(0).GetText(), "2");
    set.GetField(0).SetLong(3);
    set.Update();
    EXPECT_TRUE(connection.Execute(QStringLiteral("UPDATE ShoppingLists SET QtyToBuy = 4 WHERE ID = 1")));
}
