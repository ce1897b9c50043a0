// SPDX-License-Identifier: GPL-3.0-or-later
#include "cashdesk/card_terminal_settings.h"
#include "db_fixture.h"
#include "platform/settings.h"
#include "shell/hidden_settings_code.h"
#include "db/schema.h"
#include "test_helpers.h"
#include "test_registry.h"

#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace card_terminal_settings_test {

using namespace tarvan;
using namespace tarvan::cashdesk;

const QString PC1 = QStringLiteral("PC1");
const QString PC2 = QStringLiteral("PC2");

// Companies "computer:number:mark" and banks "computer:company:bank:mark", separated by blanks,
// registered in that order (so the row keys follow it).
void setUp(const QString &companies, const QString &banks)
{
    for (const QString &c : companies.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList f = c.split(QLatin1Char(':'));
        const qint64 key = registerCompany(f[0], QStringLiteral("شرکت") + f[1], f[1].toLongLong());
        if (f[2] == QLatin1String("1"))
            db::exec(QStringLiteral("UPDATE \"SHERKATPOS\" SET \"GROHKAR\" = '1' WHERE \"primar\" = ?"), {key});
    }
    for (const QString &b : banks.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList f = b.split(QLatin1Char(':'));
        TerminalCompany owner;
        owner.computer = f[0];
        owner.number = f[1].toLongLong();
        owner.name = QStringLiteral("شرکت") + f[1];
        const qint64 key = registerBank(owner, QStringLiteral("بانک") + f[2], QStringLiteral("10.0.0.") + f[2],
                                        f[2].toLongLong(), QStringLiteral("17000"), QStringLiteral("10"));
        if (f[3] == QLatin1String("1"))
            db::exec(QStringLiteral("UPDATE \"BANKPOS\" SET \"b3\" = 1 WHERE \"primar\" = ?"), {key});
    }
}

// Every row with its mark, in key order: "PC1:1:1" for companies, "PC1:1:2:0" for banks.
QString companyMarks()
{
    QStringList out;
    for (const TerminalCompany &c : allCompanies())
        out << QStringLiteral("%1:%2:%3").arg(c.computer).arg(c.number).arg(c.active);
    return out.join(QLatin1Char(' '));
}

QString bankMarks()
{
    QStringList out;
    for (const TerminalBank &b : allBanks())
        out << QStringLiteral("%1:%2:%3:%4").arg(b.computer).arg(b.companyNumber).arg(b.bankNumber).arg(b.active);
    return out.join(QLatin1Char(' '));
}

class CardTerminalSettingsTest : public QObject
{
    Q_OBJECT
private slots:
    void companyChoice_data() { test::addEngineRows(); }
    void companyChoice()
    {
        test::DbFixture fixture(test::engineFromData());
        setUp(QStringLiteral("PC1:2:1 PC1:1:0 PC1:1:0 PC2:1:1"), QStringLiteral("PC1:2:1:1"));

        // Two companies numbered 1: only the first becomes active; bank marks stay.
        QList<TerminalCompany> shown = chooseCompany(PC1, 1);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(companyMarks(), QStringLiteral("PC1:2:0 PC1:1:1 PC1:1:0 PC2:1:1"));
        QCOMPARE(shown.first().key, allCompanies().at(1).key);
        QCOMPARE(bankMarks(), QStringLiteral("PC1:2:1:1"));

        // A number without a row: no company stays active, the active bank still is.
        shown = chooseCompany(PC1, 3);
        QVERIFY(shown.isEmpty());
        QCOMPARE(companyMarks(), QStringLiteral("PC1:2:0 PC1:1:0 PC1:1:0 PC2:1:1"));
        QCOMPARE(activeTerminal(PC1)->companyNumber, 2);
    }

