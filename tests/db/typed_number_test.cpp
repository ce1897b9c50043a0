// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/typed_number.h"
#include "test_registry.h"

#include <QTest>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace typed_number_test {

using namespace tarvan;
using namespace Qt::StringLiterals;

enum class Reader { Whole, NotNegative, Int32, Rials, GroupedRials, Payment, Amount, OptionalWhole, OptionalRials,
                    BlanksIgnoredRials, BlanksIgnoredWhole };

// The value a reader gives as text, "refused" when it gives none and "blank" when an
// optional box was left empty, so that every reader fits one table.
QString readAs(Reader reader, const QString &typed)
{
    const auto shown = [](const auto &v) {
        if (!v)
            return QStringLiteral("refused");
        if constexpr (std::is_same_v<std::decay_t<decltype(*v)>, Rials>)
            return v->toString();
        else
            return QString::number(*v);
    };
    const auto optional = [&shown](const auto &o) { return o.blank ? QStringLiteral("blank") : shown(o.value); };
    switch (reader) {
    case Reader::Whole:
        return shown(parseWholeNumber(typed));
    case Reader::NotNegative:
        return shown(parseWholeNumber(typed, Sign::NotNegative));
    case Reader::Int32:
        return shown(parseInt32(typed));
    case Reader::Rials:
        return shown(parseTypedRials(typed));
    case Reader::GroupedRials:
        return shown(parseTypedRials(typed, Separators::Dropped));
    case Reader::Payment:
        return optional(parseOptionalRials(typed, Separators::Refused, Sign::NotNegative));
    case Reader::Amount:
        return shown(parseAmount(typed));
    case Reader::OptionalWhole:
        return optional(parseOptionalWholeNumber(typed));
    case Reader::OptionalRials:
        return optional(parseOptionalRials(typed, Separators::Dropped));
    case Reader::BlanksIgnoredRials:
        return optional(parseOptionalRials(typed, Separators::BlanksIgnored));
    case Reader::BlanksIgnoredWhole:
        return shown(parseWholeNumber(typed, Sign::Either, Separators::BlanksIgnored));
    }
    return {};
}

class TypedNumberTest : public QObject
{
    Q_OBJECT

private slots:
    void typed_data()
    {
        QTest::addColumn<Reader>("reader");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char *name, Reader r, const QString &typed, const char *expected) {
            QTest::newRow(name) << r << typed << QString::fromUtf8(expected);
        };
        using R = Reader;
        // Digits of every script, blanks around.
        row("whole ascii", R::Whole, u"12000"_s, "12000");
        row("whole persian", R::Whole, u"۱۲۰۰۰"_s, "12000");
        row("whole arabic-indic", R::Whole, u"١٢٠٠٠"_s, "12000");
        row("whole mixed scripts", R::Whole, u"1۲٣"_s, "123");
        row("whole blanks around", R::Whole, u"  42\t"_s, "42");
        row("whole leading zeros", R::Whole, u"007"_s, "7");
        // Signs.
        row("whole negative", R::Whole, u"-5"_s, "-5");
        row("whole persian negative", R::Whole, u"-۵"_s, "-5");
        row("whole plus", R::Whole, u"+5"_s, "refused");
        row("whole sign only", R::Whole, u"-"_s, "refused");
        row("whole sign after", R::Whole, u"5-"_s, "refused");
        row("whole two signs", R::Whole, u"--5"_s, "refused");
        // Blanks and other text.
        row("whole empty", R::Whole, QString(), "refused");
        row("whole blanks", R::Whole, u"   "_s, "refused");
        row("whole blank inside", R::Whole, u"1 000"_s, "refused");
        row("whole letters", R::Whole, u"12a"_s, "refused");
        row("whole fraction", R::Whole, u"2.5"_s, "refused");
        row("whole separators", R::Whole, u"12,000"_s, "refused");
        row("whole persian separator", R::Whole, u"۱۲٬۰۰۰"_s, "refused");
        // Overflow: eighteen digits are the most.
        row("whole 18 digits", R::Whole, u"999999999999999999"_s, "999999999999999999");
        row("whole -18 digits", R::Whole, u"-999999999999999999"_s, "-999999999999999999");
        row("whole 19 digits", R::Whole, u"1000000000000000000"_s, "refused");
        row("whole 64-bit max", R::Whole, u"9223372036854775807"_s, "refused");
        row("whole 40 digits", R::Whole, QString(40, u'9'), "refused");

