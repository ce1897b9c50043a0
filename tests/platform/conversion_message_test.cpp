// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/conversion_message.h"
#include "test_registry.h"

#include <QTest>

using namespace tarvan;

// The one message for a text that does not read as a number: Persian, the box named, the
// text quoted as typed (a "%1" in it stays as typed), an empty box told as empty.
class ConversionMessageTest : public QObject
{
    Q_OBJECT

private slots:
    void namesTheBoxAndTheText_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("whole") << int(NumberKind::Whole) << QStringLiteral("12a")
                               << QStringLiteral(u"«12a» در «تعداد» عدد صحيح نيست؛ آن را درست کنيد.");
        QTest::newRow("decimal") << int(NumberKind::Decimal) << QStringLiteral("7o")
                                 << QStringLiteral(u"«7o» در «تعداد» عدد نيست؛ آن را درست کنيد.");
        QTest::newRow("empty") << int(NumberKind::Decimal) << QString()
                               << QStringLiteral(u"«تعداد» خالي است؛ در آن عدد بنويسيد.");
        QTest::newRow("blanks only") << int(NumberKind::Whole) << QStringLiteral("  ")
                                     << QStringLiteral(u"«تعداد» خالي است؛ در آن عدد صحيح بنويسيد.");
        QTest::newRow("placeholder typed") << int(NumberKind::Whole) << QStringLiteral("%1x")
                                           << QStringLiteral(u"«%1x» در «تعداد» عدد صحيح نيست؛ آن را درست کنيد.");
    }
    void namesTheBoxAndTheText()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QCOMPARE(notANumberMessage(NumberKind(kind), QStringLiteral(u"تعداد"), text), message);
    }
};

TARVAN_TEST(ConversionMessageTest)

#include "conversion_message_test.moc"
