// SPDX-License-Identifier: GPL-3.0-or-later
// A window class stays small enough to read: no class or struct declared in a header of a
// windows/ folder declares more than 50 names. Every member variable counts (a comma list
// counts each), every method declaration counts (overloads each), a nested class, struct,
// enum or type alias counts once; access specifiers, Q_OBJECT and the like are not names.
// A class that grows past the limit is split: its state grouped into small named structs,
// its helpers that need no members moved to free functions, or a part moved out.
#include "test_helpers.h"
#include "test_registry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
namespace class_size_test {

constexpr int MostNames = 50;

// The header's text with comments, string and character literals and preprocessor lines
// taken out (a literal leaves an empty one behind, so that `= ""` still reads as a value).
QString codeOnly(const QString &text)
{
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    bool lineStart = true;
    for (qsizetype i = 0; i < n;) {
        const QChar c = text.at(i);
        const QChar next = i + 1 < n ? text.at(i + 1) : QChar();
        if (lineStart && c == QLatin1Char('#')) {
            // A directive runs to the end of its line, and on past a line ending in a backslash.
            while (i < n && text.at(i) != QLatin1Char('\n')) {
                if (text.at(i) == QLatin1Char('\\') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
                    ++i;
                ++i;
            }
            continue;
        }
        if (c == QLatin1Char('/') && next == QLatin1Char('/')) {
            while (i < n && text.at(i) != QLatin1Char('\n'))
                ++i;
            continue;
        }
        if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            const qsizetype end = text.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? n : end + 2;
            out += QLatin1Char(' ');
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            // A raw string R"(...)" ends at its own closing delimiter.
            if (c == QLatin1Char('"') && i > 0 && text.at(i - 1) == QLatin1Char('R')) {
                const qsizetype open = text.indexOf(QLatin1Char('('), i);
                const QString closing = QLatin1Char(')') + text.mid(i + 1, open - i - 1) + QLatin1Char('"');
                const qsizetype end = open < 0 ? -1 : text.indexOf(closing, open);
                i = end < 0 ? n : end + closing.size();
            } else {
                ++i;
                while (i < n && text.at(i) != c) {
                    if (text.at(i) == QLatin1Char('\\'))
                        ++i;
                    ++i;
                }
                ++i;
            }
            out += c;
            out += c;
            lineStart = false;
            continue;
        }
        if (c == QLatin1Char('\n'))
            lineStart = true;
        else if (!c.isSpace())
            lineStart = false;
        out += c;
        ++i;
    }
    return out;
}

// Words, numbers and punctuation; "::" and "->" are one token each, ">>" two closers.
QStringList tokens(const QString &code)
{
    QStringList out;
    const qsizetype n = code.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = code.at(i);
        if (c.isSpace()) {
            ++i;
        } else if (c.isLetterOrNumber() || c == QLatin1Char('_')) {
            qsizetype end = i;
            while (end < n && (code.at(end).isLetterOrNumber() || code.at(end) == QLatin1Char('_')))
                ++end;
            out << code.mid(i, end - i);
            i = end;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            out << code.mid(i, 2);
            i += 2;
        } else if (i + 1 < n && ((c == QLatin1Char(':') && code.at(i + 1) == QLatin1Char(':'))
                                 || (c == QLatin1Char('-') && code.at(i + 1) == QLatin1Char('>')))) {
            out << code.mid(i, 2);
            i += 2;
        } else {
            out << QString(c);
            ++i;
        }
    }
    return out;
}

bool isWord(const QString &token)
{
    return !token.isEmpty() && (token.at(0).isLetter() || token.at(0) == QLatin1Char('_'));
}

// A macro written on its own in a class body (Q_OBJECT, Q_DISABLE_COPY(X), Q_PROPERTY(...)):
// capitals, digits and underscores, with an underscore.
bool isMacro(const QString &token)
{
    if (!isWord(token) || !token.contains(QLatin1Char('_')))
        return false;
    for (const QChar c : token)
        if (!(c.isUpper() || c.isDigit() || c == QLatin1Char('_')))
            return false;
    return true;
}