        row("not negative", R::NotNegative, u"۱۸"_s, "18");
        row("not negative minus", R::NotNegative, u"-18"_s, "refused");
        row("not negative zero", R::NotNegative, u"0"_s, "0");

        row("int32 max", R::Int32, u"2147483647"_s, "2147483647");
        row("int32 min", R::Int32, u"-2147483648"_s, "-2147483648");
        row("int32 past max", R::Int32, u"2147483648"_s, "refused");
        row("int32 past min", R::Int32, u"-2147483649"_s, "refused");
        row("int32 persian", R::Int32, u"۳۲"_s, "32");

        row("rials plain", R::Rials, u"12000"_s, "12000");
        row("rials persian", R::Rials, u"۱۲۰۰۰"_s, "12000");
        row("rials negative", R::Rials, u"-500"_s, "-500");
        row("rials separators refused", R::Rials, u"12,000"_s, "refused");
        row("rials fraction refused", R::Rials, u"12.5"_s, "refused");
        row("rials 15 digits", R::Rials, u"999999999999999"_s, "999999999999999");
        row("rials 16 digits", R::Rials, u"1000000000000000"_s, "refused");
        row("rials empty", R::Rials, QString(), "refused");

        row("grouped comma", R::GroupedRials, u"12,000"_s, "12000");
        row("grouped persian", R::GroupedRials, u"۱۲٬۰۰۰"_s, "12000");
        row("grouped blanks", R::GroupedRials, u"1 234 567"_s, "1234567");
        row("grouped negative", R::GroupedRials, u"-1,500"_s, "-1500");
        row("grouped without", R::GroupedRials, u"1500"_s, "1500");
        row("grouped leading comma", R::GroupedRials, u",500"_s, "refused");
        row("grouped trailing comma", R::GroupedRials, u"500,"_s, "refused");
        row("grouped only comma", R::GroupedRials, u","_s, "refused");
        row("grouped 16 digits", R::GroupedRials, u"1,000,000,000,000,000"_s, "refused");

        row("payment blank", R::Payment, u" "_s, "blank");
        row("payment", R::Payment, u"۵۰۰"_s, "500");
        row("payment negative", R::Payment, u"-500"_s, "refused");
        row("payment separators", R::Payment, u"5,000"_s, "refused");

        row("amount whole", R::Amount, u"12000"_s, "12000");
        row("amount persian slash", R::Amount, u"۱۲/۵"_s, "12");
        row("amount half to even up", R::Amount, u"13.5"_s, "14");
        row("amount slash", R::Amount, u"13/5"_s, "14");
        row("amount below half", R::Amount, u"13.49"_s, "13");
        row("amount zeros after", R::Amount, u"7.500"_s, "8");
        row("amount third decimal", R::Amount, u"7.505"_s, "refused");
        row("amount negative", R::Amount, u"-2.5"_s, "-2");
        row("amount stored decimals", R::Amount, u"12000.00"_s, "12000");
        row("amount separators", R::Amount, u"12,000"_s, "refused");
        row("amount blank", R::Amount, u" "_s, "refused");
        row("amount 16 digits", R::Amount, u"1000000000000000"_s, "refused");

        row("optional whole blank", R::OptionalWhole, u"  "_s, "blank");
        row("optional whole empty", R::OptionalWhole, QString(), "blank");
        row("optional whole value", R::OptionalWhole, u"۴۵"_s, "45");
        row("optional whole refused", R::OptionalWhole, u"4x"_s, "refused");
        row("optional rials blank", R::OptionalRials, u""_s, "blank");
        row("optional rials grouped", R::OptionalRials, u"۲٬۵۰۰"_s, "2500");
        row("optional rials refused", R::OptionalRials, u"2.5"_s, "refused");

