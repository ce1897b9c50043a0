// SPDX-License-Identifier: GPL-3.0-or-later
// Prescription templates without the window: adding, changing and deleting templates and
// their lines with the refusals of typed codes and quantities, the multiplier's rounding,
// and one template line made ready for the sheet and added, merged with the operator's
// earlier line of its item.
#include "db/database.h"
#include "db/typed_number.h"
#include "db_fixture.h"
#include "hospital/sheet_lines.h"
#include "hospital/sheet_templates.h"
#include "sheet_fixture.h"
#include "test_registry.h"

#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace sheet_templates_test {

using namespace tarvan;
using namespace tarvan::hospital;
using namespace tarvan::test::sheets;
using tarvan::test::DbFixture;

const QString Pharmacy = QStringLiteral(u"داروخانه");

// The operator's working lines as "number:code:quantity".
QStringList working()
{
    QStringList out;
    for (const SheetLine &l : sheetLines(Me))
        out << QStringLiteral("%1:%2:%3").arg(l.number).arg(l.item).arg(l.quantity.toDisplayString());
    return out;
}

// A template line entered as applying does: made ready, then added with its merge.
TemplateStep enter(qint64 code, const char *quantity, qint64 stay, const QString &location = Pharmacy)
{
    TemplateStep step = prepareTemplateLine(Me, code, qty(quantity), location, QStringLiteral("SS"));
    if (step.stop != TemplateStop::None)
        return step;
    NewSheetLine l = line(code, "1", stay, location);
    l.quantity = step.quantity;
    l.price = step.price;
    l.replacing = step.replacing;
    if (addSheetLine(l).outcome != AddOutcome::Added)
        qFatal("template line not added");
    return step;
}

