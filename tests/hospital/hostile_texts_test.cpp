// SPDX-License-Identifier: GPL-3.0-or-later
// Texts no keyboard should give but a paste or a scanner can, through the boxes of a stay
// (admission, correction, the patient strip's bed) and the sheet's place: each is stored
// folded, or refused with a Persian message that leaves the tables as they were, on both
// engines; none reaches the database as a NUL, a control character, a lone surrogate or
// more than its column holds.
#include "db/database.h"
#include "db/saved_text.h"
#include "db/text_fold.h"
#include "db_fixture.h"
#include "hostile_texts.h"
#include "hospital/sheet_start.h"
#include "hospital/stays.h"
#include "sheet_fixture.h"
#include "stay_fixture.h"
#include "test_registry.h"

#include <QTest>
#include <functional>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace hostile_texts_test {

using namespace tarvan;
using namespace tarvan::hospital;
using namespace tarvan::test;

// What a save did with the text: the column's value, or the Persian refusal.
struct Saved {
    QString stored;
    QString refusal;
};

struct Save {
    const char *name;
    const char *table;
    const char *column;
    db::TextKind kind;
    std::function<Saved(const QString &typed)> run;
};

int serial = 0;

QString next()
{
    return QString::number(++serial);
}

QString column(const char *table, const char *name, const QString &where, const QVariant &key)
{
    return db::scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                          .arg(db::quoted(QLatin1String(name)), db::quoted(QLatin1String(table)), where),
                      {key})
        .toString();
}

// An open stay admitted through the logic, with a case record of its own.
qint64 admitted()
{
    stays::addPool({QStringLiteral("9") + next()});
    return admitStay(stays::patient(QStringLiteral(u"رضايي"), QStringLiteral(u"علي"), next())).cod;
}

Saved fromStay(const StayResult &r, const char *name)
{
    if (r.outcome != StayOutcome::Done)
        return {{}, r.message.isEmpty() ? QStringLiteral("<refused without a message>") : r.message};
    return {column("A", name, QStringLiteral("\"COD\""), r.cod), {}};
}

QList<Save> saves()
{
    const auto admit = [](const char *name, const std::function<void(StayEntry &, const QString &)> &set) {
        return [name, set](const QString &t) {
            stays::addPool({QStringLiteral("8") + next()});
            StayEntry e = stays::patient(QStringLiteral(u"احمدي"), QStringLiteral(u"حسن"), next());
            set(e, t);
            return fromStay(admitStay(e), name);
        };
    };
    const auto correct = [](const char *name, const std::function<void(StayEntry &, const QString &)> &set) {
        return [name, set](const QString &t) {
            const qint64 cod = admitted();
            StayEntry e = stays::patient(QStringLiteral(u"رضايي"), QStringLiteral(u"علي"), next());
            set(e, t);
            return fromStay(correctStay(cod, e), name);
        };
    };
    return {
        {"admission, family name", "A", "NK", db::TextKind::Words,
         admit("NK", [](StayEntry &e, const QString &t) { e.familyName = t; })},
        {"admission, first name", "A", "N", db::TextKind::Words,
         admit("N", [](StayEntry &e, const QString &t) { e.firstName = t; })},
        {"admission, case record", "A", "P", db::TextKind::Digits,
         admit("P", [](StayEntry &e, const QString &t) { e.caseRecord = t; })},
        {"admission, bed", "A", "T", db::TextKind::Words, admit("T", [](StayEntry &e, const QString &t) { e.bed = t; })},
        {"correction, family name", "A", "NK", db::TextKind::Words,
         correct("NK", [](StayEntry &e, const QString &t) { e.familyName = t; })},
        {"correction, bed", "A", "T", db::TextKind::Words,
         correct("T", [](StayEntry &e, const QString &t) { e.bed = t; })},
        {"patient strip, bed", "A", "T", db::TextKind::Words,
         [](const QString &t) -> Saved {
             const qint64 cod = admitted();
             if (!setStayBed(cod, t))
                 return {{}, QStringLiteral("<stay gone>")};
             return {column("A", "T", QStringLiteral("\"COD\""), cod), {}};
         }},
        {"sheet line, place", "hospital_AA", "NBKHSH", db::TextKind::Words,
         [](const QString &t) -> Saved {
             const qint64 item = sheets::item(QStringLiteral("Item ") + next());
             NewSheetLine l = sheets::line(item, "1", admitted());
             l.place = t;
             if (addSheetLine(l).outcome != AddOutcome::Added)
                 return {{}, QStringLiteral("<line refused>")};
             return {column("hospital_AA", "NBKHSH", QStringLiteral("\"COD1\""), item), {}};
         }},
    };
}

qint64 rows(const char *table)
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(db::quoted(QLatin1String(table)))).toLongLong();
}

class HospitalHostileTextsTest : public QObject
{
    Q_OBJECT
private slots:
    void everySaveFoldsOrRefuses_data() { addHostileTextRows(); }
    void everySaveFoldsOrRefuses()
    {
        QFETCH(int, engine);
        QFETCH(QString, text);
        QFETCH(bool, overlong);
        DbFixture fixture{Engine(engine)};
        for (const Save &save : saves()) {
            const QString name = QString::fromLatin1(save.name);
            const int width = db::textWidth(QLatin1String(save.table), QLatin1String(save.column));
            QVERIFY2(width > 0, qPrintable(name + QStringLiteral(": the column has no width")));
            // Digits for the case record, so that only its width refuses it.
            const QString typed = !overlong ? text
                : QString(width + 1, save.kind == db::TextKind::Digits ? QChar(u'7') : QChar(0x0628));
            const qint64 before = rows(save.table);
            try {
                const Saved got = save.run(typed);
                if (!got.refusal.isEmpty()) {
                    // A case record that is no number is refused as such.
                    QVERIFY2(save.kind == db::TextKind::Digits && !overlong, qPrintable(name + QStringLiteral(": ") + got.refusal));
                    QCOMPARE(got.refusal, stay_texts::BadCaseRecord);
                    continue;
                }
                QVERIFY2(!overlong, qPrintable(name + QStringLiteral(": over-long text stored")));
                const QString folded = save.kind == db::TextKind::Digits ? foldDigits(typed) : foldInput(typed);
                QVERIFY2(got.stored == folded.trimmed(), qPrintable(name + QStringLiteral(": stored ") + got.stored));
            } catch (const db::DbError &e) {
                // Only a text longer than its column is refused by a throw, in Persian, before
                // anything is written: an admission leaves no stay behind.
                QVERIFY2(overlong && e.hasPersianMessage(), qPrintable(name + QStringLiteral(": ") + e.driverText()));
                QVERIFY2(e.persianMessage().contains(QString::number(width)), qPrintable(e.persianMessage()));
                if (name.startsWith(QLatin1String("admission")))
                    QCOMPARE(rows(save.table), before);
            }
        }
    }
};

TARVAN_TEST(HospitalHostileTextsTest)

} // namespace hostile_texts_test
} // namespace

#include "hostile_texts_test.moc"