    void bankChoice_data() { test::addEngineRows(); }
    void bankChoice()
    {
        test::DbFixture fixture(test::engineFromData());
        setUp(QStringLiteral("PC1:1:0 PC2:1:1"), QStringLiteral("PC1:1:1:1 PC1:1:2:0 PC1:2:2:0 PC1:1:2:0 PC2:1:2:1"));

        // Without an active company nothing changes.
        QVERIFY(!chooseBank(PC1, 2).done);
        QCOMPARE(bankMarks(), QStringLiteral("PC1:1:1:1 PC1:1:2:0 PC1:2:2:0 PC1:1:2:0 PC2:1:2:1"));

        chooseCompany(PC1, 1);
        BankChoice choice = chooseBank(PC1, 2);
        QVERIFY(choice.done);
        QCOMPARE(choice.shown.size(), 1);
        QCOMPARE(choice.shown.first().ipAddress, QStringLiteral("10.0.0.2"));
        QCOMPARE(bankMarks(), QStringLiteral("PC1:1:1:0 PC1:1:2:1 PC1:2:2:0 PC1:1:2:0 PC2:1:2:1"));

        // A second mark set by hand: the next choice leaves exactly one.
        db::exec(QStringLiteral("UPDATE \"BANKPOS\" SET \"b3\" = 1 WHERE \"NAME\" = ?"), {PC1});
        chooseBank(PC1, 1);
        QCOMPARE(bankMarks(), QStringLiteral("PC1:1:1:1 PC1:1:2:0 PC1:2:2:0 PC1:1:2:0 PC2:1:2:1"));

        // The active company has no bank 4: every bank of the computer loses its mark.
        choice = chooseBank(PC1, 4);
        QVERIFY(choice.done);
        QVERIFY(choice.shown.isEmpty());
        QCOMPARE(bankMarks(), QStringLiteral("PC1:1:1:0 PC1:1:2:0 PC1:2:2:0 PC1:1:2:0 PC2:1:2:1"));
        QVERIFY(!activeTerminal(PC1));
        QCOMPARE(activeTerminal(PC2)->bankNumber, 2);
    }

