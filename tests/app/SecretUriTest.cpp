#include "GrocelleTest.h"
#include "MainWindowHarness.h"
#include "ProgramRun.h"

#include "mainwnd/CMainDlg.h"
#include "store/catalog/Catalog.h"

namespace
{
// Catalog addresses that cannot be used, each with a password: ones libpq
// reads, and ones it cannot (a bad escape, a '/' or '?' typed in the password).
QStringList addressesWithPasswords(const QString& home)
{
    const QString nowhere = QStringLiteral("host=") + home + QStringLiteral("/no-server&connect_timeout=2");
    return {QStringLiteral("postgresql://anna:s3cretpw@/hh?") + nowhere,
            QStringLiteral("postgres://anna@/hh?password=s3cretpw&") + nowhere,
            QStringLiteral("postgresql://postgres:s3cretpw@/hh%zz"),
            QStringLiteral("postgresql://anna:s3cret%zz@pantry/hh"),
            QStringLiteral("postgresql://anna:s3cret/pw@pantry/hh%zz"),
            QStringLiteral("postgresql://anna:s3cret?pw@pantry/hh%zz?password=s3cretpw")};
}

// stderr of the program run with arguments.
QString errorsOf(const QStringList& arguments)
{
    return QString::fromUtf8(ProgramRun::run(arguments).err);
}
} // namespace

class SecretUriTest : public GrocelleTest
{
protected:
    void TearDown() override
    {
        Catalog::setLocation(QString());
        GrocelleTest::TearDown();
    }
};

TEST_F(SecretUriTest, NoPasswordReachesTheTitleBarAMessageOrStderr)
{
    for (const QString& uri : addressesWithPasswords(home())) {
        SCOPED_TRACE(uri.toStdString());
        Catalog::setLocation(uri);
        {
            MainWindowHarness main;
            EXPECT_FALSE(main->windowTitle().contains(QLatin1String("s3cret"))) << main->windowTitle().toStdString();
        }
        EXPECT_FALSE(messages.isEmpty());
        for (const MessageService::Box& box : boxes) {
            EXPECT_FALSE(box.text.contains(QLatin1String("s3cret"))) << box.text.toStdString();
            EXPECT_FALSE(box.detail.contains(QLatin1String("s3cret"))) << box.detail.toStdString();
        }
        messages.clear();
        boxes.clear();
        Catalog::setLocation(QString());

        const QString file = homeFile(QStringLiteral("copy.cdb"));
        for (const QStringList& arguments : {QStringList{QStringLiteral("--copy-catalog"), uri, file},
                                             QStringList{QStringLiteral("--copy-catalog"), file, uri},
                                             QStringList{QStringLiteral("--serve"), QStringLiteral("--catalog"), uri,
                                                         QStringLiteral("--port"), QStringLiteral("0")}}) {
            const QString errors = errorsOf(arguments);
            EXPECT_FALSE(errors.isEmpty()) << arguments.join(' ').toStdString();
            EXPECT_FALSE(errors.contains(QLatin1String("s3cret"))) << errors.toStdString();
        }
    }
}
