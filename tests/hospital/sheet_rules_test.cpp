// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/transaction.h"
#include "db_fixture.h"
#include "hospital/hidden_panel_actions.h"
#include "hospital/hospital_markers.h"
#include "hospital/sheet_rules.h"
#include "shell/access_code.h"
#include "test_registry.h"

#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace sheet_rules_test {

using namespace tarvan;
using namespace tarvan::hospital;

class HospitalSheetRulesTest : public QObject
{
    Q_OBJECT
private slots:
    void browserButtonsFollowTheSheet_data()
    {
        QTest::addColumn<QString>("numfa");
        QTest::addColumn<QString>("dischargeDate");
        QTest::addColumn<bool>("review");
        QTest::addColumn<bool>("change");
        QTest::addColumn<bool>("stayButtons");
        QTest::newRow("open stay") << "12" << "-" << true << true << true;
        QTest::newRow("consumables sheet") << "12" << "0000/00/00" << true << true << false;
        QTest::newRow("discharged") << "12" << "1405/02/11" << true << false << false;
        QTest::newRow("empty date") << "12" << "" << true << false << false;
        QTest::newRow("no sheet") << "" << "" << false << false << false;
        QTest::newRow("no sheet, open") << "" << "-" << false << true << true;
    }
    void browserButtonsFollowTheSheet()
    {
        QFETCH(QString, numfa);
        QFETCH(QString, dischargeDate);
        QFETCH(bool, review);
        QFETCH(bool, change);
        QFETCH(bool, stayButtons);
        const BrowserButtons buttons = browserButtons(numfa, dischargeDate);
        QCOMPARE(buttons.review, review);
        QCOMPARE(buttons.change, change);
        QCOMPARE(stayButtonsEnabled(dischargeDate), stayButtons);
    }

    void dateFields()
    {
        QCOMPARE(dateDigits(QStringLiteral("1405/09/24")), QStringLiteral("14050924"));
        QCOMPARE(dateYear(QStringLiteral("1405/09/24")), QStringLiteral("1405"));
        QCOMPARE(dateDigits(QString()), QString());
        QVERIFY(removeLineEnabled(QString()));
        QVERIFY(!removeLineEnabled(QStringLiteral("ASPIRIN")));
    }

    // The stored marks are the spelling of the stored data: Arabic yeh, and keheh in the
    // single-prescription mark; a Persian yeh (U+06CC) would never match a stored row.
    void markersKeepTheirCodePoints()
    {
        const auto codes = [](const char *utf8) {
            QList<uint> list;
            for (const uint c : QString::fromUtf8(utf8).toUcs4())
                list << c;
            return list;
        };
        QCOMPARE(codes(markers::SinglePrescription),
                 (QList<uint>{0x62A, 0x6A9, 0x20, 0x646, 0x633, 0x62E, 0x647, 0x20, 0x627, 0x64A}));
        QCOMPARE(codes(markers::NotEdited),
                 (QList<uint>{0x639, 0x62F, 0x645, 0x20, 0x648, 0x64A, 0x631, 0x627, 0x64A, 0x634}));
        QCOMPARE(codes(markers::SubPharmacy7),
                 (QList<uint>{0x62F, 0x627, 0x631, 0x648, 0x62E, 0x627, 0x646, 0x647, 0x20, 0x641, 0x631, 0x639, 0x64A,
                              0x37}));
        for (const char *m : {markers::No, markers::Yes, markers::Return, markers::Normal, markers::SinglePrescription,
                              markers::NotOnSideList, markers::NotInsured, markers::Free, markers::MainPharmacy,
                              markers::SubPharmacy1, markers::SubPharmacy2, markers::SubPharmacy3, markers::SubPharmacy4,
                              markers::SubPharmacy5, markers::SubPharmacy6, markers::SubPharmacy7,
                              markers::AnaesthesiaWardPrefix, markers::OperatingRoomPrefix, markers::Edited,
                              markers::NotEdited, markers::NoteComputed, markers::DrugGroup, markers::InUse,
                              markers::OpenDayAndNight, markers::Outpatient}) {
            const QString text = QString::fromUtf8(m);
            QVERIFY2(!text.contains(QChar(0x6CC)) && !text.contains(QChar(0x643)), m);
            QVERIFY2(text == text.trimmed() && !text.isEmpty(), m);
        }
        QVERIFY(QString::fromUtf8(markers::OpenDayAndNight).contains(QChar(0x64A)));
    }

    void clearingPostedSheetsIsTheManagers_data() { test::addEngineRows(); }
    void clearingPostedSheetsIsTheManagers()
    {
        test::DbFixture fixture(test::engineFromData());
        setManagementAccessCode(QStringLiteral("kelid"));
        QVERIFY(mayClearPostedSheets(QStringLiteral("1"), std::nullopt));
        QVERIFY(!mayClearPostedSheets(QStringLiteral("2"), std::nullopt));
        QVERIFY(mayClearPostedSheets(QStringLiteral("2"), QStringLiteral("kelid")));
        QVERIFY(!mayClearPostedSheets(QStringLiteral("2"), QStringLiteral("wrong")));
        setAccessCodeClock({}); // ends the wait the wrong code started

        db::exec(QStringLiteral("INSERT INTO \"AA2\" (\"NUMFA\") VALUES (1), (2)"));
        db::exec(QStringLiteral("INSERT INTO \"AA22\" (\"NUMFA\", \"RADEF\") VALUES (1, 1), (1, 2), (2, 1)"));
        db::exec(QStringLiteral("INSERT INTO \"ZAA2\" (\"SHOMAR\") VALUES ('7')"));
        clearPostedSheets();
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"AA2\"")).toInt(), 0);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"AA22\"")).toInt(), 0);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM \"ZAA2\"")).toInt(), 1);
    }

    void filePoolInOrder()
    {
        test::DbFixture fixture;
        QVERIFY(filePoolNumbers().isEmpty());
        db::exec(QStringLiteral("INSERT INTO \"ATAKHT\" (\"A1\", \"A2\") VALUES ('1002', '-'), ('1001', '*')"));
        QCOMPARE(filePoolNumbers(), (QStringList{QStringLiteral("1001"), QStringLiteral("1002")}));
    }
};

TARVAN_TEST(HospitalSheetRulesTest)

} // namespace sheet_rules_test
} // namespace

#include "sheet_rules_test.moc"