// The index just past the group opened at `open` ("(", "[", "{" or "<"), closers of other
// kinds inside it counted as they come.
qsizetype pastGroup(const QStringList &t, qsizetype open)
{
    static const QString openers = QStringLiteral("([{");
    static const QString closers = QStringLiteral(")]}");
    if (t.at(open) == QLatin1String("<")) {
        int depth = 0;
        for (qsizetype i = open; i < t.size(); ++i) {
            if (openers.contains(t.at(i)) && t.at(i).size() == 1) {
                i = pastGroup(t, i) - 1;
                continue;
            }
            if (t.at(i) == QLatin1String("<"))
                ++depth;
            else if (t.at(i) == QLatin1String(">") && --depth == 0)
                return i + 1;
        }
        return t.size();
    }
    int depth = 0;
    for (qsizetype i = open; i < t.size(); ++i) {
        const QString &s = t.at(i);
        if (s.size() != 1)
            continue;
        if (openers.contains(s))
            ++depth;
        else if (closers.contains(s) && --depth == 0)
            return i + 1;
    }
    return t.size();
}

bool isTypeKey(const QString &token)
{
    return token == QLatin1String("class") || token == QLatin1String("struct") || token == QLatin1String("union")
           || token == QLatin1String("enum");
}

bool isSpecifier(const QString &token)
{
    static const QStringList specifiers{QStringLiteral("static"),   QStringLiteral("inline"),
                                        QStringLiteral("constexpr"), QStringLiteral("mutable"),
                                        QStringLiteral("virtual"),  QStringLiteral("explicit"),
                                        QStringLiteral("consteval"), QStringLiteral("constinit")};
    return specifiers.contains(token);
}

// The names one member declaration (its tokens, without the ending ";") declares.
int namesIn(QStringList d)
{
    while (!d.isEmpty() && d.first() == QLatin1String("template") && d.size() > 1 && d.at(1) == QLatin1String("<"))
        d = d.mid(pastGroup(d, 1));
    while (!d.isEmpty() && isSpecifier(d.first()))
        d.removeFirst();
    if (d.isEmpty())
        return 0;
    const QString &first = d.first();
    if (first == QLatin1String("friend") || first == QLatin1String("static_assert"))
        return 0;
    if (first == QLatin1String("using") || first == QLatin1String("typedef"))
        return 1;
    qsizetype from = 0;
    int names = 0;
    if (isTypeKey(first)) {
        // A nested type is one name (unless it has none); a declarator after its body names
        // members besides.
        const qsizetype body = d.indexOf(QStringLiteral("{"));
        for (qsizetype i = 1; i < (body < 0 ? d.size() : body); ++i)
            if (isWord(d.at(i)) && !isTypeKey(d.at(i)))
                names = 1;
        if (body < 0)
            return names;
        from = pastGroup(d, body);
        if (from >= d.size())
            return names;
    }
    // The declarators, split at the commas outside any bracket and outside any initializer's
    // angle brackets; the first "(" outside them before a "=" makes it a method.
    int depth = 0;
    int angles = 0;
    bool initializing = false;
    bool named = false;
    for (qsizetype i = from; i < d.size(); ++i) {
        const QString &s = d.at(i);
        if (s == QLatin1String("(") || s == QLatin1String("[") || s == QLatin1String("{")) {
            if (s == QLatin1String("(") && depth == 0 && angles == 0 && !initializing && from == 0 && names == 0)
                return 1; // a method, or a pointer to a function
            if (s != QLatin1String("(") && depth == 0)
                initializing = true; // an array bound or a braced default value
            ++depth;
        } else if (s == QLatin1String(")") || s == QLatin1String("]") || s == QLatin1String("}")) {
            --depth;
        } else if (depth == 0 && !initializing && s == QLatin1String("<")) {
            ++angles;
        } else if (depth == 0 && !initializing && s == QLatin1String(">")) {
            angles = qMax(0, angles - 1);
        } else if (depth == 0 && angles == 0 && (s == QLatin1String("=") || s == QLatin1String(":"))) {
            initializing = true;
        } else if (depth == 0 && angles == 0 && s == QLatin1String(",")) {
            if (named)
                ++names;
            named = false;
            initializing = false;
        } else if (isWord(s) && !initializing && depth == 0 && angles == 0) {
            named = true;
        }
    }
    return named ? names + 1 : names;
}