class HospitalSheetTemplatesTest : public QObject
{
    Q_OBJECT

private slots:
    void multiplier_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("entered");
        QTest::newRow("2 on 3") << "3" << "2" << "6";
        QTest::newRow("0.5 on 5 goes to the even 2") << "5" << "0.5" << "2";
        QTest::newRow("0.5 on 7 goes to the even 4") << "7" << "0.5" << "4";
        QTest::newRow("empty box counts as 1") << "2.5" << "" << "2";
        QTest::newRow("Persian digits") << "3" << QStringLiteral(u"۲") << "6";
        QTest::newRow("1.5 on 1.5 rounds 2.25 down") << "1.5" << "1.5" << "2";
        QTest::newRow("not a number") << "3" << "2a" << "";
        QTest::newRow("negative") << "3" << "-1" << "";
    }
    void multiplier()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(QString, entered);
        const std::optional<Quantity> m = readMultiplier(typed);
        QCOMPARE(m.has_value(), !entered.isEmpty());
        if (m)
            QCOMPARE(templateQuantity(*parseTypedQuantity(stored), *m)->toDisplayString(), entered);
    }

    void templatesAndLines_data() { test::addEngineRows(); }
    void templatesAndLines()
    {
        DbFixture fixture(test::engineFromData());
        QCOMPARE(addPrescriptionTemplate(QString()), 0);
        const qint64 first = addPrescriptionTemplate(QStringLiteral(u"آنژيو"));
        // A Persian yeh typed is stored as the data's yeh.
        const qint64 second = addPrescriptionTemplate(QStringLiteral(u"سزارین"));
        QVERIFY(second > first);
        QCOMPARE(prescriptionTemplates().last().name, QStringLiteral(u"سزارين"));

        // Empty boxes write nothing; a code that is not a whole number or a quantity that is
        // not a number is refused on both engines.
        QCOMPARE(addTemplateLine(second, QString(), QStringLiteral("2")), QString());
        QCOMPARE(addTemplateLine(second, QStringLiteral("12"), QString()), QString());
        QCOMPARE(addTemplateLine(second, QStringLiteral("12a"), QStringLiteral("2")), template_texts::CodeNotANumber);
        QCOMPARE(addTemplateLine(second, QStringLiteral("1.5"), QStringLiteral("2")), template_texts::CodeNotANumber);
        QCOMPARE(addTemplateLine(second, QStringLiteral("12"), QStringLiteral("two")), template_texts::QuantityNotANumber);
        QCOMPARE(addTemplateLine(second, QStringLiteral("12"), QStringLiteral("1.255")), template_texts::QuantityNotANumber);
        QCOMPARE(templateLines(second).size(), 0);
        QCOMPARE(addTemplateLine(second, QStringLiteral(u"۱۲"), QStringLiteral("2.5")), QString());
        QCOMPARE(addTemplateLine(second, QStringLiteral("7"), QStringLiteral("1")), QString());
        QCOMPARE(addTemplateLine(first, QStringLiteral("9"), QStringLiteral("4")), QString());
        QList<TemplateLine> lines = templateLines(second);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0).code, QStringLiteral("12"));
        QCOMPARE(lines.at(0).quantity, QStringLiteral("2.50"));

        // Typed over in the list: refused as when added, else stored.
        QCOMPARE(changeTemplateLine(lines.at(1).key, QStringLiteral("7"), QStringLiteral("x")),
                 template_texts::QuantityNotANumber);
        QCOMPARE(changeTemplateLine(lines.at(1).key, QString(), QStringLiteral("1")), template_texts::CodeNotANumber);
        QCOMPARE(changeTemplateLine(lines.at(1).key, QStringLiteral("8"), QStringLiteral("3")), QString());
        QCOMPARE(templateLines(second).at(1).code, QStringLiteral("8"));

        // Deleting a line leaves the template; deleting the template takes its lines.
        deleteTemplateLine(lines.at(0).key);
        QCOMPARE(templateLines(second).size(), 1);
        deletePrescriptionTemplate(second);
        QCOMPARE(prescriptionTemplates().size(), 1);
        QCOMPARE(count("ACT2"), 1);
        QCOMPARE(templateLines(first).size(), 1);
    }

    void applying_data() { test::addEngineRows(); }
    void applying()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 stay = openStay();
        const qint64 a = item(QStringLiteral("Amoxi"), {{"SALE1", 1000}, {"MASRAF", 10}});
        const qint64 b = item(QStringLiteral("Bisop"), {{"SALE1", 2000}});
        const qint64 free = item(QStringLiteral("Nosale"), {{"SALE1", 0}});

        // Lines of other items first; then a merge replaces the earlier line of the item by
        // one line at the end with the summed quantity, and the numbers run from 1.
        QVERIFY(addSheetLine(line(a, "2", stay)).outcome == AddOutcome::Added);
        QVERIFY(addSheetLine(line(b, "1", stay)).outcome == AddOutcome::Added);
        const TemplateStep merged = enter(a, "3", stay);
        QVERIFY(merged.replacing.has_value());
        QCOMPARE(working(), (QStringList{QStringLiteral("1:%1:1").arg(b), QStringLiteral("2:%1:5").arg(a)}));
        QCOMPARE(sheetLines(Me).last().total.toString(), QStringLiteral("5000"));

        // The ceiling counts the merged quantity and stops before anything changes.
        const TemplateStep ceiling = enter(a, "6", stay);
        QVERIFY(ceiling.stop == TemplateStop::Ceiling);
        QCOMPARE(ceiling.quantity.toDisplayString(), QStringLiteral("11"));
        QCOMPARE(ceiling.ceiling->toDisplayString(), QStringLiteral("10"));
        QCOMPARE(working(), (QStringList{QStringLiteral("1:%1:1").arg(b), QStringLiteral("2:%1:5").arg(a)}));

        // A missing item, an item without price and an empty location stop at their line.
        QVERIFY(enter(999999, "1", stay).stop == TemplateStop::NoPrice);
        QVERIFY(enter(free, "1", stay).stop == TemplateStop::NoPrice);
        QVERIFY(enter(b, "1", stay, QString()).stop == TemplateStop::NoLocation);
        QCOMPARE(working().size(), 2);

        // Another operator's line of the item is no merge.
        NewSheetLine other = line(b, "4", stay);
        other.operatorKey = QStringLiteral("Other Op");
        QVERIFY(addSheetLine(other).outcome == AddOutcome::Added);
        QVERIFY(enter(b, "2", stay).replacing.has_value());
        QCOMPARE(working(), (QStringList{QStringLiteral("1:%1:5").arg(a), QStringLiteral("2:%1:3").arg(b)}));
        QCOMPARE(count("hospital_AA"), 3);
    }

    // A replaced line that a return refuses stays as it was.
    void refusedMergeKeepsTheLine_data() { test::addEngineRows(); }
    void refusedMergeKeepsTheLine()
    {
        DbFixture fixture(test::engineFromData());
        const qint64 stay = openStay();
        const qint64 a = item(QStringLiteral("Amoxi"), {{"SALE1", 1000}});
        NewSheetLine first = line(a, "2", stay);
        first.lineKind = QStringLiteral(u"مرجوعي");
        // The stay never received the item: the return is refused, with or without a merge.
        QVERIFY(addSheetLine(first).outcome == AddOutcome::NotReceived);
        NewSheetLine plain = line(a, "2", stay);
        QVERIFY(addSheetLine(plain).outcome == AddOutcome::Added);
        const TemplateStep step = prepareTemplateLine(Me, a, qty("1"), Pharmacy, QStringLiteral("SS"));
        NewSheetLine merged = line(a, "3", stay);
        merged.replacing = step.replacing;
        merged.lineKind = QStringLiteral(u"مرجوعي");
        QVERIFY(addSheetLine(merged).outcome == AddOutcome::NotReceived);
        QCOMPARE(working(), (QStringList{QStringLiteral("1:%1:2").arg(a)}));
        // Without the replaced line's key the merged line is a duplicate.
        NewSheetLine again = line(a, "3", stay);
        QVERIFY(addSheetLine(again).outcome == AddOutcome::Duplicate);
    }
};

TARVAN_TEST(HospitalSheetTemplatesTest)

} // namespace sheet_templates_test
} // namespace

#include "sheet_templates_test.moc"
