// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/text_fold.h"
#include "test_registry.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace text_test {

using namespace tarvan;

class TextFoldTest : public QObject
{
    Q_OBJECT

private slots:
    void foldInput_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("folded");
        QTest::newRow("persian yeh") << QStringLiteral(u"علی")
                                     << QStringLiteral(u"علي");
        QTest::newRow("every yeh") << QStringLiteral(u"یی ی")
                                   << QStringLiteral(u"يي ي");
        QTest::newRow("arabic yeh kept") << QStringLiteral(u"ي") << QStringLiteral(u"ي");
        QTest::newRow("alef maksura kept") << QStringLiteral(u"موسى")
                                           << QStringLiteral(u"موسى");
        QTest::newRow("both kafs kept") << QStringLiteral(u"کك")
                                        << QStringLiteral(u"کك");
        QTest::newRow("digits and zwnj kept")
                << QStringLiteral(u"۱١ 1\u200C") << QStringLiteral(u"۱١ 1\u200C");
        QTest::newRow("empty") << QString() << QString();
        // What no stored word holds is removed: controls and halves of surrogate pairs.
        QTest::newRow("NUL") << QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b")) << QStringLiteral("ab");
        QTest::newRow("controls") << QStringLiteral("\t\r\na\x1b\x7f") << QStringLiteral("a");
        QTest::newRow("C1 control") << QString(QChar(0x85) + QStringLiteral("a")) << QStringLiteral("a");
        QTest::newRow("lone high") << QString(QStringLiteral("a") + QChar(0xD83D)) << QStringLiteral("a");
        QTest::newRow("lone low") << QString(QChar(0xDE00) + QStringLiteral("a")) << QStringLiteral("a");
        QTest::newRow("pair kept") << QStringLiteral(u"a\U0001F600") << QStringLiteral(u"a\U0001F600");
        QTest::newRow("reversed pair") << (QString(QChar(0xDE00)) + QChar(0xD83D)) << QString();
        // Embeddings, overrides and isolates would reorder what is shown after the text (an
        // override at the end of a name turns the number printed next to it back to front);
        // the marks and the joiners stay.
        for (const char16_t c : {0x202A, 0x202B, 0x202C, 0x202D, 0x202E, 0x2066, 0x2067, 0x2068, 0x2069})
            QTest::addRow("direction control U+%04X", unsigned(c))
                << QString(QStringLiteral(u"رضايي") + QChar(c) + QStringLiteral(" 4567") + QChar(c))
                << QStringLiteral(u"رضايي 4567");
        QTest::newRow("marks and joiners kept") << QStringLiteral(u"a\u200Eb\u200Fc\u061Cd\u200De\u2060")
                                                << QStringLiteral(u"a\u200Eb\u200Fc\u061Cd\u200De\u2060");
    }

    // A search text is cut to its limit, never between the halves of a pair.
    void searchTextIsCapped()
    {
        QCOMPARE(searchText(QString(100000, u'x')).size(), SearchTextMaxLength);
        const QString pairs = QString(SearchTextMaxLength - 1, u'x') + QStringLiteral(u"\U0001F600");
        QCOMPARE(searchText(pairs), QString(SearchTextMaxLength - 1, u'x'));
        QCOMPARE(searchText(QString(QChar(0)) + QStringLiteral("ab")), QStringLiteral("ab"));
        QCOMPARE(tarvan::foldDigits(QString(QStringLiteral("1") + QChar(0) + QStringLiteral(u"۲"))), QStringLiteral("12"));
    }

    void foldInput()
    {
        QFETCH(QString, typed);
        QFETCH(QString, folded);
        QCOMPARE(tarvan::foldInput(typed), folded);
    }

    void foldDigits_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("folded");
        QTest::newRow("persian") << QStringLiteral(u"۰۱۲۳۴۵۶۷۸۹")
                                 << QStringLiteral("0123456789");
        QTest::newRow("arabic-indic") << QStringLiteral(u"٠١٢٣٤٥٦٧٨٩")
                                      << QStringLiteral("0123456789");
        QTest::newRow("mixed with text") << QStringLiteral(u"a۱b٢.5")
                                         << QStringLiteral("a1b2.5");
        // Neighbours of the two digit ranges are not digits.
        QTest::newRow("neighbours kept") << QStringLiteral(u"ۯۺٟ٪٫")
                                         << QStringLiteral(u"ۯۺٟ٪٫");
        QTest::newRow("yeh kept") << QStringLiteral(u"ی") << QStringLiteral(u"ی");
    }

    void foldDigits()
    {
        QFETCH(QString, typed);
        QFETCH(QString, folded);
        QCOMPARE(tarvan::foldDigits(typed), folded);
    }

    void escapeLike_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("percent") << QStringLiteral("50%") << QStringLiteral("50\\%");
        QTest::newRow("underscore") << QStringLiteral("a_b") << QStringLiteral("a\\_b");
        QTest::newRow("backslash") << QStringLiteral("c:\\x") << QStringLiteral("c:\\\\x");
        QTest::newRow("all three") << QStringLiteral("\\%_") << QStringLiteral("\\\\\\%\\_");
        QTest::newRow("plain") << QStringLiteral(u"الف") << QStringLiteral(u"الف");
        QTest::newRow("empty") << QString() << QString();
    }

    void escapeLike()
    {
        QFETCH(QString, text);
        QFETCH(QString, escaped);
        QCOMPARE(tarvan::escapeLike(text), escaped);
    }

    // A prefix search with the escaped text finds only rows that really begin with it.
    void escapedPrefixInSql_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("percent") << QStringLiteral("50%") << QStringList{QStringLiteral("50%off")};
        QTest::newRow("underscore") << QStringLiteral("a_") << QStringList{QStringLiteral("a_b")};
        QTest::newRow("backslash") << QStringLiteral("c\\") << QStringList{QStringLiteral("c\\d")};
        QTest::newRow("plain") << QStringLiteral("50") << QStringList{QStringLiteral("50%off"), QStringLiteral("50xoff")};
    }

    void escapedPrefixInSql()
    {
        QFETCH(QString, prefix);
        QFETCH(QStringList, found);
        const QString name = QStringLiteral("text_fold_test");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(QStringLiteral(":memory:"));
            QVERIFY2(db.open(), qPrintable(db.lastError().text()));
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("CREATE TABLE T (N TEXT)")));
            for (const char *row : {"50%off", "50xoff", "a_b", "axb", "c\\d", "cxd"}) {
                QVERIFY(q.prepare(QStringLiteral("INSERT INTO T (N) VALUES (?)")));
                q.addBindValue(QString::fromLatin1(row));
                QVERIFY(q.exec());
            }
            QVERIFY(q.prepare(QStringLiteral("SELECT N FROM T WHERE N LIKE ? ESCAPE '\\' ORDER BY N")));
            q.addBindValue(tarvan::escapeLike(prefix) + QLatin1Char('%'));
            QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
            QStringList rows;
            while (q.next())
                rows << q.value(0).toString();
            QCOMPARE(rows, found);
        }
        QSqlDatabase::removeDatabase(name);
    }
};

TARVAN_TEST(TextFoldTest)

} // namespace text_test
} // namespace

#include "text_test.moc"
