// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/item_search.h"
#include "db/database.h"
#include "purchasing/saved_documents.h"
#include "purchasing_fixture.h"
#include "test_registry.h"

#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace saved_documents_test {

using namespace tarvan;
using namespace tarvan::purchasing;
using tarvan::test::DbFixture;

void header(Family family, qint64 shomar, const QVariant &jamtot, const QString &date, const QVariant &seller,
            const QVariant &remarks, bool edited = false)
{
    QString date8 = date;
    date8.remove(QLatin1Char('/'));
    db::exec(QStringLiteral("INSERT INTO %1 (%2\"SHOMAR\", \"JAMTOT\", \"TARIKH\", \"TARIK1\", \"SAAT\", \"NUMEOP\", "
                            "\"NUMEFR\", \"NUMFAM\", \"TOZIHT\") VALUES (%3?, ?, ?, ?, ?, ?, ?, ?, ?)")
                 .arg(family == Family::Purchase ? QStringLiteral("\"FA2\"") : QStringLiteral("\"BA2\""),
                      family == Family::Purchase ? QStringLiteral("\"NUMFA\", ") : QString(),
                      family == Family::Purchase ? QStringLiteral("?, ") : QString()),
             family == Family::Purchase
                 ? QVariantList{shomar, shomar, jamtot, date, date8, QStringLiteral("10:00:00"), QStringLiteral("Reza"),
                                seller, QStringLiteral("R-%1").arg(shomar), remarks}
                 : QVariantList{shomar, jamtot, date, date8, QStringLiteral("10:00:00"), QStringLiteral("Reza"), seller,
                                QStringLiteral("R-%1").arg(shomar), remarks});
    if (edited)
        db::exec(QStringLiteral("UPDATE %1 SET \"VRAISH\" = ? WHERE \"SHOMAR\" = ?")
                     .arg(family == Family::Purchase ? QStringLiteral("\"FA2\"") : QStringLiteral("\"BA2\"")),
                 {QStringLiteral("ويرايش"), shomar});
}

void headers(Family family)
{
    header(family, 1, 12, QStringLiteral("1402/05/01"), QStringLiteral("Alborz"), QStringLiteral("late"));
    header(family, 2, 120, QStringLiteral("1402/05/31"), QStringLiteral("O'Brien"), QVariant(), true);
    header(family, 3, 125, QStringLiteral("1402/06/01"), QStringLiteral("100% Pharma"), QStringLiteral("ok"));
    header(family, 12, 7, QStringLiteral("1403/01/01"), QVariant(), QStringLiteral("late again"));
    header(family, 4, QVariant(), QStringLiteral("1401/12/29"), QStringLiteral("Alborz"), QVariant());
}

QList<qint64> numbers(const Search &search)
{
    QSqlQuery q = catalogue::run(search);
    QList<qint64> n;
    while (q.next())
        n << q.record().value(QStringLiteral("SHOMAR")).toLongLong();
    std::sort(n.begin(), n.end());
    return n;
}

class SavedDocumentsTest : public QObject
{
    Q_OBJECT
private slots:
    void filters_data()
    {
        QTest::addColumn<bool>("purchase");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<qint64>>("listed");
        using L = QList<qint64>;
        QTest::newRow("year in the date box") << true << "date" << "1402" << L{1, 2, 3};
        QTest::newRow("a month, both ends in") << false << "range" << "14020501-14020531" << L{1, 2};
        QTest::newRow("from-box alone: no range") << true << "range" << "14020501-" << L{1, 2, 3};
        QTest::newRow("never edited") << true << "edited" << "عدم ويرايش" << L{1, 3};
        QTest::newRow("edited") << false << "edited" << "ويرايش" << L{2};
        QTest::newRow("12 in the grand total") << true << "grand" << "12" << L{1, 2, 3};
        QTest::newRow("number by its digits") << false << "number" << "1" << L{1}; // 12 has no seller
        QTest::newRow("a quote is text") << true << "seller" << "O'B" << L{2};
        QTest::newRow("a % is text") << true << "seller" << "100%" << L{3};
        QTest::newRow("a lone % matches nothing") << false << "seller" << "%" << L{};
        QTest::newRow("remarks: empty box drops none-remarks") << true << "remarks" << "" << L{1, 3};
        QTest::newRow("remarks anywhere") << true << "remarks" << "ate" << L{1};
    }
    void filters()
    {
        QFETCH(bool, purchase);
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QList<qint64>, listed);
        DbFixture fixture;
        const Family family = purchase ? Family::Purchase : Family::Return;
        headers(family);
        HeaderFilter f;
        if (box == QLatin1String("date"))
            f.date = text;
        else if (box == QLatin1String("range")) {
            f.from = text.section(QLatin1Char('-'), 0, 0);
            f.to = text.section(QLatin1Char('-'), 1, 1);
        } else if (box == QLatin1String("edited"))
            f.edited = text;
        else if (box == QLatin1String("grand"))
            f.grandTotal = text;
        else if (box == QLatin1String("number"))
            f.number = text;
        else if (box == QLatin1String("seller"))
            f.seller = text;
        else if (box == QLatin1String("remarks"))
            f.remarks = text;
        QCOMPARE(numbers(filteredHeaderList(family, f)), listed);
        // The header without a seller, and the one without a grand total, are in the
        // opening list only.
        QCOMPARE(numbers(openingHeaderList(family)), (QList<qint64>{1, 2, 3, 4, 12}));
    }

    void sum()
    {
        DbFixture fixture;
        QSqlQueryModel list;
        list.setQuery(catalogue::run(openingHeaderList(Family::Purchase)));
        auto empty = sumGrandTotals(list, list.record().indexOf(QStringLiteral("JAMTOT")));
        QVERIFY(empty);
        QCOMPARE(empty->total, Rials(0));
        QCOMPARE(empty->count, 0);
        headers(Family::Purchase);
        list.setQuery(catalogue::run(openingHeaderList(Family::Purchase)));
        const auto s = sumGrandTotals(list, list.record().indexOf(QStringLiteral("JAMTOT")));
        QVERIFY(s);
        QCOMPARE(s->total, Rials(264)); // the header without a grand total adds nothing
        QCOMPARE(s->count, 5);
    }
};

TARVAN_TEST(SavedDocumentsTest)

} // namespace saved_documents_test
} // namespace

#include "saved_documents_test.moc"
