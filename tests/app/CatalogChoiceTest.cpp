#include "GrocelleTest.h"

#include "app/CatalogChoice.h"
#include "platform/DeviceFolder.h"
#include "store/catalog/Catalog.h"

#include <QDir>
#include <QSettings>

class CatalogChoiceTest : public GrocelleTest
{
protected:
    void TearDown() override
    {
        qunsetenv("GROCELLE_CATALOG");
        Catalog::setLocation(QString());
        GrocelleTest::TearDown();
    }
};

TEST_F(CatalogChoiceTest, CommandLineThenEnvironmentThenSettings)
{
    const QString uri = QStringLiteral("postgresql://anna:secret@pantry.example:5433/groceries?sslmode=require");
    EXPECT_EQ(CatalogChoice::resolve(QString()), "");
    {
        QSettings settings(DeviceFolder::settingsFile(), QSettings::IniFormat);
        // Longer than the 49 characters of the handheld's text values.
        settings.setValue(QStringLiteral("Catalog"), uri);
    }
    EXPECT_EQ(CatalogChoice::resolve(QString()), uri);
    qputenv("GROCELLE_CATALOG", "relative.cdb");
    EXPECT_EQ(CatalogChoice::resolve(QString()), QDir::current().absoluteFilePath(QStringLiteral("relative.cdb")));
    EXPECT_EQ(CatalogChoice::resolve(QStringLiteral("postgres://bob@host/db")), "postgres://bob@host/db");

    bool ok = false;
    EXPECT_EQ(CatalogChoice::argument({"grocelle", "--catalog", uri}, ok), uri);
    EXPECT_TRUE(ok);
    EXPECT_EQ(CatalogChoice::argument({"grocelle", "--catalog=x.cdb"}, ok), "x.cdb");
    CatalogChoice::argument({"grocelle", "--catalog"}, ok);
    EXPECT_FALSE(ok);

    // The handheld path stands for the chosen catalog; the title names the
    // server, never the password.
    Catalog::setLocation(uri);
    EXPECT_EQ(Catalog::resolve(Catalog::devicePath()), uri);
    EXPECT_EQ(Catalog::displayName(), "PostgreSQL server pantry.example:5433/groceries");
    Catalog::setLocation(QString());
    EXPECT_EQ(Catalog::displayName(), "");
    EXPECT_EQ(Catalog::resolve(Catalog::devicePath()), DeviceFolder::map(Catalog::devicePath()));
}
