// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_registry.h"

#include "platform/outside_file.h"
#include "shell/windows/column_titles.h"

#include <QApplication>
#include <QTest>
#include <cstdio>

namespace tarvan::test {

std::vector<std::pair<const char *, TestFactory>> &Registry::tests()
{
    static std::vector<std::pair<const char *, TestFactory>> list;
    return list;
}

std::vector<std::pair<QString, ChildCommand>> &Registry::children()
{
    static std::vector<std::pair<QString, ChildCommand>> list;
    return list;
}

} // namespace tarvan::test

// Runs every registered test class; "--child NAME ..." runs a registered child command
// instead, and "-class NAME" limits the run to one class (other arguments go to QTest).
int main(int argc, char **argv)
{
    // Files from outside are read by a second copy of the running program, as in the program itself.
    if (const int rc = tarvan::outside::runReaderIfAsked(argc, argv); rc >= 0)
        return rc;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setLayoutDirection(Qt::RightToLeft);
    // Windows under test keep their column titles whole, as the program's start makes them.
    tarvan::windows::keepColumnTitlesWhole();
    QStringList args = app.arguments();

    if (args.size() >= 3 && args.at(1) == QLatin1String("--child")) {
        for (const auto &[name, command] : tarvan::test::Registry::children())
            if (name == args.at(2))
                return command(args.mid(3));
        std::fprintf(stderr, "unknown child command %s\n", qPrintable(args.at(2)));
        return 2;
    }

    QString only;
    const int classArg = args.indexOf(QStringLiteral("-class"));
    if (classArg > 0 && classArg + 1 < args.size()) {
        only = args.at(classArg + 1);
        args.remove(classArg, 2);
    }

    int failures = 0;
    for (const auto &[name, factory] : tarvan::test::Registry::tests()) {
        if (!only.isEmpty() && only != QLatin1String(name))
            continue;
        std::unique_ptr<QObject> object = factory();
        failures += QTest::qExec(object.get(), args);
    }
    return failures == 0 ? 0 : 1;
}