// The index just past the member declaration that starts at `i` in a class body running to
// `end`, its tokens (an inline body, an initializer list and the ending ";" left out) put
// into `declaration`.
qsizetype pastMember(const QStringList &t, qsizetype i, qsizetype end, QStringList &declaration)
{
    bool method = false;
    bool initializing = false;
    int angles = 0;
    while (i + 1 < end && t.at(i) == QLatin1String("template") && t.at(i + 1) == QLatin1String("<")) {
        const qsizetype after = pastGroup(t, i + 1);
        declaration << t.mid(i, after - i);
        i = after;
    }
    while (i < end) {
        const QString &s = t.at(i);
        if (s == QLatin1String(";"))
            return i + 1;
        if (s == QLatin1String("operator")) {
            // The operator's sign is part of its name: operator<, operator(), operator[].
            declaration << s;
            ++i;
            if (i + 1 < end && (t.at(i) == QLatin1String("(") || t.at(i) == QLatin1String("["))) {
                declaration << t.at(i) + t.at(i + 1);
                i += 2;
            }
            while (i < end && t.at(i) != QLatin1String("(") && t.at(i) != QLatin1String(";")) {
                declaration << QStringLiteral("operator") + t.at(i);
                ++i;
            }
            continue;
        }
        if (s == QLatin1String("(") || s == QLatin1String("[")) {
            if (s == QLatin1String("(") && angles == 0 && !initializing)
                method = true;
            const qsizetype after = pastGroup(t, i);
            declaration << t.mid(i, after - i);
            i = after;
            continue;
        }
        if (s == QLatin1String("{")) {
            const qsizetype after = pastGroup(t, i);
            if (method && !initializing)
                return after; // an inline body ends the declaration
            declaration << t.mid(i, after - i);
            i = after;
            continue;
        }
        if (method && angles == 0 && s == QLatin1String(":")) {
            // A constructor's initializer list: name(...) or name{...}, comma after comma,
            // then the body.
            ++i;
            while (i < end) {
                while (i < end && t.at(i) != QLatin1String("(") && t.at(i) != QLatin1String("{"))
                    ++i;
                if (i >= end)
                    return end;
                i = pastGroup(t, i);
                if (i < end && t.at(i) == QLatin1String(","))
                    ++i;
                else
                    break;
            }
            return i < end && t.at(i) == QLatin1String("{") ? pastGroup(t, i) : i;
        }
        if (s == QLatin1String("="))
            initializing = true;
        else if (!initializing && s == QLatin1String("<"))
            ++angles;
        else if (!initializing && s == QLatin1String(">"))
            angles = qMax(0, angles - 1);
        declaration << s;
        ++i;
    }
    return end;
}

// The names the class body t[open + 1, close - 1) declares.
int namesInBody(const QStringList &t, qsizetype open, qsizetype close)
{
    static const QStringList access{QStringLiteral("public"),  QStringLiteral("private"), QStringLiteral("protected"),
                                    QStringLiteral("signals"), QStringLiteral("slots"),   QStringLiteral("Q_SIGNALS"),
                                    QStringLiteral("Q_SLOTS")};
    int names = 0;
    qsizetype i = open + 1;
    const qsizetype end = close - 1;
    while (i < end) {
        const QString &s = t.at(i);
        if (s == QLatin1String(";") || s == QLatin1String(":")) {
            ++i;
        } else if (access.contains(s)) {
            while (i < end && t.at(i) != QLatin1String(":"))
                ++i;
            ++i;
        } else if (isMacro(s)) {
            // Q_OBJECT, Q_PROPERTY(...), or a mark before a declaration (Q_INVOKABLE).
            i = (i + 1 < end && t.at(i + 1) == QLatin1String("(")) ? pastGroup(t, i + 1) : i + 1;
        } else {
            QStringList declaration;
            i = pastMember(t, i, end, declaration);
            names += namesIn(declaration);
        }
    }
    return names;
}

struct ClassCount
{
    QString name;
    int names = 0;
};