        row("blanks ignored between digits", R::BlanksIgnoredRials, u"۱ ۲۰۰"_s, "1200");
        row("blanks ignored after the sign", R::BlanksIgnoredRials, u"- 500"_s, "-500");
        row("blanks ignored only blanks", R::BlanksIgnoredRials, u"   "_s, "blank");
        row("blanks ignored comma", R::BlanksIgnoredRials, u"1,200"_s, "refused");
        row("blanks ignored 16 digits", R::BlanksIgnoredRials, u"1 000 000 000 000 000"_s, "refused");
        row("blanks ignored whole", R::BlanksIgnoredWhole, u" 4 5 "_s, "45");
        row("blanks ignored whole letters", R::BlanksIgnoredWhole, u"4 x"_s, "refused");
    }

    void typed()
    {
        QFETCH(Reader, reader);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QCOMPARE(readAs(reader, typed), expected);
    }

    void optionalOrZero()
    {
        QCOMPARE(parseOptionalRials(u" "_s).orZero(), std::optional<Rials>(Rials(0)));
        QCOMPARE(parseOptionalRials(u"15"_s).orZero(), std::optional<Rials>(Rials(15)));
        QVERIFY(!parseOptionalRials(u"x"_s).orZero());
        QVERIFY(parseOptionalRials(u"x"_s).refused());
        QVERIFY(!parseOptionalRials(u""_s).refused());
    }

    void stored_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("whole");
        QTest::addColumn<QString>("rials");
        const auto row = [](const char *name, const QVariant &v, const char *whole, const char *rials) {
            QTest::newRow(name) << v << QString::fromLatin1(whole) << QString::fromLatin1(rials);
        };
        row("null", QVariant(QMetaType::fromType<qint64>()), "none", "none");
        row("invalid", QVariant(), "none", "none");
        row("integer", QVariant(qint64(12000)), "12000", "12000");
        row("int", QVariant(-7), "-7", "-7");
        row("double whole", QVariant(12000.0), "12000", "12000");
        // A two-decimal column read back as floating point: the hundredth decides.
        row("double half", QVariant(2.5), "2", "2");
        row("double 3.5", QVariant(3.5), "4", "4");
        row("double just below a half", QVariant(12.499999999), "12", "12");
        row("double huge", QVariant(1e300), "none", "none");
        row("text", QVariant(u"12000"_s), "12000", "12000");
        row("text persian", QVariant(u"۱۲۰۰۰"_s), "12000", "12000");
        row("text decimals", QVariant(u"12000.00"_s), "12000", "12000");
        row("text slash", QVariant(u"13/5"_s), "14", "14");
        row("text blank", QVariant(u""_s), "none", "none");
        row("text letters", QVariant(u"abc"_s), "none", "none");
    }

    void stored()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, whole);
        QFETCH(QString, rials);
        const std::optional<qint64> w = storedWholeNumber(value);
        const std::optional<Rials> r = storedRials(value);
        QCOMPARE(w ? QString::number(*w) : QStringLiteral("none"), whole);
        QCOMPARE(r ? r->toString() : QStringLiteral("none"), rials);
    }

    // Codes and keys as stored: ASCII digits only; whatever a person may type around them
    // (signs, blanks, Persian digits) is not a stored code.
    void allDigitsOnlyAscii()
    {
        for (const QString &yes : {u"0"_s, u"0123456789"_s, u"000000000000000000000000"_s})
            QVERIFY2(allDigits(yes), qPrintable(yes));
        for (const QString &no : {QString(), u""_s, u" 12"_s, u"12 "_s, u"-12"_s, u"+12"_s, u"1.5"_s, u"1,000"_s,
                                  u"۱۲"_s, u"١٢"_s, u"12a"_s})
            QVERIFY2(!allDigits(no), qPrintable(no));
    }
};

TARVAN_TEST(TypedNumberTest)

} // namespace typed_number_test
} // namespace

#include "typed_number_test.moc"
