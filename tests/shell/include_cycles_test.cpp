// SPDX-License-Identifier: GPL-3.0-or-later
// The window files include one another in one direction, so that a part reads, builds and
// changes without the whole window around it:
// - A module is a file stem (x.h with x.cpp); a module includes another when one of its files
//   has a quoted #include of the other's header. Modules that include one another round a
//   cycle are allowed only as a window and its own parts: one module, the hub, lies in a
//   folder holding all the others (in it or below it), and without the hub nothing is left
//   of the cycle.
// - The sub-folders of dispensing/windows/ stand in the order pages, lines, browser, header,
//   links, saving, claims; a file of one of them includes no file of a later one.
#include "test_helpers.h"
#include "test_registry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>

// The file's own names and the names it uses, apart from those of the other files of its
// program (which may be compiled with it as one).
namespace {
namespace include_cycles_test {

const QString WindowsFolder = QStringLiteral("windows");
const QString DispensingWindows = QStringLiteral("dispensing/windows/");

// The dispensing sub-folders, lowest first.
const QStringList &dispensingOrder()
{
    static const QStringList order{
        QStringLiteral("pages"), QStringLiteral("lines"),  QStringLiteral("browser"), QStringLiteral("header"),
        QStringLiteral("links"), QStringLiteral("saving"), QStringLiteral("claims"),
    };
    return order;
}

// File texts by their path from the source root ("clinic/windows/reception_window.cpp").
using Sources = QMap<QString, QString>;

bool inWindowsFolder(const QString &path)
{
    const QStringList folders = path.split(QLatin1Char('/')).mid(1);
    return folders.size() > 1 && folders.mid(0, folders.size() - 1).contains(WindowsFolder);
}

// Every .h and .cpp of a windows folder under the root; the tests and the build trees are no
// part of the program.
Sources windowSources(const QString &givenRoot)
{
    const QDir root(QDir::cleanPath(givenRoot));
    Sources sources;
    for (const QString &top : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (top == QLatin1String("tests") || top.startsWith(QLatin1String("build")))
            continue;
        QDirIterator files(root.filePath(top), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            const QString relative = root.relativeFilePath(path);
            if (!inWindowsFolder(relative))
                continue;
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
                QTest::qFail(qPrintable(relative + QStringLiteral(" unreadable")), __FILE__, __LINE__);
                return {};
            }
            sources.insert(relative, QString::fromUtf8(file.readAll()));
        }
    }
    return sources;
}

QString moduleOf(const QString &path)
{
    return path.left(path.lastIndexOf(QLatin1Char('.')));
}

QString folderOf(const QString &module)
{
    return module.section(QLatin1Char('/'), 0, -2);
}

// The files of the sources a file includes by quoted name: the name is looked up beside the
// including file first, then from the source root, as the compiler does.
QStringList includedFiles(const Sources &sources, const QString &path)
{
    static const QRegularExpression include(QStringLiteral("^[ \\t]*#[ \\t]*include[ \\t]*\"([^\"]+)\""),
                                            QRegularExpression::MultilineOption);
    QStringList found;
    QRegularExpressionMatchIterator it = include.globalMatch(sources.value(path));
    while (it.hasNext()) {
        const QString name = it.next().captured(1);
        const QString beside = QDir::cleanPath(folderOf(path) + QLatin1Char('/') + name);
        const QString fromRoot = QDir::cleanPath(name);
        if (sources.contains(beside))
            found << beside;
        else if (sources.contains(fromRoot))
            found << fromRoot;
    }
    return found;
}

using Graph = QMap<QString, QSet<QString>>;

Graph moduleGraph(const Sources &sources)
{
    Graph graph;
    for (auto file = sources.cbegin(); file != sources.cend(); ++file) {
        const QString module = moduleOf(file.key());
        QSet<QString> &arrows = graph[module];
        for (const QString &included : includedFiles(sources, file.key())) {
            if (moduleOf(included) != module)
                arrows.insert(moduleOf(included));
        }
    }
    return graph;
}

// The strongly connected components of more than one module among `members`, each sorted.
QList<QStringList> cyclesAmong(const Graph &graph, const QSet<QString> &members)
{
    QHash<QString, int> index;
    QHash<QString, int> low;
    QStringList stack;
    QSet<QString> onStack;
    QList<QStringList> cycles;
    std::function<void(const QString &)> visit = [&](const QString &module) {
        const int at = int(index.size());
        index.insert(module, at);
        low.insert(module, at);
        stack << module;
        onStack.insert(module);
        QStringList next(graph.value(module).cbegin(), graph.value(module).cend());
        next.sort();
        for (const QString &to : next) {
            if (!members.contains(to))
                continue;
            if (!index.contains(to)) {
                visit(to);
                low[module] = std::min(low.value(module), low.value(to));
            } else if (onStack.contains(to)) {
                low[module] = std::min(low.value(module), index.value(to));
            }
        }
        if (low.value(module) != index.value(module))
            return;
        QStringList component;
        QString taken;
        do {
            taken = stack.takeLast();
            onStack.remove(taken);
            component << taken;
        } while (taken != module);
        if (component.size() > 1) {
            component.sort();
            cycles << component;
        }
    };
    QStringList ordered(members.cbegin(), members.cend());
    ordered.sort();
    for (const QString &module : ordered) {
        if (!index.contains(module))
            visit(module);
    }
    std::sort(cycles.begin(), cycles.end());
    return cycles;
}

bool holdsAll(const QString &hub, const QStringList &component)
{
    const QString folder = folderOf(hub);
    return std::all_of(component.cbegin(), component.cend(), [&](const QString &module) {
        const QString other = folderOf(module);
        return other == folder || other.startsWith(folder + QLatin1Char('/'));
    });
}

// The modules still round a cycle without the likeliest hub, one list per cycle.
QList<QStringList> cycleFaults(const Graph &graph)
{
    QSet<QString> all;
    for (auto it = graph.cbegin(); it != graph.cend(); ++it)
        all.insert(it.key());
    QList<QStringList> faults;
    for (const QStringList &component : cyclesAmong(graph, all)) {
        // Without a hub in place, the whole component is the cycle; else the fewest modules
        // left round a cycle by any hub.
        QList<QStringList> leftBest{component};
        qsizetype leftSize = component.size();
        bool allowed = false;
        for (const QString &hub : component) {
            if (!holdsAll(hub, component))
                continue;
            QSet<QString> rest(component.cbegin(), component.cend());
            rest.remove(hub);
            const QList<QStringList> left = cyclesAmong(graph, rest);
            if (left.isEmpty()) {
                allowed = true;
                break;
            }
            qsizetype size = 0;
            for (const QStringList &cycle : left)
                size += cycle.size();
            if (size < leftSize) {
                leftSize = size;
                leftBest = left;
            }
        }
        if (allowed)
            continue;
        faults << leftBest;
    }
    return faults;
}

// "file -> included file" for every include against the order of the dispensing sub-folders.
QStringList arrowFaults(const Sources &sources)
{
    const auto rank = [](const QString &path) {
        if (!path.startsWith(DispensingWindows))
            return qsizetype(-1);
        const QString rest = path.mid(DispensingWindows.size());
        if (!rest.contains(QLatin1Char('/')))
            return qsizetype(-1);
        return dispensingOrder().indexOf(rest.section(QLatin1Char('/'), 0, 0));
    };
    QStringList faults;
    for (auto file = sources.cbegin(); file != sources.cend(); ++file) {
        const qsizetype from = rank(file.key());
        if (from < 0)
            continue;
        for (const QString &included : includedFiles(sources, file.key())) {
            if (rank(included) > from)
                faults << file.key() + QStringLiteral(" -> ") + included;
        }
    }
    faults.sort();
    faults.removeDuplicates();
    return faults;
}

// What the rules refuse, one line each, the cycles first.
QStringList refusals(const Sources &sources)
{
    QStringList lines;
    for (const QStringList &cycle : cycleFaults(moduleGraph(sources)))
        lines << QStringLiteral("cycle: ") + cycle.join(QStringLiteral(", "));
    for (const QString &arrow : arrowFaults(sources))
        lines << QStringLiteral("against the order: ") + arrow;
    return lines;
}

class IncludeCyclesTest : public QObject
{
    Q_OBJECT

private slots:
    void windowFilesIncludeOneWay()
    {
        const QString root = tarvan::test::sourceFile(QString());
        QVERIFY2(QFileInfo::exists(root + QStringLiteral("shell/windows/main_window.cpp")), qPrintable(root));
        const Sources sources = windowSources(root);
        QVERIFY(sources.contains(QStringLiteral("dispensing/windows/dispensing_window.cpp")));
        const QStringList found = refusals(sources);
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("window files including one another beyond a window "
                                                            "and its own parts, or against the order:\n")
                                             + found.join(QLatin1Char('\n'))));
    }

    // The rules on small sets of files, read from their texts.
    void theRulesOnSampleFiles_data()
    {
        QTest::addColumn<Sources>("sources");
        QTest::addColumn<QStringList>("expected");

        // A window whose parts include it back, one part another, and one part from a
        // sub-folder by a name beside it; the commented and angled includes are not read.
        QTest::newRow("a star") << Sources{
            {QStringLiteral("clinic/windows/desk_window.h"), QStringLiteral("#include <QWidget>\n")},
            {QStringLiteral("clinic/windows/desk_window.cpp"),
             QStringLiteral("#include \"clinic/windows/desk_window.h\"\n"
                            "#include \"clinic/windows/desk_list_part.h\"\n"
                            "#include \"clinic/windows/desk_monitor_part.h\"\n"
                            "#include \"clinic/windows/desk/desk_notes_part.h\"\n")},
            {QStringLiteral("clinic/windows/desk_list_part.h"), QString()},
            {QStringLiteral("clinic/windows/desk_list_part.cpp"),
             QStringLiteral("#include \"clinic/windows/desk_list_part.h\"\n"
                            "#include \"clinic/windows/desk_window.h\"\n"
                            "// #include \"clinic/windows/desk_monitor_part.h\"\n"
                            "#include <clinic/windows/desk_monitor_part.h>\n")},
            {QStringLiteral("clinic/windows/desk_monitor_part.h"), QString()},
            {QStringLiteral("clinic/windows/desk_monitor_part.cpp"),
             QStringLiteral("#include \"clinic/windows/desk_window.h\"\n"
                            "#include \"clinic/windows/desk_list_part.h\"\n")},
            {QStringLiteral("clinic/windows/desk/desk_notes_part.h"), QString()},
            {QStringLiteral("clinic/windows/desk/desk_notes_part.cpp"),
             QStringLiteral("#include \"desk_notes_part.h\"\n#include \"../desk_window.h\"\n")},
        } << QStringList{};

        // The header of one part and the source of the other close the cycle, and the second
        // names the first beside it, spaced. The window is the hub: the rest is the cycle.
        QTest::newRow("two parts including each other") << Sources{
            {QStringLiteral("clinic/windows/desk_window.cpp"),
             QStringLiteral("#include \"clinic/windows/desk_list_part.h\"\n"
                            "#include \"clinic/windows/desk_monitor_part.h\"\n"
                            "#include \"clinic/windows/desk_notes_part.h\"\n")},
            {QStringLiteral("clinic/windows/desk_list_part.h"),
             QStringLiteral("#include \"clinic/windows/desk_monitor_part.h\"\n")},
            {QStringLiteral("clinic/windows/desk_list_part.cpp"),
             QStringLiteral("#include \"clinic/windows/desk_window.h\"\n")},
            {QStringLiteral("clinic/windows/desk_monitor_part.h"), QString()},
            {QStringLiteral("clinic/windows/desk_monitor_part.cpp"),
             QStringLiteral("  #  include \"desk_list_part.h\"\n#include \"clinic/windows/desk_window.h\"\n")},
            {QStringLiteral("clinic/windows/desk_window.h"), QString()},
            {QStringLiteral("clinic/windows/desk_notes_part.h"), QString()},
            {QStringLiteral("clinic/windows/desk_notes_part.cpp"),
             QStringLiteral("#include \"clinic/windows/desk_window.h\"\n")},
        } << QStringList{QStringLiteral("cycle: clinic/windows/desk_list_part, clinic/windows/desk_monitor_part")};

        // Neither folder holds the other: no hub.
        QTest::newRow("a cycle across two folders") << Sources{
            {QStringLiteral("clinic/windows/visit_part.h"), QString()},
            {QStringLiteral("clinic/windows/visit_part.cpp"),
             QStringLiteral("#include \"insurers/windows/claim_part.h\"\n")},
            {QStringLiteral("insurers/windows/claim_part.h"), QString()},
            {QStringLiteral("insurers/windows/claim_part.cpp"),
             QStringLiteral("#include \"clinic/windows/visit_part.h\"\n")},
        } << QStringList{QStringLiteral("cycle: clinic/windows/visit_part, insurers/windows/claim_part")};

        // Only the notes part breaks the cycle, but from its sub-folder it holds neither the
        // window nor the list: it is no hub.
        QTest::newRow("a hub in a sub-folder of its parts") << Sources{
            {QStringLiteral("clinic/windows/desk_window.h"), QString()},
            {QStringLiteral("clinic/windows/desk_window.cpp"),
             QStringLiteral("#include \"clinic/windows/desk/notes_part.h\"\n")},
            {QStringLiteral("clinic/windows/desk_list_part.h"), QString()},
            {QStringLiteral("clinic/windows/desk_list_part.cpp"),
             QStringLiteral("#include \"clinic/windows/desk/notes_part.h\"\n")},
            {QStringLiteral("clinic/windows/desk/notes_part.h"), QString()},
            {QStringLiteral("clinic/windows/desk/notes_part.cpp"),
             QStringLiteral("#include \"clinic/windows/desk_window.h\"\n#include \"../desk_list_part.h\"\n")},
        } << QStringList{QStringLiteral("cycle: clinic/windows/desk/notes_part, clinic/windows/desk_window")};

        QTest::newRow("an arrow against the order") << Sources{
            {QStringLiteral("dispensing/windows/lines/line_entry.cpp"),
             QStringLiteral("#include \"dispensing/windows/lines/line_entry.h\"\n"
                            "#include \"dispensing/windows/saving/handover_part.h\"\n"
                            "#include \"../claims/claims_page.h\"\n")},
            {QStringLiteral("dispensing/windows/lines/line_entry.h"), QString()},
            {QStringLiteral("dispensing/windows/saving/handover_part.h"), QString()},
            {QStringLiteral("dispensing/windows/claims/claims_page.h"), QString()},
        } << QStringList{
            QStringLiteral("against the order: dispensing/windows/lines/line_entry.cpp -> "
                           "dispensing/windows/claims/claims_page.h"),
            QStringLiteral("against the order: dispensing/windows/lines/line_entry.cpp -> "
                           "dispensing/windows/saving/handover_part.h"),
        };

        // Later folders include earlier ones, and the window above the sub-folders any of them.
        QTest::newRow("arrows along the order") << Sources{
            {QStringLiteral("dispensing/windows/claims/claims_page.cpp"),
             QStringLiteral("#include \"dispensing/windows/saving/handover_part.h\"\n"
                            "#include \"dispensing/windows/pages/page_frame.h\"\n")},
            {QStringLiteral("dispensing/windows/saving/handover_part.h"),
             QStringLiteral("#include \"dispensing/windows/lines/line_entry.h\"\n")},
            {QStringLiteral("dispensing/windows/lines/line_entry.h"), QString()},
            {QStringLiteral("dispensing/windows/pages/page_frame.h"), QString()},
            {QStringLiteral("dispensing/windows/dispensing_window.cpp"),
             QStringLiteral("#include \"dispensing/windows/claims/claims_page.h\"\n")},
            {QStringLiteral("dispensing/windows/claims/claims_page.h"), QString()},
        } << QStringList{};
    }

    void theRulesOnSampleFiles()
    {
        QFETCH(Sources, sources);
        QFETCH(QStringList, expected);
        QCOMPARE(refusals(sources), expected);
    }

    // The tree's reading: the files of windows folders, wherever they lie, and no others.
    void theTreeReadingTakesWindowFilesOnly()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString root = dir.path();
        const QList<std::pair<QString, QByteArray>> files{
            {QStringLiteral("clinic/windows/desk_window.cpp"), "#include \"x.h\"\n"},
            {QStringLiteral("dispensing/windows/lines/line_entry.h"), ""},
            {QStringLiteral("clinic/windows/desk_window.ui"), "<ui/>"},
            {QStringLiteral("clinic/visits.cpp"), ""},
            {QStringLiteral("tests/clinic/windows/desk_test.cpp"), ""},
            {QStringLiteral("build/clinic/windows/moc_desk_window.cpp"), ""},
        };
        for (const auto &[path, text] : files)
            QVERIFY(tarvan::test::writeFileMakingFolders(root + QLatin1Char('/') + path, text));
        const Sources sources = windowSources(root);
        QCOMPARE(sources.keys(), (QStringList{QStringLiteral("clinic/windows/desk_window.cpp"),
                                              QStringLiteral("dispensing/windows/lines/line_entry.h")}));
        QCOMPARE(sources.value(QStringLiteral("clinic/windows/desk_window.cpp")), QStringLiteral("#include \"x.h\"\n"));
    }
};

TARVAN_TEST(IncludeCyclesTest)

} // namespace include_cycles_test
} // namespace

#include "include_cycles_test.moc"