// Every class, struct and union defined in the header's text, nested ones too, with the
// names each declares.
QList<ClassCount> classCounts(const QString &text)
{
    const QStringList t = tokens(codeOnly(text));
    QList<ClassCount> found;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QString &key = t.at(i);
        if (key != QLatin1String("class") && key != QLatin1String("struct") && key != QLatin1String("union"))
            continue;
        const QString before = i > 0 ? t.at(i - 1) : QString();
        if (before == QLatin1String("enum") || before == QLatin1String("friend") || before == QLatin1String("<")
            || before == QLatin1String(","))
            continue;
        // class [MACRO] Name [final] [: bases] {
        qsizetype j = i + 1;
        QString name;
        while (j < t.size() && isWord(t.at(j)) && t.at(j) != QLatin1String("final")) {
            name = t.at(j);
            ++j;
        }
        if (j < t.size() && t.at(j) == QLatin1String("final"))
            ++j;
        if (j < t.size() && t.at(j) == QLatin1String(":")) {
            while (j < t.size() && t.at(j) != QLatin1String("{") && t.at(j) != QLatin1String(";"))
                ++j;
        }
        if (name.isEmpty() || j >= t.size() || t.at(j) != QLatin1String("{"))
            continue;
        found.append({name, namesInBody(t, j, pastGroup(t, j))});
    }
    return found;
}

// "path Class: count" for every class over the limit in the headers of the windows/ folders
// under `root` (generated forms left out), apart from those still being reduced that have
// not grown.
QStringList oversized(const QString &givenRoot, QStringList *unreadable)
{
    const QString root = QDir::cleanPath(givenRoot);
    const QDir rootDir(root);
    QStringList found;
    const QStringList folders = rootDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &folder : folders) {
        if (folder.startsWith(QLatin1String("build")))
            continue;
        QDirIterator files(root + QLatin1Char('/') + folder, {QStringLiteral("*.h")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            const QString relative = rootDir.relativeFilePath(path);
            if (!relative.contains(QLatin1String("/windows/")) || files.fileName().startsWith(QLatin1String("ui_")))
                continue;
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
                *unreadable << relative;
                continue;
            }
            for (const ClassCount &c : classCounts(QString::fromUtf8(file.readAll()))) {
                const QString entry = relative + QLatin1Char(' ') + c.name;
                if (c.names > MostNames)
                    found << entry + QStringLiteral(": ") + QString::number(c.names);
            }
        }
    }
    found.sort();
    return found;
}

class ClassSizeTest : public QObject
{
    Q_OBJECT

private slots:
    void counterCountsDeclaredNames_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected"); // "Class=count", in order of definition

