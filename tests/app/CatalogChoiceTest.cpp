#include "CatalogSeed.h"
#include "GrocelleTest.h"

#include "app/CatalogChoice.h"
#include "platform/DeviceFolder.h"
#include "platform/Translations.h"
#include "store/catalog/Catalog.h"

#include <QDir>
#include <QProcess>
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

    // The handheld path stands for the chosen catalog; the title names the
    // server, never the password.
    Catalog::setLocation(uri);
    EXPECT_EQ(Catalog::resolve(Catalog::devicePath()), uri);
    EXPECT_EQ(Catalog::displayName(), "PostgreSQL server pantry.example:5433/groceries");
    Catalog::setLocation(QString());
    EXPECT_EQ(Catalog::displayName(), "");
    EXPECT_EQ(Catalog::resolve(Catalog::devicePath()), DeviceFolder::map(Catalog::devicePath()));
}

TEST_F(CatalogChoiceTest, TheCopyIsToldInTheUsersLanguage)
{
    // A copy without its two catalogs, in German.
    ASSERT_TRUE(Translations::install(QStringLiteral("de")));
    testing::internal::CaptureStderr();
    const int refused = CatalogChoice::copyCommand({"grocelle", "--copy-catalog", "only-one.cdb"});
    const QString told = QString::fromStdString(testing::internal::GetCapturedStderr());
    Translations::install(QStringLiteral("en"));
    EXPECT_EQ(refused, 2);
    EXPECT_EQ(told, "Aufruf: grocelle --copy-catalog FROM TO [--replace]\n");

    // The program's own report of a copy: the figures and names as in
    // English, the words German.
    const QString from = CatalogSeed::write({{QStringLiteral("Milk"), 1}, {QStringLiteral("Eggs"), 2}});
    const QString to = homeFile(QStringLiteral("copy.cdb"));
    QProcessEnvironment german = QProcessEnvironment::systemEnvironment();
    german.remove(QStringLiteral("LANGUAGE"));
    german.remove(QStringLiteral("LC_ALL"));
    german.remove(QStringLiteral("LC_MESSAGES"));
    german.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    QProcess copy;
    copy.setProcessEnvironment(german);
    copy.start(QStringLiteral(GROCELLE_BINARY), {QStringLiteral("--copy-catalog"), from, to});
    ASSERT_TRUE(copy.waitForFinished(30000));
    EXPECT_EQ(copy.exitCode(), 0) << copy.readAllStandardError().toStdString();
    const QStringList lines = QString::fromUtf8(copy.readAllStandardOutput()).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 4) << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(
        lines[0],
        QStringLiteral("Von %1 nach %2 kopiert \u2013 Zeilen: 2, Eintr\u00e4ge des R\u00fcckg\u00e4ngig-Verlaufs: 0.")
            .arg(from, to));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Pr\u00fcfsumme von %1: ").arg(from))) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Pr\u00fcfsumme von %1: ").arg(to))) << lines[2].toStdString();
    EXPECT_EQ(lines[1].section(QLatin1Char(' '), -1), lines[2].section(QLatin1Char(' '), -1));
    EXPECT_EQ(lines[3], "");
}
