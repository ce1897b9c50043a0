// SPDX-License-Identifier: GPL-3.0-or-later
#include "hostile_texts.h"

#include "db_fixture.h"

#include <QString>
#include <QTest>

namespace tarvan::test {

void addHostileTextRows()
{
    QTest::addColumn<int>("engine");
    QTest::addColumn<QString>("text"); // unused for the over-long rows
    QTest::addColumn<bool>("overlong");
    const struct {
        const char *name;
        QString text;
    } texts[] = {
        {"NUL", QStringLiteral(u"علي\u0000رضا")},
        {"controls", QStringLiteral("a\tb\nc\u0001d\u001b\u007f")},
        {"lone high surrogate", QString(QChar(0xD83D)) + QStringLiteral("x")},
        {"lone low surrogate", QStringLiteral("y") + QChar(0xDE00) + QStringLiteral("z")},
        {"Persian yeh and digits", QStringLiteral(u"علی ۱۲۳")},
        {"markup and quotes", QStringLiteral("<b>'\"&;--")},
    };
    const QList<Engine> engines = DbFixture::postgresAvailable() ? QList<Engine>{Engine::SQLite, Engine::PostgreSQL}
                                                                   : QList<Engine>{Engine::SQLite};
    for (const Engine e : engines) {
        const char *engine = e == Engine::SQLite ? "sqlite" : "postgresql";
        for (const auto &t : texts)
            QTest::addRow("%s, %s", engine, t.name) << int(e) << t.text << false;
        QTest::addRow("%s, over-long", engine) << int(e) << QString() << true;
    }
}

} // namespace tarvan::test