        QTest::newRow("comma list counts each, access and Q_OBJECT none")
            << QStringLiteral("class W : public QWidget {\n  Q_OBJECT\npublic:\n  QLineEdit *a, *b, *c;\n"
                              "private slots:\n  void done();\nsignals:\n  void changed(int, int);\n};")
            << QStringList{QStringLiteral("W=5")};
        QTest::newRow("methods: overloads each, inline bodies, initializer list, operators")
            << QStringLiteral("struct S {\n  explicit S(int a) : m_a(a), m_b{a, 2} { if (a) { m_a = 0; } }\n"
                              "  ~S() override;\n  int value() const { return m_a; }\n  void set(int);\n"
                              "  void set(const QString &);\n  bool operator==(const S &) const = default;\n"
                              "  virtual void paint() = 0;\n  int m_a = 0;\n  int m_b;\n};")
            << QStringList{QStringLiteral("S=9")};
        QTest::newRow("nested struct is one name, and counted on its own")
            << QStringLiteral("class Outer {\n  struct Boxes { QLineEdit *name; QLineEdit *code; };\n"
                              "  enum class Mode { A, B, C };\n  using Rows = QList<int>;\n  Boxes m_boxes;\n"
                              "  struct { int x, y; } m_point;\n};")
            << QStringList{QStringLiteral("Outer=5"), QStringLiteral("Boxes=2")};
        QTest::newRow("comments and strings hold no names")
            << QStringLiteral("class C {\n  // int notOne, notTwo;\n  /* void notThree(); { */\n"
                              "  QString m_text = QStringLiteral(\"a; b, { c\");\n  char m_c = '{';\n"
                              "#define NOT_A_MEMBER(x) int x;\n};")
            << QStringList{QStringLiteral("C=2")};
        QTest::newRow("default member initializers with braces and calls")
            << QStringLiteral("class D {\n  QList<int> m_list{1, 2, 3};\n  QHash<QString, int> m_hash = {{\"a\", 1}};\n"
                              "  int m_x = qMax(1, 2), m_y{3};\n  std::function<void(int, int)> m_done;\n"
                              "  int m_table[3] = {1, 2, 3};\n  QPointer<QWidget> m_owner = nullptr;\n};")
            << QStringList{QStringLiteral("D=7")};
        QTest::newRow("templates: parameters are not classes, member templates one name")
            << QStringLiteral("template <class T, typename U = int>\nclass Box final {\npublic:\n"
                              "  template <typename V> void put(V v) { m_v = T(v); }\n"
                              "  template <class V> static Box<V> of(V);\n  T m_v;\n"
                              "  friend class Other;\n  friend bool operator<(const Box &, const Box &);\n};\n"
                              "class Forward;\nenum class NotAClass { X };\n"
                              "void f(struct Elaborated *p) { }")
            << QStringList{QStringLiteral("Box=3")};
        QTest::newRow("macros on their own are not names")
            << QStringLiteral("class M : public QObject {\n  Q_OBJECT\n  Q_PROPERTY(int x READ x WRITE setX)\n"
                              "  Q_DISABLE_COPY_MOVE(M)\npublic:\n  Q_INVOKABLE int x() const;\n"
                              "  void setX(int);\n  Q_ENUM(Mode)\n};")
            << QStringList{QStringLiteral("M=2")};
    }

    void counterCountsDeclaredNames()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QStringList counted;
        for (const ClassCount &c : classCounts(text))
            counted << c.name + QLatin1Char('=') + QString::number(c.names);
        QCOMPARE(counted, expected);
    }

    // Only the headers of windows/ folders are read, generated forms and build folders left
    // out; a class at the limit passes, one over it is named with its count.
    void onlyWindowHeadersAreChecked()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const auto classOf = [](const QString &name, int members) {
            QString text = QStringLiteral("class %1 : public QWidget\n{\n    Q_OBJECT\npublic:\n").arg(name);
            for (int i = 0; i < members; ++i)
                text += QStringLiteral("    int m_%1 = 0;\n").arg(i);
            return (text + QStringLiteral("};\n")).toUtf8();
        };
        const auto write = [&](const QString &path, const QByteArray &text) {
            QDir().mkpath(QFileInfo(root.filePath(path)).absolutePath());
            QFile file(root.filePath(path));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text);
        };
        write(QStringLiteral("clinic/windows/big_window.h"), classOf(QStringLiteral("Big"), MostNames + 1));
        write(QStringLiteral("clinic/windows/parts/even_window.h"), classOf(QStringLiteral("Even"), MostNames));
        write(QStringLiteral("clinic/windows/ui_big_window.h"), classOf(QStringLiteral("Form"), 90));
        write(QStringLiteral("clinic/big_logic.h"), classOf(QStringLiteral("Logic"), 90));
        write(QStringLiteral("build/clinic/windows/copy.h"), classOf(QStringLiteral("Copy"), 90));
        QStringList unreadable;
        QCOMPARE(oversized(root.path(), &unreadable), QStringList{QStringLiteral("clinic/windows/big_window.h Big: 51")});
        QVERIFY(unreadable.isEmpty());
    }

    void noWindowClassOverFiftyNames()
    {
        const QString root = tarvan::test::sourceFile(QString());
        QVERIFY2(QFileInfo::exists(root + QStringLiteral("shell/windows/main_window.h")), qPrintable(root));
        QStringList unreadable;
        const QStringList found = oversized(root, &unreadable);
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QLatin1Char('\n'))));
        QVERIFY2(found.isEmpty(),
                 qPrintable(QStringLiteral("window classes over %1 declared names:\n").arg(MostNames)
                            + found.join(QLatin1Char('\n'))));
    }
};

TARVAN_TEST(ClassSizeTest)

} // namespace class_size_test
} // namespace

#include "class_size_test.moc"