    void showForComputer_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("companies");
        QTest::addColumn<QString>("banks");
        QTest::addColumn<int>("company");
        QTest::addColumn<int>("bank");
        QTest::addColumn<QString>("banksAfter"); // empty: unchanged
        struct Case {
            const char *name, *companies, *banks;
            int company, bank;
            const char *banksAfter;
        };
        const Case cases[] = {
            {"no companies", "PC2:1:1", "PC2:1:1:1", 0, 0, ""},
            {"company 2, bank 3", "PC1:1:0 PC1:2:1 PC2:2:1", "PC1:2:1:0 PC1:2:3:1 PC2:2:3:1", 2, 3, ""},
            {"active bank of an inactive company", "PC1:1:1 PC1:2:0", "PC1:2:1:1", 1, 0, ""},
            {"active company numbered 5", "PC1:5:1", "PC1:5:1:1", 0, 0, ""},
            {"active bank numbered 6", "PC1:1:1", "PC1:1:6:1", 1, 0, ""},
            {"second bank mark set by hand", "PC1:1:1", "PC1:1:2:1 PC1:1:3:1 PC2:1:1:1", 1, 2,
             "PC1:1:2:1 PC1:1:3:0 PC2:1:1:1"},
        };
        const bool pg = test::DbFixture::postgresAvailable();
        if (!pg && qEnvironmentVariable("CI") == QLatin1String("true"))
            qFatal("TARVAN_TEST_PG is not set: CI must run the PostgreSQL tests");
        for (const char *engine : {"sqlite", "postgresql"}) {
            if (QLatin1String(engine) == QLatin1String("postgresql") && !pg)
                continue;
            for (const Case &c : cases)
                QTest::addRow("%s: %s", engine, c.name)
                    << QString::fromLatin1(engine) << QString::fromLatin1(c.companies) << QString::fromLatin1(c.banks)
                    << c.company << c.bank << QString::fromLatin1(c.banksAfter);
        }
    }
    void showForComputer()
    {
        QFETCH(QString, engine);
        QFETCH(QString, companies);
        QFETCH(QString, banks);
        QFETCH(int, company);
        QFETCH(int, bank);
        QFETCH(QString, banksAfter);
        test::DbFixture fixture(engine == QLatin1String("sqlite") ? test::Engine::SQLite : test::Engine::PostgreSQL);
        setUp(companies, banks);
        const QString companiesBefore = companyMarks();
        const QString banksBefore = bankMarks();
        const TerminalButtons b = tarvan::cashdesk::showForComputer(PC1);
        QCOMPARE(b.company, company);
        QCOMPARE(b.bank, bank);
        QCOMPARE(companyMarks(), companiesBefore);
        QCOMPARE(bankMarks(), banksAfter.isEmpty() ? banksBefore : banksAfter);
        if (bank) {
            QCOMPARE(b.banks.size(), 1);
            QCOMPARE(b.banks.first().bankNumber, bank);
        }
    }

    void registrationAndDeletes_data() { test::addEngineRows(); }
    void registrationAndDeletes()
    {
        test::DbFixture fixture(test::engineFromData());
        setUp(QStringLiteral("PC1:1:0 PC2:1:0"), QString());
        // A bank belongs to the computer of the company row it was registered from.
        const TerminalCompany other = allCompanies().at(1);
        registerBank(other, QStringLiteral("ملت"), QStringLiteral("not an address"), 3, QStringLiteral("abc"),
                     QStringLiteral("x"));
        QCOMPARE(banksOf(PC2).size(), 1);
        const TerminalBank b = banksOf(PC2).first();
        QCOMPARE(b.companyName, other.name);
        QCOMPARE(b.ipAddress, QStringLiteral("not an address"));
        QCOMPARE(b.port, QStringLiteral("abc"));
        QCOMPARE(b.active, 0);
        // Rows inserted without port and invoice number get the defaults.
        db::exec(QStringLiteral("INSERT INTO \"BANKPOS\" (\"NAME\", \"b1\", \"b2\") VALUES (?, 1, 1)"), {PC1});
        QCOMPARE(banksOf(PC1).first().port, QStringLiteral("17000"));
        QCOMPARE(banksOf(PC1).first().invoiceNumber, QStringLiteral("10"));

        // Rows written through the grids are stored as typed, marks included.
        TerminalBank edited = banksOf(PC1).first();
        edited.active = 1;
        edited.ipAddress = QStringLiteral("10.1.1.1");
        QCOMPARE(saveBank(edited), edited.key);
        QCOMPARE(activeTerminal(PC1)->ipAddress, QStringLiteral("10.1.1.1"));
        TerminalCompany added{0, PC1, QStringLiteral("دستي"), 7, QStringLiteral("1")};
        added.key = saveCompany(added);
        QVERIFY(added.key > 0);
        QCOMPARE(activeCompanies(PC1).size(), 1);
        deleteCompany(added.key);
        deleteBank(edited.key);
        QCOMPARE(banksOf(PC1).size(), 0);
        db::exec(QStringLiteral("INSERT INTO \"BANKPOS\" (\"NAME\", \"b1\", \"b2\") VALUES (?, 1, 1)"), {PC1});

        QCOMPARE(deleteCompaniesOf(PC1), 1);
        QCOMPARE(companiesOf(PC2).size(), 1);
        QCOMPARE(deleteAllCompanies(), 1);
        QVERIFY(allCompanies().isEmpty());
        QCOMPARE(allBanks().size(), 2); // banks outlive their companies
        QCOMPARE(deleteBanksOf(PC2), 1);
        QCOMPARE(deleteAllBanks(), 1);
        QVERIFY(allBanks().isEmpty());
    }

    void hiddenSettingsCode()
    {
        test::DbFixture fixture;
        test::NoGuessWaits noWaits;
        QVERIFY(!hiddenSettingsCodeMatches(QString()));
        QVERIFY(!hiddenSettingsCodeMatches(QStringLiteral("5184629")));
        QVERIFY(hiddenSettingsCodeMatches(QStringLiteral("51846295")));
        const QString stored = db::databaseMarkValue(QString::fromLatin1(HiddenSettingsCode.markName));
        QVERIFY(!stored.contains(QStringLiteral("51846295")));
        QVERIFY(stored.startsWith(QStringLiteral("$argon2id$")));

        setHiddenSettingsCode(QStringLiteral("1234"));
        QVERIFY(!hiddenSettingsCodeMatches(QStringLiteral("51846295")));
        QVERIFY(hiddenSettingsCodeMatches(QStringLiteral("1234")));
    }
};

TARVAN_TEST(CardTerminalSettingsTest)

} // namespace card_terminal_settings_test
} // namespace

#include "card_terminal_settings_test.moc"
